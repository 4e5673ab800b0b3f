/*
 * Keeps lists of texts with an object attached to each, in two layers. TStrings builds searching,
 * name and value pairs, delimited text and loading or saving on a few basic operations such as
 * Get, Insert and Delete; TStringList provides storage in a vector, with optional sorting and
 * ownership of the objects. Changes to the vector run between Changing and Changed, which stay
 * silent while an update is open, so a bulk operation reports once at its start and once at its
 * end.
 */
#include "platform/rtl/string_list.h"

#include <numeric>
#include <utility>

#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/merge_sort.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_utils.h"

namespace {

// Text as the class library's character pointers see it: up to the first NUL.
String UpToNul(const String& text) { return text.substr(0, text.find(u'\0')); }

bool IsBlankOrControl(char16_t c) { return c >= 1 && c <= u' '; }

// Restores the delimited-text settings of a list after CommaText used it.
class CommaSettings {
 public:
  // CommaText is const, yet it needs other settings for a moment, hence the cast. The old
  // delimiter and quote are saved before the body replaces them. FStrictDelimiter is not touched
  // and still governs how blanks are treated.
  explicit CommaSettings(const TStrings& list)
      : FList(const_cast<TStrings&>(list)), FDelimiter(list.Delimiter()), FQuote(list.QuoteChar()) {
    FList.SetDelimiter(u',');
    FList.SetQuoteChar(u'"');
  }
  ~CommaSettings() {
    FList.SetDelimiter(FDelimiter);
    FList.SetQuoteChar(FQuote);
  }

 private:
  TStrings& FList;
  char16_t FDelimiter, FQuote;
};

// Pairs BeginUpdate with EndUpdate, also when the work in between throws, so a list cannot stay
// silent by accident.
class UpdateScope {
 public:
  explicit UpdateScope(TStrings& list) : FList(list) { FList.BeginUpdate(); }
  ~UpdateScope() { FList.EndUpdate(); }

 private:
  TStrings& FList;
};

}  // namespace

// TStrings

void TStrings::Error(const char16_t* message, int32_t index) { throw EStringListError(message, {index}); }

int32_t TStrings::AddObject(const String& s, TObject* object) {
  const int32_t index = Count();
  InsertObject(index, s, object);
  return index;
}

void TStrings::AddStrings(const TStrings& strings) {
  UpdateScope update(*this);
  for (int32_t i = 0; i < strings.Count(); ++i) AddObject(strings.Get(i), strings.GetObject(i));
}

void TStrings::InsertObject(int32_t index, const String& s, TObject* object) {
  Insert(index, s);
  PutObject(index, object);
}

void TStrings::Put(int32_t index, const String& s) {
  TObject* object = GetObject(index);
  // Detaches the object before the line is deleted, because a list that owns its objects may free
  // them in Delete.
  PutObject(index, nullptr);
  Delete(index);
  InsertObject(index, s, object);
}

TObject* TStrings::GetObject(int32_t) const { return nullptr; }

void TStrings::PutObject(int32_t, TObject*) {}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(const String& a, const String& b) const { return AnsiCompareText(a, b); }

void TStrings::Exchange(int32_t index1, int32_t index2) {
  UpdateScope update(*this);
  // Both lines are read before the first Put, which overwrites one of them.
  const String string1 = Get(index1), string2 = Get(index2);
  TObject* object1 = GetObject(index1);
  TObject* object2 = GetObject(index2);
  Put(index1, string2);
  PutObject(index1, object2);
  Put(index2, string1);
  PutObject(index2, object1);
}

void TStrings::Move(int32_t curIndex, int32_t newIndex) {
  if (curIndex == newIndex) return;
  UpdateScope update(*this);
  const String s = Get(curIndex);
  TObject* object = GetObject(curIndex);
  // TStringList::Delete frees an owned object, so the line must let go of it before being removed
  // and inserted again.
  PutObject(curIndex, nullptr);
  Delete(curIndex);
  InsertObject(newIndex, s, object);
}

int32_t TStrings::IndexOf(const String& s) const {
  // The first match wins, and CompareStrings decides whether case matters.
  for (int32_t i = 0; i < Count(); ++i)
    if (CompareStrings(Get(i), s) == 0) return i;
  return -1;
}

int32_t TStrings::IndexOfName(const String& name) const {
  for (int32_t i = 0; i < Count(); ++i) {
    const String s = Get(i);
    const size_t separator = s.find(FNameValueSeparator);
    // The name ends at the first separator: with = as separator, "a=b=c" has the name a. A line
    // without a separator has no name and is passed over.
    if (separator != String::npos && CompareStrings(s.substr(0, separator), name) == 0) return i;
  }
  return -1;
}

int32_t TStrings::IndexOfObject(TObject* object) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (GetObject(i) == object) return i;
  return -1;
}

bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  // Compares the texts exactly rather than through CompareStrings, so "A" and "a" differ here even
  // in a list that ignores case. Objects do not count.
  for (int32_t i = 0; i < Count(); ++i)
    if (Get(i) != other.Get(i)) return false;
  return true;
}

// Stores the lines as one entry holding a list of texts. An empty list reports no data and gets no
// entry.
void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      u"Strings",
      [this](TReader& reader) {
        UpdateScope update(*this);
        reader.ReadListBegin();
        // The old lines go once the list's start has been read; if that read throws, they are
        // still there.
        Clear();
        while (!reader.EndOfList()) Add(reader.ReadString());
        reader.ReadListEnd();
      },
      [this](TWriter& writer) {
        writer.WriteListBegin();
        for (int32_t i = 0; i < Count(); ++i) writer.WriteString(Get(i));
        writer.WriteListEnd();
      },
      Count() > 0);
}

void TStrings::Assign(TPersistent* source) {
  auto* strings = dynamic_cast<TStrings*>(source);
  if (strings == nullptr) return TPersistent::Assign(source);
  if (strings == this) return;  // emptied first, a list given itself would copy nothing
  UpdateScope update(*this);
  Clear();
  FNameValueSeparator = strings->FNameValueSeparator;
  FDelimiter = strings->FDelimiter;
  FQuoteChar = strings->FQuoteChar;
  FStrictDelimiter = strings->FStrictDelimiter;
  FLineBreak = strings->FLineBreak;
  AddStrings(*strings);
}

String TStrings::Names(int32_t index) const {
  const String s = Get(index);
  const size_t separator = s.find(FNameValueSeparator);
  return separator == String::npos ? String() : s.substr(0, separator);
}

String TStrings::Values(const String& name) const {
  const int32_t index = IndexOfName(name);
  return index >= 0 ? ValueFromIndex(index) : String();
}

void TStrings::SetValues(const String& name, const String& value) {
  int32_t index = IndexOfName(name);
  // Setting an empty value removes the line, so a name with an empty value is not stored this way.
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  // A new name first gets a blank line, which Put then fills like an existing one.
  if (index < 0) index = Add(String());
  Put(index, name + FNameValueSeparator + value);
}

String TStrings::ValueFromIndex(int32_t index) const {
  // A negative index counts as not found and gives an empty text instead of an index error.
  if (index < 0) return String();
  const String s = Get(index);
  const size_t separator = s.find(FNameValueSeparator);
  return separator == String::npos ? String() : s.substr(separator + 1);
}

void TStrings::SetValueFromIndex(int32_t index, const String& value) {
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  // The added line is blank and has no name, so the result starts with the separator, as in "=5".
  if (index < 0) index = Add(String());
  Put(index, Names(index) + FNameValueSeparator + value);
}

String TStrings::Text() const {
  String text;
  // The last line gets a line break too; SetText does not turn that final break into another line.
  for (int32_t i = 0; i < Count(); ++i) text.append(Get(i)).append(FLineBreak);
  return text;
}

void TStrings::SetText(const String& value) {
  UpdateScope update(*this);
  Clear();
  const String text = UpToNul(value);
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    while (pos < text.size() && text[pos] != u'\r' && text[pos] != u'\n') ++pos;
    Add(text.substr(start, pos - start));
    // CR, LF and the pair CR LF each end one line. "a", CR LF, CR LF, "b" gives three lines, the
    // middle one empty.
    if (pos < text.size() && text[pos] == u'\r') ++pos;
    if (pos < text.size() && text[pos] == u'\n') ++pos;
  }
}

String TStrings::DelimitedText() const {
  // One empty line would otherwise give an empty text, which reads back as no lines. A pair of
  // quotes reads back as one empty line.
  if (Count() == 1 && Get(0).empty()) return String(2, FQuoteChar);
  String result;
  for (int32_t i = 0; i < Count(); ++i) {
    const String s = Get(i);
    const String scanned = UpToNul(s);
    bool needsQuotes = false;
    for (char16_t c : scanned) {
      // Unless FStrictDelimiter is set, SetDelimitedText also splits at blanks, so a line such as
      // "a b" must be quoted to stay whole.
      if (c == FQuoteChar || c == FDelimiter || (!FStrictDelimiter && c <= u' ')) {
        needsQuotes = true;
        break;
      }
    }
    if (i > 0) result.push_back(FDelimiter);
    result += needsQuotes ? AnsiQuotedStr(s, FQuoteChar) : s;
  }
  return result;
}

void TStrings::SetDelimitedText(const String& value) {
  UpdateScope update(*this);
  Clear();
  const String text = UpToNul(value);
  auto skipBlanks = [&](size_t& pos) {
    if (!FStrictDelimiter)
      while (pos < text.size() && IsBlankOrControl(text[pos])) ++pos;
  };
  size_t pos = 0;
  skipBlanks(pos);
  while (pos < text.size()) {
    if (text[pos] == FQuoteChar) {
      Add(AnsiExtractQuotedStr(text, pos, FQuoteChar));
    } else {
      // An unquoted part ends at the delimiter and, without FStrictDelimiter, at a blank as well:
      // "a b,c" then gives a, b and c.
      const size_t start = pos;
      while (pos < text.size() && (FStrictDelimiter || text[pos] > u' ') && text[pos] != FDelimiter) ++pos;
      Add(text.substr(start, pos - start));
    }
    skipBlanks(pos);
    if (pos < text.size() && text[pos] == FDelimiter) {
      // A delimiter as the last character stands for one more empty line, so "a," gives a and an
      // empty line. The loop would end here without adding it.
      if (pos + 1 == text.size()) Add(String());
      ++pos;
      skipBlanks(pos);
    }
  }
}

String TStrings::CommaText() const {
  CommaSettings settings(*this);
  return DelimitedText();
}

void TStrings::SetCommaText(const String& text) {
  CommaSettings settings(*this);
  SetDelimitedText(text);
}

void TStrings::BeginUpdate() {
  // SetUpdateState comes before the count rises, because Changing reports nothing once the count
  // is above zero.
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  // The count must be back at zero before SetUpdateState, or Changed would stay silent. A call
  // without a matching BeginUpdate has no effect.
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::LoadFromStream(TStream& stream, const TEncoding* encoding) {
  const int64_t available = stream.Size() - stream.Position();
  TBytes bytes(available > 0 ? static_cast<size_t>(available) : 0);
  // Read may deliver fewer bytes than requested, so the buffer shrinks to what arrived and no
  // padding is decoded as text.
  bytes.resize(bytes.empty() ? 0 : static_cast<size_t>(stream.Read(bytes.data(), static_cast<int64_t>(bytes.size()))));
  size_t mark = 0;
  if (encoding == nullptr) {
    const TEncoding* found = nullptr;
    mark = TEncoding::GetBufferEncoding(bytes.data(), bytes.size(), found);
    // Without an encoding from the caller, a mark at the start of the data selects it, and
    // FDefaultEncoding serves when there is none.
    encoding = mark > 0 ? found : FDefaultEncoding;
  } else {
    mark = TEncoding::GetBufferEncoding(bytes.data(), bytes.size(), encoding);
  }
  SetText(encoding->GetString(bytes.data() + mark, bytes.size() - mark));
  // Remembered so that a later save without an encoding uses the one the text was loaded with.
  FEncoding = encoding;
}

void TStrings::LoadFromFile(const String& fileName, const TEncoding* encoding) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream, encoding);
}

void TStrings::SaveToStream(TStream& stream, const TEncoding* encoding) const {
  // The caller's choice comes first, then the encoding of the last load, then the default.
  if (encoding == nullptr) encoding = FEncoding ? FEncoding : FDefaultEncoding;
  if (FWriteBOM) {
    const TBytes preamble = encoding->GetPreamble();
    stream.WriteBuffer(preamble.data(), static_cast<int64_t>(preamble.size()));
  }
  const TBytes bytes = encoding->GetBytes(Text());
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TStrings::SaveToFile(const String& fileName, const TEncoding* encoding) const {
  SaveFileDurably(fileName, [&](TStream& stream) { SaveToStream(stream, encoding); });
}

// TStringList

TStringList::~TStringList() {
  // Handlers are dropped first so that they are not called for a list being destroyed.
  OnChange = nullptr;
  OnChanging = nullptr;
  if (FOwnsObjects)
    for (Item& item : FItems) delete std::exchange(item.object, nullptr);
}

void TStringList::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count()) Error(Messages::SListIndexError, index);
}

String TStringList::Get(int32_t index) const {
  CheckIndex(index);
  return FItems[index].string;
}

TObject* TStringList::GetObject(int32_t index) const {
  CheckIndex(index);
  return FItems[index].object;
}

void TStringList::Put(int32_t index, const String& s) {
  // Replacing a text in place could break the order that Find depends on.
  if (FSorted) Error(Messages::SSortedListError, 0);
  CheckIndex(index);
  Changing();
  FItems[index].string = s;
  Changed();
}

void TStringList::PutObject(int32_t index, TObject* object) {
  CheckIndex(index);
  Changing();
  // The old object is dropped but not deleted, even when the list owns its objects; Move relies on
  // this to keep the object alive.
  FItems[index].object = object;
  Changed();
}

int32_t TStringList::AddObject(const String& s, TObject* object) {
  int32_t index = Count();
  // In a sorted list Find sets index to the place for the text, or to an equal one; otherwise
  // index stays at the end. With dupIgnore the existing line is returned and the given object is
  // not stored.
  if (FSorted && Find(s, index)) {
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) throw EStringListError(Messages::SDuplicateString);
  }
  InsertItem(index, s, object);
  return index;
}

int32_t TStringList::AddMoved(String&& s, TObject* object) {
  // A sorted list has to search for the position first, so the text goes through AddObject, which
  // copies it.
  if (FSorted) return AddObject(static_cast<const String&>(s), object);
  Changing();
  FItems.push_back(Item{std::move(s), object});
  Changed();
  return Count() - 1;
}

const String& TStringList::StringRef(int32_t index) const {
  CheckIndex(index);
  // The reference points into the vector and may dangle after the list changes.
  return FItems[static_cast<size_t>(index)].string;
}

void TStringList::InsertObject(int32_t index, const String& s, TObject* object) {
  if (FSorted) Error(Messages::SSortedListError, 0);
  // An index equal to Count() is allowed and appends.
  if (index < 0 || index > Count()) Error(Messages::SListIndexError, index);
  InsertItem(index, s, object);
}

// Checks nothing itself: the callers have already settled the index and the sort order.
void TStringList::InsertItem(int32_t index, const String& s, TObject* object) {
  Changing();
  FItems.insert(FItems.begin() + index, Item{s, object});
  Changed();
}

void TStringList::Delete(int32_t index) {
  CheckIndex(index);
  Changing();
  TObject* object = FItems[index].object;
  FItems.erase(FItems.begin() + index);
  // Deleted after the line is gone, so the object's destructor cannot find itself in the list.
  if (FOwnsObjects) delete object;
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  Changing();
  std::vector<Item> doomed;
  // Moves the lines out first; destructors that look at the list find it empty.
  doomed.swap(FItems);
  if (FOwnsObjects)
    for (Item& item : doomed) delete item.object;
  Changed();
}

void TStringList::Exchange(int32_t index1, int32_t index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  Changing();
  std::swap(FItems[index1], FItems[index2]);
  Changed();
}

int32_t TStringList::IndexOf(const String& s) const {
  if (!FSorted) return TStrings::IndexOf(s);
  int32_t index = -1;
  return Find(s, index) ? index : -1;
}

// Binary search, valid only while the lines are ordered by CompareStrings. A missing text yields
// its insertion place: b in a, c gives 1. With dupAccept the search goes on left after a match, so
// b in a, b, b, c gives 1, the first of the equals.
bool TStringList::Find(const String& s, int32_t& index) const {
  bool found = false;
  int32_t low = 0, high = Count() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int comparison = CompareStrings(FItems[middle].string, s);
    if (comparison < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (comparison == 0) {
        found = true;
        // Duplicates are not accepted, so one match is enough: low now exceeds high and the loop
        // ends.
        if (FDuplicates != dupAccept) low = middle;
      }
    }
  }
  index = low;
  return found;
}

void TStringList::SortBy(const std::function<int(int32_t, int32_t)>& compare) {
  if (Count() < 2) return;
  // Sorts positions rather than lines, so compare can use indexes into the unmoved list, and the
  // list is unchanged if compare throws. Lines c, a, b give the order 1, 2, 0, after which texts
  // and objects move together.
  std::vector<int32_t> order(FItems.size());
  std::iota(order.begin(), order.end(), 0);
  MergeSort(order, [&compare](int32_t a, int32_t b) { return compare(a, b) < 0; });
  Changing();
  std::vector<Item> sorted;
  sorted.reserve(FItems.size());
  for (int32_t index : order) sorted.push_back(std::move(FItems[index]));
  FItems.swap(sorted);
  Changed();
}

void TStringList::Sort() {
  if (FSorted) return;
  SortBy([this](int32_t a, int32_t b) { return CompareStrings(FItems[a].string, FItems[b].string); });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  // Another order would make Find miss lines, so a sorted list ignores the call.
  if (FSorted) return;
  SortBy([this, &compare](int32_t a, int32_t b) { return compare(*this, a, b); });
}

void TStringList::SetSorted(bool value) {
  if (value == FSorted) return;
  // Sorting must come before the flag is set, since Sort does nothing on a list marked as sorted.
  if (value) Sort();
  FSorted = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (value == FCaseSensitive) return;
  FCaseSensitive = value;
  if (FSorted) {
    // Clearing the flag makes SetSorted sort again under the new comparison instead of returning
    // at once.
    FSorted = false;
    SetSorted(true);
  }
}

int TStringList::CompareStrings(const String& a, const String& b) const {
  return FCaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}
