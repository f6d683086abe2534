/*
 * Builds the TStrings operations for appending, copying, searching, line splitting, name=value
 * lookup and file input and output on the eight abstract accessors. TStringList stores each entry
 * as a text and object-pointer pair in a vector and checks every index. When OwnsObjects is set,
 * it deletes the objects it drops.
 */
#include "vcl/Classes.h"

#include <fstream>
#include <iterator>

#include "vcl/SysUtils.h"
#include "vcl/native_path.h"

int TStrings::Add(const AnsiString& text) {
  const int index = Count();
  // Inserting at Count appends; TStringList::Insert accepts an index equal to Count for this.
  Insert(index, text);
  return index;
}

int TStrings::AddObject(const AnsiString& text, TObject* object) {
  const int index = Add(text);
  PutObject(index, object);
  return index;
}

void TStrings::AddStrings(const TStrings& other) {
  // Object pointers are shared with the other list, not copied.
  for (int i = 0; i < other.Count(); ++i) AddObject(other.Get(i), other.GetObject(i));
}

void TStrings::Assign(const TStrings& other) {
  // Without this check, Clear would empty the source before it is copied.
  if (&other == this) return;
  Clear();
  AddStrings(other);
}

int TStrings::IndexOf(const AnsiString& text) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Get(i), text)) return i;
  return -1;
}

AnsiString TStrings::Text() const {
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    out += Get(i).str();
    out += '\n';
  }
  return AnsiString(std::move(out));
}

// "a\r\nb\n" gives "a" and "b": a final line break adds no empty entry, while "a\n\nb" keeps the
// empty line between.
void TStrings::SetText(const AnsiString& text) {
  Clear();
  const std::string& s = text.str();
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t e = i;
    while (e < s.size() && s[e] != '\r' && s[e] != '\n') ++e;
    Add(AnsiString(s.substr(i, e - i)));
    if (e < s.size() && s[e] == '\r') ++e;
    if (e < s.size() && s[e] == '\n') ++e;
    i = e;
  }
}

AnsiString TStrings::Names(int index) const {
  const AnsiString line = Get(index);
  const int p = line.Pos("=");
  return p == 0 ? AnsiString() : line.SubString(1, p - 1);
}

int TStrings::IndexOfName(const AnsiString& name) const {
  for (int i = 0; i < Count(); ++i) {
    const AnsiString line = Get(i);
    const int p = line.Pos("=");
    if (p != 0 && SameText(line.SubString(1, p - 1), name)) return i;
  }
  return -1;
}

AnsiString TStrings::Values(const AnsiString& name) const {
  const int i = IndexOfName(name);
  if (i < 0) return AnsiString();
  const AnsiString line = Get(i);
  // The value runs from after the first '=' to the end, so "Key=a=b" gives "a=b"; SubString clamps
  // the count of Length to what is left.
  return line.SubString(line.Pos("=") + 1, line.Length());
}

void TStrings::SaveToFile(const AnsiString& file_name) const {
  // Binary mode writes the CR LF exactly as given on every system.
  std::ofstream out(native_path(file_name.str()), std::ios::binary | std::ios::trunc);
  if (!out) throw EFCreateError("Cannot create file \"" + file_name + "\"");
  for (int i = 0; i < Count(); ++i) out << Get(i).str() << "\r\n";
  // Flushing before the check makes a failed write surface here rather than unnoticed when the
  // stream closes.
  out.flush();
  if (!out) throw EFCreateError("Cannot write file \"" + file_name + "\"");
}

void TStrings::LoadFromFile(const AnsiString& file_name) {
  std::ifstream in(native_path(file_name.str()), std::ios::binary);
  if (!in) throw EFOpenError("Cannot open file \"" + file_name + "\"");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SetText(AnsiString(std::move(content)));
}

// The call resolves to TStringList::Clear, which deletes owned objects.
TStringList::~TStringList() { Clear(); }

void TStringList::check_index(int index) const {
  if (index < 0 || index >= Count())
    throw EStringListError("List index out of bounds (" + AnsiString(index) + ")");
}

AnsiString TStringList::Get(int index) const {
  check_index(index);
  return m_items[static_cast<std::size_t>(index)].first;
}

void TStringList::Put(int index, const AnsiString& text) {
  check_index(index);
  m_items[static_cast<std::size_t>(index)].first = text;
}

TObject* TStringList::GetObject(int index) const {
  check_index(index);
  return m_items[static_cast<std::size_t>(index)].second;
}

void TStringList::PutObject(int index, TObject* object) {
  check_index(index);
  m_items[static_cast<std::size_t>(index)].second = object;
}

void TStringList::Insert(int index, const AnsiString& text) {
  if (index < 0 || index > Count())
    throw EStringListError("List index out of bounds (" + AnsiString(index) + ")");
  m_items.insert(m_items.begin() + index, {text, nullptr});
}

void TStringList::Delete(int index) {
  check_index(index);
  TObject* object = m_items[static_cast<std::size_t>(index)].second;
  m_items.erase(m_items.begin() + index);
  if (OwnsObjects) delete object;
}

void TStringList::Clear() {
  if (OwnsObjects)
    for (auto& item : m_items) delete item.second;
  m_items.clear();
}
