#ifndef VEX_BCB_INIFILESEX_H
#define VEX_BCB_INIFILESEX_H

// An INI file held whole in memory: loaded once from its file (opened in a
// file mode the caller chooses), changed in memory, and written back only by
// UpdateFile. Sections and lines keep their order; names are matched without
// regard to case, and a repeated section name finds the first section.

#include <cstdint>
#include <memory>
#include <string>

#include "vcl/AnsiString.h"
#include "vcl/Classes.h"
#include "vcl/IniFiles.h"

class TMemIniFileEx : public TCustomIniFile {
 public:
  // Loads file_name (see LoadValues) when load is set and the name is not
  // empty, opening it in mode; max_size (bytes) limits its length, kind
  // names its kind of file in that refusal.
  TMemIniFileEx(const AnsiString& file_name, unsigned short mode, std::uintmax_t max_size = 0,
                std::string kind = "file", bool load = true);
  // Without a file name, the content parsed from the lines of list.
  explicit TMemIniFileEx(TStrings* list);
  // Without a file name, the content parsed from text (lines split at CR,
  // LF or CR LF).
  explicit TMemIniFileEx(const AnsiString& text);
  TMemIniFileEx();
  // Does not write the file.
  ~TMemIniFileEx() override;

  // The text after the key's "="; def when the section or key is missing.
  AnsiString ReadString(const AnsiString& section, const AnsiString& ident,
                        const AnsiString& def) const override;
  // As above; when empty_allowed is false an empty value gives def too.
  AnsiString ReadString(const AnsiString& section, const AnsiString& ident,
                        const AnsiString& def, bool empty_allowed) const;
  // Replaces the key's line in place, or appends it to the section (which
  // is appended to the document when missing).
  void WriteString(const AnsiString& section, const AnsiString& ident,
                   const AnsiString& value) override;

  void ReadSection(const AnsiString& section, TStrings* list) const override;
  void ReadSections(TStrings* list) const override;
  void ReadSectionValues(const AnsiString& section, TStrings* list) const override;
  void EraseSection(const AnsiString& section) override;
  void DeleteKey(const AnsiString& section, const AnsiString& ident) override;
  // SaveToFile(FileName()); raises EFCreateError when there is no file name
  // or the file cannot be written.
  void UpdateFile() override;

  // Appends an empty section named name; the returned lines belong to this
  // INI file.
  TStrings* AddSection(const AnsiString& name);
  void Clear();
  // Replaces the content by the sections and lines parsed from list: empty
  // lines, lines starting with ";" and lines before the first section are
  // dropped; "[name]" starts a section. Blanks and tabs in front of a line
  // and after a section line's "]" are passed over; a key's line is kept
  // from its first character that is none, its value as it stands (a line
  // of blanks only stays as it is).
  void SetStrings(TStrings* list);
  // Appends the content to list: per section "[name]", its lines, an empty
  // line.
  void GetStrings(TStrings* list) const;
  // Reloads from FileName(); empty when there is none or the name leads
  // nowhere (no file, a link to nothing). A UTF-8 byte order mark at the
  // start is read past. Raises EFOpenError when something at the name
  // cannot be read as the file (TStringListEx::LoadFromFileEx: a folder, a
  // link loop, a file longer than the limit), and for text that is not
  // 8-bit text, UTF-16 text (with or without its byte order mark), a file
  // of zero bytes only, or any other text that holds a zero byte, judged
  // on its bytes (stdplus::not_eight_bit_text):
  //   Cannot open file "<name>": it is UTF-16 text, not 8-bit text
  //   Cannot open file "<name>": it holds only zero bytes, not 8-bit text
  //   Cannot open file "<name>": it holds a zero byte, not 8-bit text
  // The content is unchanged then.
  void LoadValues();
  // Writes the content, every line followed by CR LF, as the file whole or
  // not at all (stdplus::replace_file): the file is never cut short, and
  // one that cannot be written is kept as it was. Raises EFCreateError
  // with replace_file's text (Could not write file "<name>": No space left
  // on device). The content is unchanged either way.
  void SaveToFile(const AnsiString& file_name) const;
  // The content as SaveToFile writes it.
  AnsiString AsString() const;

 private:
  // Index of the first section named name, or -1.
  int section_index(const AnsiString& name) const;
  // Lines of the first section named name, or null.
  TStrings* section_lines(const AnsiString& name) const;

  std::unique_ptr<TStringList> m_sections;  // objects: owned line lists
  unsigned short m_mode = 0;
  std::uintmax_t m_max_size = 0;
  std::string m_kind = "file";
};

#endif
