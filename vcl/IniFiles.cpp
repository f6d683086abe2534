/*
 * Builds the typed readers and writers on the two abstract string operations. A reader takes the
 * stored text (empty when the key is missing), converts it, and answers the default when
 * conversion fails. SectionExists and ValueExists read the section's keys into a temporary list.
 */
#include "vcl/IniFiles.h"

#include "vcl/SysUtils.h"

int TCustomIniFile::ReadInteger(const AnsiString& section, const AnsiString& ident, int def) const {
  // ToIntDef reads decimal, "0x" and "$" hexadecimal; the platform's INI
  // file maps "0x" onto "$", so both spellings are accepted here as well.
  return ReadString(section, ident, AnsiString()).ToIntDef(def);
}

void TCustomIniFile::WriteInteger(const AnsiString& section, const AnsiString& ident, int value) {
  WriteString(section, ident, AnsiString(value));
}

bool TCustomIniFile::ReadBool(const AnsiString& section, const AnsiString& ident, bool def) const {
  // Any non-zero integer reads as true; text such as "true" is not an integer, so it yields def.
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const AnsiString& section, const AnsiString& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const AnsiString& section, const AnsiString& ident, double def) const {
  const AnsiString text = ReadString(section, ident, AnsiString());
  if (text.IsEmpty()) return def;
  try {
    return text.ToDouble();
  } catch (const EConvertError&) {
    return def;
  }
}

void TCustomIniFile::WriteFloat(const AnsiString& section, const AnsiString& ident, double value) {
  // AnsiString(double) writes 15 significant digits in the classic locale.
  WriteString(section, ident, AnsiString(value));
}

bool TCustomIniFile::SectionExists(const AnsiString& section) const {
  TStringList keys;
  ReadSection(section, &keys);
  // A section without keys counts as absent.
  return keys.Count() > 0;
}

bool TCustomIniFile::ValueExists(const AnsiString& section, const AnsiString& ident) const {
  TStringList keys;
  ReadSection(section, &keys);
  return keys.IndexOf(ident) >= 0;
}
