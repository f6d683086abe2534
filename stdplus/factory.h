#ifndef STDPLUS_FACTORY_H
#define STDPLUS_FACTORY_H

// A registry of creators keyed by an identifier (a type id, an element name,
// a display name). create(id) makes a new product with the creator
// registered for id; an unknown id goes to the error policy. A creator is any
// callable taking nothing and returning an owning pointer to a product (or to
// a class derived from it).

#include <functional>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace stdplus {

namespace detail {

template <class Id>
std::string unknown_type_id_text(const Id& id) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "Unknown object type id (";
  if constexpr (std::is_arithmetic_v<Id> || std::is_enum_v<Id>) {
    if constexpr (std::is_enum_v<Id>)
      text << static_cast<long long>(id);
    else if constexpr (sizeof(Id) == 1)
      text << static_cast<int>(id);
    else
      text << id;
  } else {
    text << '"' << id << '"';
  }
  text << ") passed to factory";
  return text.str();
}

// The exception for an identifier without a creator; keeps the identifier.
template <class Id>
class factory_exception : public std::runtime_error {
 public:
  explicit factory_exception(const Id& id)
      : std::runtime_error(unknown_type_id_text(id)), m_id(id) {}
  const Id& id() const noexcept { return m_id; }

 private:
  Id m_id;
};

}  // namespace detail

// Raises `exception` for an identifier without a creator. With a single
// argument the policy is that of a product keyed by text (element and display
// names), spelled factory_default_error_policy<product>.
template <class IdOrProduct, class Product = void>
struct factory_default_error_policy {
  using exception = detail::factory_exception<IdOrProduct>;

  [[noreturn]] static std::unique_ptr<Product> on_unknown_type(const IdOrProduct& id) {
    throw exception(id);
  }
};

template <class Product>
struct factory_default_error_policy<Product, void> {
  using exception = detail::factory_exception<std::string>;

  [[noreturn]] static std::unique_ptr<Product> on_unknown_type(const std::string& id) {
    throw exception(id);
  }
};

template <class Id, class Creator>
using factory_default_map_type = std::map<Id, Creator>;

template <class Id, class Product,
          class ErrorPolicy = factory_default_error_policy<Id, Product>,
          class Creator = std::function<std::unique_ptr<Product>()>,
          class Map = factory_default_map_type<Id, Creator>>
class factory : public ErrorPolicy {
 public:
  using identifier_type = Id;
  using product_type = Product;
  using creator_type = Creator;

  // Adds the pair; an identifier that already has a creator keeps its first.
  void add_creator(const Id& id, Creator creator) { m_creators.emplace(id, std::move(creator)); }

  // Whether the identifier has a creator.
  bool has_creator(const Id& id) const { return m_creators.find(id) != m_creators.end(); }

  // Every identifier that has a creator, in the map's order.
  std::vector<Id> identifiers() const {
    std::vector<Id> ids;
    ids.reserve(m_creators.size());
    for (const auto& entry : m_creators) ids.push_back(entry.first);
    return ids;
  }

  // A new product made by the identifier's creator, owned by the caller.
  std::unique_ptr<Product> create(const Id& id) const {
    const auto found = m_creators.find(id);
    if (found == m_creators.end()) return ErrorPolicy::on_unknown_type(id);
    return std::unique_ptr<Product>(found->second());
  }

 private:
  Map m_creators;
};

}  // namespace stdplus

#endif
