#include "vex_bcb/inifilesEx.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>

#include "stdplus/eight_bit_text.h"
#include "stdplus/file_replace.h"
#include "vcl/SysUtils.h"
#include "vcl/native_path.h"
#include "vex_bcb/ClassesEx.h"
#include "vex_bcb/StringsUpdater.h"

namespace {

// Whether something stands at the file's name that a load should read: a
// name that leads nowhere (a missing file, a link to nothing) is a file not
// yet written; anything else (a folder, a link loop) is read, and its load
// says why it cannot be.
bool something_at(const AnsiString& file_name) {
  struct stat info{};
  if (::stat(native_path(file_name.str()).c_str(), &info) == 0) return true;
  return errno != ENOENT && errno != ENOTDIR;
}

// A UTF-8 byte order mark that an editor put at the start of the text.
constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

// Refuses bytes that are not 8-bit text, whose lines would read as no
// sections at all (UTF-16 text, zero bytes only, any other text with a zero
// byte: stdplus::not_eight_bit_text, judged on the bytes before they are
// split into lines); reads past a UTF-8 byte order mark at the start.
void check_text(std::string& bytes, const AnsiString& file_name) {
  const std::string why = stdplus::not_eight_bit_text(bytes);
  if (!why.empty()) throw EFOpenError("Cannot open file \"" + file_name + "\": " + AnsiString(why));
  if (std::string_view(bytes).substr(0, utf8_mark.size()) == utf8_mark) bytes.erase(0, utf8_mark.size());
}

// The text of a line without the blanks and tabs in front of it and, with
// trailing, after it.
std::string_view trimmed(std::string_view text, bool trailing) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  text.remove_prefix(first);
  if (trailing) text.remove_suffix(text.size() - 1 - text.find_last_not_of(" \t"));
  return text;
}

}  // namespace

TMemIniFileEx::TMemIniFileEx(const AnsiString& file_name, unsigned short mode, std::uintmax_t max_size,
                             std::string kind, bool load)
    : TCustomIniFile(file_name),
      m_sections(std::make_unique<TStringList>()),
      m_mode(mode),
      m_max_size(max_size),
      m_kind(std::move(kind)) {
  m_sections->OwnsObjects = true;
  if (load) LoadValues();
}

TMemIniFileEx::TMemIniFileEx(TStrings* list) : TMemIniFileEx() { SetStrings(list); }

TMemIniFileEx::TMemIniFileEx(const AnsiString& text) : TMemIniFileEx() {
  TStringList lines;
  lines.SetText(text);
  SetStrings(&lines);
}

TMemIniFileEx::TMemIniFileEx() : TCustomIniFile(AnsiString()), m_sections(std::make_unique<TStringList>()) {
  m_sections->OwnsObjects = true;
}

TMemIniFileEx::~TMemIniFileEx() { Clear(); }

int TMemIniFileEx::section_index(const AnsiString& name) const { return m_sections->IndexOf(name); }

TStrings* TMemIniFileEx::section_lines(const AnsiString& name) const {
  const int i = section_index(name);
  return i < 0 ? nullptr : static_cast<TStrings*>(m_sections->GetObject(i));
}

AnsiString TMemIniFileEx::ReadString(const AnsiString& section, const AnsiString& ident,
                                     const AnsiString& def) const {
  const TStrings* lines = section_lines(section);
  if (!lines) return def;
  const int i = lines->IndexOfName(ident);
  if (i < 0) return def;
  const AnsiString line = lines->Get(i);
  return line.SubString(line.Pos("=") + 1, line.Length());
}

AnsiString TMemIniFileEx::ReadString(const AnsiString& section, const AnsiString& ident,
                                     const AnsiString& def, bool empty_allowed) const {
  const AnsiString value = ReadString(section, ident, def);
  return !empty_allowed && value.IsEmpty() ? def : value;
}

void TMemIniFileEx::WriteString(const AnsiString& section, const AnsiString& ident,
                                const AnsiString& value) {
  TStrings* lines = section_lines(section);
  if (!lines) lines = AddSection(section);
  // An existing key keeps the spelling in which it was first written.
  const int i = lines->IndexOfName(ident);
  if (i < 0)
    lines->Add(ident + "=" + value);
  else
    lines->Put(i, lines->Names(i) + "=" + value);
}

void TMemIniFileEx::ReadSection(const AnsiString& section, TStrings* list) const {
  const TStringsUpdater updating(list);
  list->Clear();
  if (const TStrings* lines = section_lines(section))
    for (int i = 0; i < lines->Count(); ++i) list->Add(lines->Names(i));
}

void TMemIniFileEx::ReadSections(TStrings* list) const {
  // Names only: the section objects belong to this INI file.
  const TStringsUpdater updating(list);
  list->Clear();
  for (int i = 0; i < m_sections->Count(); ++i) list->Add(m_sections->Get(i));
}

void TMemIniFileEx::ReadSectionValues(const AnsiString& section, TStrings* list) const {
  const TStringsUpdater updating(list);
  list->Clear();
  if (const TStrings* lines = section_lines(section))
    for (int i = 0; i < lines->Count(); ++i) list->Add(lines->Get(i));
}

void TMemIniFileEx::EraseSection(const AnsiString& section) {
  const int i = section_index(section);
  if (i >= 0) m_sections->Delete(i);
}

void TMemIniFileEx::DeleteKey(const AnsiString& section, const AnsiString& ident) {
  TStrings* lines = section_lines(section);
  if (!lines) return;
  const int i = lines->IndexOfName(ident);
  if (i >= 0) lines->Delete(i);
}

void TMemIniFileEx::UpdateFile() { SaveToFile(FileName()); }

TStrings* TMemIniFileEx::AddSection(const AnsiString& name) {
  auto lines = std::make_unique<TStringList>();
  m_sections->AddObject(name, lines.get());
  return lines.release();
}

void TMemIniFileEx::Clear() { m_sections->Clear(); }

void TMemIniFileEx::SetStrings(TStrings* list) {
  Clear();
  if (!list) return;
  TStrings* current = nullptr;
  for (int i = 0; i < list->Count(); ++i) {
    // Blanks in front of a line's text, and after a section line's "]",
    // are passed over (an indented copy of a section still opens it); a
    // value keeps its text, and a line of blanks only stays as it is.
    const AnsiString whole = list->Get(i);
    if (whole.IsEmpty()) continue;
    const std::string_view line = trimmed(whole.str(), false);
    if (!line.empty() && line.front() == ';') continue;
    const std::string_view section = trimmed(line, true);
    if (section.size() >= 2 && section.front() == '[' && section.back() == ']')
      current = AddSection(AnsiString(std::string(section.substr(1, section.size() - 2))));
    else if (current)
      current->Add(line.empty() ? whole : AnsiString(std::string(line)));
  }
}

void TMemIniFileEx::GetStrings(TStrings* list) const {
  const TStringsUpdater updating(list);
  for (int i = 0; i < m_sections->Count(); ++i) {
    list->Add("[" + m_sections->Get(i) + "]");
    const TStrings* lines = static_cast<const TStrings*>(m_sections->GetObject(i));
    for (int j = 0; j < lines->Count(); ++j) list->Add(lines->Get(j));
    list->Add(AnsiString());
  }
}

void TMemIniFileEx::LoadValues() {
  if (!FileName().IsEmpty() && something_at(FileName())) {
    // Read the whole file first, so a failed load leaves the content as it was.
    std::string bytes = TStringListEx::ReadFileEx(FileName(), m_mode, m_max_size, m_kind);
    check_text(bytes, FileName());
    TStringList lines;
    lines.SetText(AnsiString(std::move(bytes)));
    SetStrings(&lines);
  } else {
    Clear();
  }
}

void TMemIniFileEx::SaveToFile(const AnsiString& file_name) const {
  if (file_name.IsEmpty()) throw EFCreateError("Cannot create file \"\"");
  try {
    stdplus::replace_file(file_name.str(), AsString().str());
  } catch (const std::runtime_error& e) {
    throw EFCreateError(AnsiString(e.what()));
  }
}

AnsiString TMemIniFileEx::AsString() const {
  TStringList lines;
  GetStrings(&lines);
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    text += lines.Get(i).str();
    text += "\r\n";
  }
  return AnsiString(std::move(text));
}
