#pragma once
// `TStrings`, the class library's abstract list of strings with attached
// objects, and `TStringList`, its stored, sortable implementation.
//
// Text joins the lines with LineBreak (CR LF by default), after the last line
// too; setting Text splits at CR LF, LF and a lone CR and stops at a NUL.
// DelimitedText and CommaText quote and split as the class library does.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/persistent.h"
#include "platform/rtl/text_encoding.h"

class TStream;

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
 public:
  virtual int32_t Count() const = 0;
  String Strings(int32_t index) const { return Get(index); }
  void SetStrings(int32_t index, const String& s) { Put(index, s); }
  TObject* Objects(int32_t index) const { return GetObject(index); }
  void SetObjects(int32_t index, TObject* object) { PutObject(index, object); }

  int32_t Add(const String& s) { return AddObject(s, nullptr); }
  void Append(const String& s) { Add(s); }
  // Adds at the end (a sorted list puts it in order); returns the index.
  virtual int32_t AddObject(const String& s, TObject* object);
  void AddStrings(const TStrings& strings);
  virtual void Insert(int32_t index, const String& s) = 0;
  virtual void InsertObject(int32_t index, const String& s, TObject* object);
  virtual void Delete(int32_t index) = 0;
  virtual void Clear() = 0;
  virtual void Exchange(int32_t index1, int32_t index2);
  virtual void Move(int32_t curIndex, int32_t newIndex);
  virtual int32_t IndexOf(const String& s) const;
  int32_t IndexOfName(const String& name) const;
  int32_t IndexOfObject(TObject* object) const;
  bool Equals(const TStrings& other) const;

  void Assign(TPersistent* source) override;

  // Name=value lines.
  String Names(int32_t index) const;
  String Values(const String& name) const;
  // An empty value deletes the line.
  void SetValues(const String& name, const String& value);
  String ValueFromIndex(int32_t index) const;
  void SetValueFromIndex(int32_t index, const String& value);
  char16_t NameValueSeparator() const { return FNameValueSeparator; }
  void SetNameValueSeparator(char16_t separator) { FNameValueSeparator = separator; }

  virtual String Text() const;
  virtual void SetText(const String& text);
  const String& LineBreak() const { return FLineBreak; }
  void SetLineBreak(const String& lineBreak) { FLineBreak = lineBreak; }

  String DelimitedText() const;
  void SetDelimitedText(const String& text);
  // Delimited text with ',' and '"' (StrictDelimiter applies as it stands).
  String CommaText() const;
  void SetCommaText(const String& text);
  char16_t Delimiter() const { return FDelimiter; }
  void SetDelimiter(char16_t delimiter) { FDelimiter = delimiter; }
  char16_t QuoteChar() const { return FQuoteChar; }
  void SetQuoteChar(char16_t quote) { FQuoteChar = quote; }
  bool StrictDelimiter() const { return FStrictDelimiter; }
  void SetStrictDelimiter(bool strict) { FStrictDelimiter = strict; }

  void BeginUpdate();
  void EndUpdate();
  int32_t UpdateCount() const { return FUpdateCount; }

  // Reads the text from the stream's position to its end. Without an encoding
  // the byte-order mark decides (UTF-8, UTF-16 LE/BE), else DefaultEncoding;
  // the encoding found is kept in Encoding() for saving.
  virtual void LoadFromStream(TStream& stream, const TEncoding* encoding = nullptr);
  void LoadFromFile(const String& fileName, const TEncoding* encoding = nullptr);
  // Writes Text in the given encoding, else Encoding(), else DefaultEncoding,
  // with its byte-order mark when WriteBOM is set.
  virtual void SaveToStream(TStream& stream, const TEncoding* encoding = nullptr) const;
  void SaveToFile(const String& fileName, const TEncoding* encoding = nullptr) const;
  const TEncoding* Encoding() const { return FEncoding; }
  const TEncoding* DefaultEncoding() const { return FDefaultEncoding; }
  void SetDefaultEncoding(const TEncoding* encoding) { FDefaultEncoding = encoding ? encoding : TEncoding::Default(); }
  bool WriteBOM() const { return FWriteBOM; }
  void SetWriteBOM(bool value) { FWriteBOM = value; }

 protected:
  // Streams the lines as the list-valued property "Strings" (when there are any).
  void DefineProperties(TFiler& filer) override;
  virtual String Get(int32_t index) const = 0;
  virtual void Put(int32_t index, const String& s);
  virtual TObject* GetObject(int32_t index) const;
  virtual void PutObject(int32_t index, TObject* object);
  // Called when the first BeginUpdate opens (true) and the last EndUpdate closes.
  virtual void SetUpdateState(bool updating);
  // < 0, 0 or > 0; the default ignores case (locale comparison).
  virtual int CompareStrings(const String& a, const String& b) const;
  [[noreturn]] static void Error(const char16_t* message, int32_t index);

 private:
  int32_t FUpdateCount = 0;
  char16_t FNameValueSeparator = u'=';
  char16_t FDelimiter = u',';
  char16_t FQuoteChar = u'"';
  bool FStrictDelimiter = false;
  String FLineBreak = u"\r\n";
  const TEncoding* FEncoding = nullptr;
  const TEncoding* FDefaultEncoding = TEncoding::Default();
  bool FWriteBOM = true;
};

class TStringList : public TStrings {
 public:
  // Compares the items at two indexes: < 0, 0 or > 0.
  using TStringListSortCompare = std::function<int(TStringList& list, int32_t index1, int32_t index2)>;

  explicit TStringList(bool ownsObjects = false) : FOwnsObjects(ownsObjects) {}
  ~TStringList() override;

  int32_t Count() const override { return static_cast<int32_t>(FItems.size()); }
  int32_t AddObject(const String& s, TObject* object) override;
  // AddObject that takes s over instead of copying it.
  int32_t AddMoved(String&& s, TObject* object);
  // Room for this many strings without growing.
  void SetCapacity(int32_t capacity) { FItems.reserve(static_cast<size_t>(std::max(capacity, 0))); }
  // The string at index itself, without a copy; EListError outside the list.
  const String& StringRef(int32_t index) const;
  void Insert(int32_t index, const String& s) override { InsertObject(index, s, nullptr); }
  void InsertObject(int32_t index, const String& s, TObject* object) override;
  void Delete(int32_t index) override;
  void Clear() override;
  void Exchange(int32_t index1, int32_t index2) override;
  int32_t IndexOf(const String& s) const override;

  // Binary search of a sorted list: true when found; index is the position of
  // s or where it would be inserted.
  bool Find(const String& s, int32_t& index) const;
  void Sort();
  void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates value) { FDuplicates = value; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value);
  // Frees the attached objects of deleted items and of the list itself.
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool value) { FOwnsObjects = value; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  String Get(int32_t index) const override;
  void Put(int32_t index, const String& s) override;
  TObject* GetObject(int32_t index) const override;
  void PutObject(int32_t index, TObject* object) override;
  void SetUpdateState(bool updating) override;
  int CompareStrings(const String& a, const String& b) const override;
  virtual void Changing();
  virtual void Changed();

 private:
  struct Item {
    String string;
    TObject* object = nullptr;
  };
  void CheckIndex(int32_t index) const;
  void InsertItem(int32_t index, const String& s, TObject* object);
  void SortBy(const std::function<int(int32_t, int32_t)>& compare);

  std::vector<Item> FItems;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
  bool FCaseSensitive = false;
  bool FOwnsObjects;
};
