#ifndef VCL_INIFILES_H
#define VCL_INIFILES_H

// Stand-in for the platform's abstract INI file: it holds the file name and
// declares the string and section operations that a concrete INI file
// provides; the typed readers and writers are built on ReadString and
// WriteString.

#include "vcl/AnsiString.h"
#include "vcl/Classes.h"

class TCustomIniFile : public TObject {
 public:
  explicit TCustomIniFile(const AnsiString& file_name) : m_file_name(file_name) {}
  TCustomIniFile(const TCustomIniFile&) = delete;
  TCustomIniFile& operator=(const TCustomIniFile&) = delete;

  const AnsiString& FileName() const { return m_file_name; }

  virtual AnsiString ReadString(const AnsiString& section, const AnsiString& ident,
                                const AnsiString& def) const = 0;
  virtual void WriteString(const AnsiString& section, const AnsiString& ident,
                           const AnsiString& value) = 0;

  // The value as a decimal or "0x"/"0X" hexadecimal integer; def when the
  // value is missing or not an integer.
  virtual int ReadInteger(const AnsiString& section, const AnsiString& ident, int def) const;
  virtual void WriteInteger(const AnsiString& section, const AnsiString& ident, int value);
  // The value read as an integer, non-zero meaning true; def when it is
  // missing or not an integer.
  virtual bool ReadBool(const AnsiString& section, const AnsiString& ident, bool def) const;
  // Stores "1" or "0".
  virtual void WriteBool(const AnsiString& section, const AnsiString& ident, bool value);
  // The value as a number with "." as the decimal point; def when it is
  // missing, empty or not a number.
  virtual double ReadFloat(const AnsiString& section, const AnsiString& ident, double def) const;
  // Up to 15 significant digits, "." as the decimal point.
  virtual void WriteFloat(const AnsiString& section, const AnsiString& ident, double value);

  // Fills list with the keys of the section, in order.
  virtual void ReadSection(const AnsiString& section, TStrings* list) const = 0;
  // Fills list with the section names, in order.
  virtual void ReadSections(TStrings* list) const = 0;
  // Fills list with the lines of the section, in order.
  virtual void ReadSectionValues(const AnsiString& section, TStrings* list) const = 0;
  virtual void EraseSection(const AnsiString& section) = 0;
  virtual void DeleteKey(const AnsiString& section, const AnsiString& ident) = 0;
  // Writes the content back to FileName.
  virtual void UpdateFile() = 0;

  // True when the section holds at least one key.
  bool SectionExists(const AnsiString& section) const;
  // True when the section holds the key (case-insensitive).
  virtual bool ValueExists(const AnsiString& section, const AnsiString& ident) const;

 private:
  AnsiString m_file_name;
};

#endif
