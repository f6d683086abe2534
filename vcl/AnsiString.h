#ifndef VCL_ANSISTRING_H
#define VCL_ANSISTRING_H

// Stand-in for the platform's byte string: a thin wrapper over std::string
// with the platform's 1-based character positions.

#include <compare>
#include <cstddef>
#include <ostream>
#include <string>

class AnsiString {
 public:
  AnsiString() = default;
  AnsiString(const char* text) : m_text(text ? text : "") {}
  AnsiString(const char* text, std::size_t length) : m_text(text, length) {}
  AnsiString(const std::string& text) : m_text(text) {}
  AnsiString(std::string&& text) : m_text(std::move(text)) {}
  explicit AnsiString(char c) : m_text(1, c) {}
  explicit AnsiString(int value);
  explicit AnsiString(double value);

  const char* c_str() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }
  int Length() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }

  // 1-based character access, as on the platform.
  char& operator[](int index) { return m_text[static_cast<std::size_t>(index - 1)]; }
  char operator[](int index) const { return m_text[static_cast<std::size_t>(index - 1)]; }

  // Up to count characters from the 1-based position index.
  AnsiString SubString(int index, int count) const;
  // 1-based position of the first occurrence of text, 0 when absent.
  int Pos(const AnsiString& text) const;
  AnsiString Trim() const;
  AnsiString TrimLeft() const;
  AnsiString TrimRight() const;
  AnsiString UpperCase() const;
  AnsiString LowerCase() const;
  // Integer value of the text; raises EConvertError when it is not one.
  int ToInt() const;
  // Integer value of the text, or def when it is not one.
  int ToIntDef(int def) const;
  // Floating value in the classic locale; raises EConvertError when it is not one.
  double ToDouble() const;

  AnsiString& operator+=(const AnsiString& rhs) { m_text += rhs.m_text; return *this; }
  AnsiString& operator+=(char c) { m_text += c; return *this; }

  friend AnsiString operator+(const AnsiString& a, const AnsiString& b) { return AnsiString(a.m_text + b.m_text); }
  friend AnsiString operator+(const AnsiString& a, const char* b) { return AnsiString(a.m_text + (b ? b : "")); }
  friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString((a ? a : "") + b.m_text); }
  friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const AnsiString& a, const char* b) { return a.m_text == (b ? b : ""); }
  friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) { return a.m_text <=> b.m_text; }
  friend std::ostream& operator<<(std::ostream& os, const AnsiString& s) { return os << s.m_text; }

 private:
  std::string m_text;
};

// Case-insensitive comparison of two texts (the platform's default for
// string lists and INI names): negative, 0 or positive. Only A to Z fold
// to a to z; other bytes compare as they are, under every locale.
int AnsiCompareText(const AnsiString& a, const AnsiString& b);
bool SameText(const AnsiString& a, const AnsiString& b);

#endif
