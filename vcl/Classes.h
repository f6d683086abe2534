#ifndef VCL_CLASSES_H
#define VCL_CLASSES_H

// Stand-in for the platform's string lists: an ordered list of texts, each
// with an optional associated object, with update brackets.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "vcl/AnsiString.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

class TStrings : public TObject {
 public:
  virtual int Count() const = 0;
  virtual AnsiString Get(int index) const = 0;
  virtual void Put(int index, const AnsiString& text) = 0;
  virtual TObject* GetObject(int index) const = 0;
  virtual void PutObject(int index, TObject* object) = 0;
  virtual void Insert(int index, const AnsiString& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // Appends the text; returns its index.
  virtual int Add(const AnsiString& text);
  int AddObject(const AnsiString& text, TObject* object);
  void AddStrings(const TStrings& other);
  void Assign(const TStrings& other);
  // Index of the first entry equal to text (case-insensitive), or -1.
  virtual int IndexOf(const AnsiString& text) const;

  AnsiString operator[](int index) const { return Get(index); }
  AnsiString Strings(int index) const { return Get(index); }

  // All entries, each followed by a line feed.
  AnsiString Text() const;
  // Replaces the entries by the lines of text (split at CR, LF or CR LF).
  void SetText(const AnsiString& text);

  // Name=value access: the name is the text before the first '='.
  AnsiString Names(int index) const;
  AnsiString Values(const AnsiString& name) const;
  int IndexOfName(const AnsiString& name) const;

  void BeginUpdate() { ++m_update_count; }
  void EndUpdate() { if (m_update_count > 0) --m_update_count; }
  int UpdateCount() const { return m_update_count; }

  // Saves every entry followed by CR LF; raises EFCreateError when the file
  // cannot be written.
  void SaveToFile(const AnsiString& file_name) const;
  // Replaces the entries by the lines of the file; raises EFOpenError when it
  // cannot be opened.
  void LoadFromFile(const AnsiString& file_name);

 private:
  int m_update_count = 0;
};

class TStringList : public TStrings {
 public:
  TStringList() = default;
  ~TStringList() override;
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;

  int Count() const override { return static_cast<int>(m_items.size()); }
  AnsiString Get(int index) const override;
  void Put(int index, const AnsiString& text) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  void Insert(int index, const AnsiString& text) override;
  void Delete(int index) override;
  void Clear() override;

  // When set, the list owns its objects and deletes them on Delete, Clear
  // and destruction.
  bool OwnsObjects = false;

 private:
  void check_index(int index) const;
  std::vector<std::pair<AnsiString, TObject*>> m_items;
};

#endif
