/*
 * Checks TStringList from its text forms to its files. Most tests fill a list, read it back
 * through its indexed strings and compare both sides as bracketed text, often over a table of
 * cases. They cover splitting and joining lines, delimited text with quotes, sorting and
 * duplicates, name and value pairs, change events, owned objects and the encodings of streams.
 * Several tests work on one list step by step, so there each expectation depends on the calls
 * before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/string_list.h"

namespace {
std::vector<String> Items(const TStrings& list) {
  std::vector<String> out;
  for (int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
  return out;
}

void Fill(TStrings& list, const std::vector<String>& items) {
  list.Clear();
  for (const String& s : items) list.Add(s);
}

// The brackets keep apart what plain joining would merge: an empty list gives nothing, while a
// list with one empty line gives [].
std::string Show(const std::vector<String>& items) {
  std::string out;
  for (const String& s : items) out += "[" + StringToUtf8(s) + "]";
  return out;
}
}  // namespace

// CR LF counts as one break, but LF CR as two, with an empty line between. A break at the end
// closes the last line and starts no new one, and a NUL character ends the text, so nothing after
// it becomes a line.
TEST(StringList, TextSplitsAtCrLfLfAndLoneCr) {
  struct Case {
    String text;
    std::vector<String> lines;
  } cases[] = {
      {u"a\r\nb", {u"a", u"b"}},
      {u"a\rb\rc", {u"a", u"b", u"c"}},
      {u"a\nb\n", {u"a", u"b"}},
      {u"a\n\n", {u"a", u""}},
      {u"\r", {u""}},
      {u"\r\r", {u"", u""}},
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"a\r\n\r\nb", {u"a", u"", u"b"}},
      {u"", {}},
      {String(u"a\0b\nc", 5), {u"a"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(Show(Items(list)), Show(c.lines)) << StringToUtf8(c.text);
  }
}

// The last line gets a break too, and an empty list gives an empty text.
TEST(StringList, TextJoinsWithLineBreakAfterEveryLine) {
  TStringList list;
  EXPECT_EQ(list.Text(), u"");
  Fill(list, {u"a", u"", u"b"});
  EXPECT_EQ(list.Text(), u"a\r\n\r\nb\r\n");
  list.SetLineBreak(u"\n");
  EXPECT_EQ(list.Text(), u"a\n\nb\n");
}

// Without the strict setting blanks separate items as well as the delimiter; with it they belong
// to the item. A closing quote ends its item even if no delimiter follows, and a missing one lets
// the item run to the end. A delimiter at the very end adds an empty item, but not when blanks
// come after it and the setting is off.
TEST(StringList, DelimitedTextParsing) {
  struct Case {
    String text;
    char16_t delimiter;
    bool strict;
    std::vector<String> items;
  } cases[] = {
      {u"a,b,c", u',', false, {u"a", u"b", u"c"}},
      {u"a b,c", u',', false, {u"a", u"b", u"c"}},
      {u"\"a b\",c", u',', false, {u"a b", u"c"}},
      {u"\"a\"\"b\"", u',', false, {u"a\"b"}},
      {u"a,", u',', false, {u"a", u""}},
      {u",", u',', false, {u"", u""}},
      {u",,", u',', false, {u"", u"", u""}},
      {u"  ", u',', false, {}},
      {u"\"\"", u',', false, {u""}},
      {u"\"a\"b", u',', false, {u"a", u"b"}},
      {u"\"unterminated", u',', false, {u"unterminated"}},
      {u" a , b ", u',', false, {u"a", u"b"}},
      {u"a,  ", u',', false, {u"a"}},
      {u"a b\tc", u'\t', true, {u"a b", u"c"}},
      {u" a\t", u'\t', true, {u" a", u""}},
      {u"\t\t", u'\t', true, {u"", u"", u""}},
      {u"\"q\"x\ty", u'\t', true, {u"q", u"x", u"y"}},
      {u"1,5\t2 Fish\t", u'\t', true, {u"1,5", u"2 Fish", u""}},
  };
  for (const auto& c : cases) {
    TStringList list;
    // Delimiter and strictness come before the text, because the text is split under the settings
    // in force.
    list.SetDelimiter(c.delimiter);
    list.SetStrictDelimiter(c.strict);
    list.SetDelimitedText(c.text);
    EXPECT_EQ(Show(Items(list)), Show(c.items)) << StringToUtf8(c.text);
  }
}

// An empty item between others is written as nothing between two commas. A single empty item has
// to be written as a pair of quotes, or it would look like an empty list.
TEST(StringList, CommaTextQuotesBlanksCommasAndQuotes) {
  struct Case {
    std::vector<String> items;
    String text;
  } cases[] = {
      {{u"a", u"b c", u"d\"e", u"", u"f,g"}, u"a,\"b c\",\"d\"\"e\",,\"f,g\""},
      {{u""}, u"\"\""},
      {{}, u""},
      {{u"a\tb"}, u"\"a\tb\""},
      {{u"Title 1", u"Title2"}, u"\"Title 1\",Title2"},
  };
  for (const auto& c : cases) {
    TStringList list;
    Fill(list, c.items);
    EXPECT_EQ(list.CommaText(), c.text);
    TStringList back;
    back.SetCommaText(c.text);
    EXPECT_EQ(Show(Items(back)), Show(c.items)) << "round trip of " << StringToUtf8(c.text);
  }
  TStringList list;
  list.SetDelimiter(u';');
  list.SetQuoteChar(u'\'');
  Fill(list, {u"x y", u"z"});
  // CommaText uses the comma and the double quote whatever the list's own settings are.
  EXPECT_EQ(list.CommaText(), u"\"x y\",z");
  EXPECT_EQ(list.DelimitedText(), u"'x y';z");  // CommaText leaves the settings as they were
  // In strict mode a blank no longer separates items, so an item containing one needs no quotes.
  list.SetStrictDelimiter(true);
  EXPECT_EQ(list.DelimitedText(), u"x y;z");
}

TEST(StringList, SortedDuplicatesAndCase) {
  TStringList list;
  list.SetSorted(true);
  // The later a and B are equal to A and b when case is ignored, so they are dropped and the first
  // spelling stays.
  for (const char16_t* s : {u"b", u"A", u"a", u"C", u"B"}) list.Add(s);
  EXPECT_EQ(Show(Items(list)), Show({u"A", u"b", u"C"}));  // dupIgnore, case-insensitive
  EXPECT_EQ(list.IndexOf(u"c"), 2);
  // In a sorted list the order decides the place, so neither an insert nor a replacement at a
  // chosen index is allowed.
  EXPECT_THROW(list.Insert(0, u"x"), EStringListError);
  EXPECT_THROW(list.SetStrings(0, u"x"), EStringListError);

  list.SetDuplicates(dupError);
  try {
    list.Add(u"B");
    ADD_FAILURE();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), u"Stringliste erlaubt keine Duplikate");
  }
  list.SetDuplicates(dupAccept);
  list.Add(u"a");
  EXPECT_EQ(list.Count(), 4);
  int32_t index = -1;
  EXPECT_TRUE(list.Find(u"A", index));
  EXPECT_EQ(index, 0);  // dupAccept finds the first
  EXPECT_FALSE(list.Find(u"bb", index));
  // When nothing is found, the index tells where the string would go: after the two spellings of a
  // and after b, so 3.
  EXPECT_EQ(index, 3);

  // Changing case sensitivity sorts the list anew. The lower-case a comes before A, the reverse of
  // plain character code order, and B no longer matches b.
  list.SetCaseSensitive(true);
  EXPECT_EQ(Show(Items(list)), Show({u"a", u"A", u"b", u"C"}));
  EXPECT_EQ(list.IndexOf(u"B"), -1);

  list.SetSorted(false);
  list.Insert(0, u"z");  // unsorted lists insert anywhere again
  EXPECT_EQ(list.Strings(0), u"z");
}

TEST(StringList, CustomSortAndBadIndexes) {
  TStringList list;
  Fill(list, {u"10", u"9", u"100"});
  // The callback gets two indexes, not strings, and its sign gives the order, here by length.
  list.CustomSort([](TStringList& l, int32_t a, int32_t b) {
    return int(l.Strings(a).size()) - int(l.Strings(b).size());
  });
  EXPECT_EQ(Show(Items(list)), Show({u"9", u"10", u"100"}));
  // Sorting as text puts 100 before 9, since the first characters decide.
  list.Sort();
  EXPECT_EQ(Show(Items(list)), Show({u"10", u"100", u"9"}));
  // The list has three lines, so these are the nearest indexes outside it on either side.
  for (int32_t bad : {-1, 3}) {
    EXPECT_THROW(list.Strings(bad), EStringListError);
    EXPECT_THROW(list.Delete(bad), EStringListError);
    EXPECT_THROW(list.Objects(bad), EStringListError);
  }
  EXPECT_THROW(list.Insert(4, u"x"), EStringListError);
  try {
    list.Exchange(0, 7);
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), u"Listenindex überschreitet das Maximum (7)");
  }
}

// The first separator splits a line, so beta=2=3 has the value 2=3, and names ignore case.
TEST(StringList, NamesAndValues) {
  TStringList list;
  Fill(list, {u"Alpha=1", u"beta=2=3", u"novalue", u"=empty"});
  EXPECT_EQ(list.IndexOfName(u"BETA"), 1);
  EXPECT_EQ(list.Values(u"beta"), u"2=3");
  EXPECT_EQ(list.Names(2), u"");
  EXPECT_EQ(list.ValueFromIndex(2), u"");
  // The third line has no separator and its name reads as empty, yet the search for an empty name
  // passes over it and finds =empty.
  EXPECT_EQ(list.Values(u""), u"empty");
  // The line is rewritten with the name as given in the call, so its capital letter is lost.
  list.SetValues(u"alpha", u"9");
  EXPECT_EQ(list.Strings(0), u"alpha=9");
  list.SetValues(u"gamma", u"7");
  EXPECT_EQ(list.Strings(4), u"gamma=7");
  // Setting an empty value removes the whole line.
  list.SetValues(u"Beta", u"");
  EXPECT_EQ(list.IndexOfName(u"beta"), -1);
  list.SetNameValueSeparator(u':');
  list.Add(u"k:v");
  EXPECT_EQ(list.Values(u"K"), u"v");
  list.SetValueFromIndex(list.Count() - 1, u"w");
  EXPECT_EQ(list.Strings(list.Count() - 1), u"k:w");
}

TEST(StringList, ChangeEventsAreBracketedByUpdates) {
  TStringList list;
  int changing = 0, changed = 0;
  list.OnChanging = [&](TObject*) { ++changing; };
  list.OnChange = [&](TObject*) { ++changed; };
  list.Add(u"a");
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changed, 1);
  // Replacing the text touches several lines but must report one change, so each counter grows by
  // one.
  list.SetText(u"x\ny\nz");  // one update bracket
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changed, 2);
  list.BeginUpdate();
  list.Add(u"q");
  list.Delete(0);
  // Inside the bracket the change event is held back, and the two edits give a single event at its
  // end.
  EXPECT_EQ(changed, 2);
  list.EndUpdate();
  EXPECT_EQ(changed, 3);
}

TEST(StringList, OwnedObjectsAndMoves) {
  // Counts its live instances through the reference, so the test can see when the list deletes an
  // object.
  struct Tracked : TObject {
    explicit Tracked(int& alive) : alive(alive) { ++alive; }
    ~Tracked() override { --alive; }
    int& alive;
  };
  // The counter lives outside the block because the list's destructor still changes it at the
  // closing brace.
  int alive = 0;
  {
    TStringList list(true);
    list.AddObject(u"a", new Tracked(alive));
    list.AddObject(u"b", new Tracked(alive));
    list.AddObject(u"c", new Tracked(alive));
    TObject* moved = list.Objects(0);
    list.Move(0, 2);  // moving keeps the object alive
    EXPECT_EQ(alive, 3);
    EXPECT_EQ(list.Objects(2), moved);
    EXPECT_EQ(list.IndexOfObject(moved), 2);
    // After the move the order is b, c, a, so this deletes the object of b.
    list.Delete(0);
    EXPECT_EQ(alive, 2);
    // The copy takes over the pointers but not the ownership; deleting them here too would destroy
    // each object twice.
    TStringList copy;
    copy.Assign(&list);
    EXPECT_EQ(Show(Items(copy)), Show({u"c", u"a"}));
    EXPECT_EQ(copy.Objects(1), moved);
  }
  EXPECT_EQ(alive, 0);
}

// The mark chooses the encoding and does not become part of the first line; without one the bytes
// are read as ANSI. Strings with NUL bytes are given a length, since the constructor would
// otherwise stop at the first one.
TEST(StringList, StreamsDetectTheByteOrderMark) {
  struct Case {
    std::string bytes;
    const TEncoding* encoding;
    std::vector<String> lines;
  } cases[] = {
      {"\xEF\xBB\xBF\xC3\xA4\r\nb", TEncoding::UTF8(), {u"\u00e4", u"b"}},
      {std::string("\xFF\xFE\xE4\x00\r\x00x\x00", 8), TEncoding::Unicode(), {u"\u00e4", u"x"}},
      {std::string("\xFE\xFF\x20\xAC\x00\n", 6), TEncoding::BigEndianUnicode(), {u"\u20ac"}},
      {"\xE4\x80\rq", TEncoding::ANSI(), {u"\u00e4\u20ac", u"q"}},
      {std::string("ab\0cd\r\nef", 9), TEncoding::ANSI(), {u"ab"}},
      {"", TEncoding::ANSI(), {}},
      {std::string("\xFF\xFE\x41", 3), TEncoding::Unicode(), {}},  // odd byte dropped
  };
  for (const auto& c : cases) {
    TBytesStream stream(TBytes(c.bytes.begin(), c.bytes.end()));
    TStringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(Show(Items(list)), Show(c.lines));
    // Compares pointers, so the list must hold the very encoding object that the TEncoding
    // function returns.
    EXPECT_EQ(list.Encoding(), c.encoding);
  }
}

// Saving without an encoding reuses the loaded one and writes its mark again. The line breaks are
// not kept: the lone LF comes back as CR LF.
TEST(StringList, SaveKeepsTheLoadedEncoding) {
  const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("a\0\n\0", 4);
  TBytesStream in(TBytes(utf16.begin(), utf16.end()));
  TStringList list;
  list.LoadFromStream(in);
  list.Add(u"\u00df");
  TBytesStream out;
  list.SaveToStream(out);
  // The literal is split after FE because the letter a is a hex digit and would be read as part of
  // the escape.
  const std::string expected = std::string("\xFF\xFE" "a\0\r\0\n\0\xDF\0\r\0\n\0", 14);
  const TBytes bytes = out.Bytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);

  // An encoding passed to the call decides the bytes. ANSI and ASCII write no mark, and ASCII puts
  // a question mark for each character it lacks.
  struct Case {
    const TEncoding* encoding;
    std::string bytes;
  } saves[] = {
      {TEncoding::UTF8(), "\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC\r\n"},
      {TEncoding::ANSI(), "\xE4\x80\r\n"},
      {TEncoding::ASCII(), "??\r\n"},
  };
  for (const auto& c : saves) {
    TStringList text;
    text.Add(u"\u00e4\u20ac");
    TBytesStream stream;
    text.SaveToStream(stream, c.encoding);
    const TBytes bytes = stream.Bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
  }
}

TEST(StringList, FilesRoundTripAndMissingFilesRaise) {
  const auto path = std::filesystem::temp_directory_path() / "vlm_string_list_test.txt";
  const String name = Utf8ToString(path.string());
  TStringList list;
  Fill(list, {u"Fl\u00fcsse", u"", u"Wehr"});
  list.SaveToFile(name, TEncoding::UTF8());
  TStringList back;
  back.LoadFromFile(name);
  EXPECT_EQ(Show(Items(back)), Show(Items(list)));
  EXPECT_EQ(back.Encoding(), TEncoding::UTF8());
  // Removing the file also sets up the next step, where loading the same name has to fail.
  std::filesystem::remove(path);
  EXPECT_THROW(back.LoadFromFile(name), EFOpenError);
  EXPECT_EQ(back.Count(), 3);  // nothing lost on failure
}

TEST(StringList, MovedStringsAreAddedAndReadInPlace) {
  TStringList list;
  list.SetCapacity(3);
  // The object lives on the stack, which works because a list made without the ownership flag does
  // not delete it.
  TObject fish;
  String text = u"a text too long to be kept inside the string itself";
  EXPECT_EQ(list.AddMoved(std::move(text), &fish), 0);
  EXPECT_EQ(list.StringRef(0), u"a text too long to be kept inside the string itself");
  EXPECT_EQ(list.Objects(0), &fish);
  EXPECT_THROW(list.StringRef(1), EStringListError);

  TStringList sorted;
  sorted.SetSorted(true);
  sorted.AddMoved(String(u"pike"), nullptr);
  sorted.AddMoved(String(u"eel"), nullptr);
  sorted.AddMoved(String(u"pike"), nullptr);  // a sorted list keeps its rules
  EXPECT_EQ(sorted.Count(), 2);
  EXPECT_EQ(sorted.StringRef(0), u"eel");
}

namespace {

// A list given itself keeps its lines and settings: emptying it first would
// leave nothing to copy.
TEST(StringList, AListAssignedItselfKeepsItsLines) {
  TStringList list;
  list.Add(u"pike");
  list.Add(u"perch");
  // A delimiter other than the comma is set so that a reset to the default would show.
  list.SetDelimiter(u';');
  list.Assign(&list);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Strings(1), u"perch");
  EXPECT_EQ(list.Delimiter(), u';');
}

}  // namespace
