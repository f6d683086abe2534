#ifndef JOIST_SUPPORT_SIMPLE_H
#define JOIST_SUPPORT_SIMPLE_H

// The simple support pair: a pin near the left end and a roller near the
// right end of the joist, both on the bottom chord at the same inset from
// their end and with the same bearing length. Every new joist gets one.

#include <array>
#include <memory>
#include <string>

#include "joist/support_spec.h"

namespace brindlast {

class support_positioned;

class support_simple : public support_spec {
 public:
  static constexpr int id = 0;

  support_simple* clone() const override { return new support_simple(*this); }
  std::string name() const override;
  // "Brg:" bearing ",Inset: " inset.
  std::string description() const override;
  std::string restraint_text() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  // Keys Inset, Bearing, SquashLeft, SquashRight.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // Appends a line when the inset is below 0 or at or past half the
  // joist's span (the pin and the roller would meet or cross over).
  void check_length(const brindlast& joist, std::string& message) const override;
  // A pin measured from the left end and a roller measured from the right
  // end, each at its own place. An inset that is no length raises
  // Inset "<text>" is not a length.
  void places(const brindlast& joist, std::vector<support_place>& out) override;

  bool squash_left() const { return m_squash_left; }
  void set_squash_left(bool value) { m_squash_left = value; }
  bool squash_right() const { return m_squash_right; }
  void set_squash_right(bool value) { m_squash_right = value; }

  // Length texts of the distance of both supports from their end and of
  // their bearing length, read and written by the dialog.
  std::string m_inset = "0\"";
  std::string m_bearing = "1.75\"";

 private:
  // The pin at the left and the roller at the right that the pair stands
  // for.
  std::array<std::unique_ptr<support_positioned>, 2> pair() const;

  bool m_squash_left = false;
  bool m_squash_right = false;
};

// Registers the kind with the support factory under its id.
void register_support_simple();

}  // namespace brindlast

#endif
