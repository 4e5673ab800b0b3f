/*
 * Checks that ToNameCase capitalises each word, also after an apostrophe, hyphen or full stop,
 * lowers the other letters, and treats "Mc" and the listed Roman numerals specially, by comparing
 * a table of texts with expected names.
 */
#include "rendering/text/name_case.h"

#include <gtest/gtest.h>

namespace {

TEST(NameCase, Table) {
  struct Case {
    String Text, Name;
  } cases[] = {
      {u"o'neil-smith", u"O'Neil-Smith"},
      {u"mcdonald", u"McDonald"},
      {u"mary mcdonald", u"Mary McDonald"},
      {u"henry iii", u"Henry III"},
      {u"henry ii", u"Henry II"},
      {u"louis iv", u"Louis IV"},
      {u"ANNA", u"Anna"},
      {u"j.r.r. tolkien", u"J.R.R. Tolkien"},
      {u"\u00e9mile zola", u"\u00c9mile Zola"},
      {u"ian mcx mcy", u"Ian McX Mcy"},  // only the first " Mc"
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToNameCase(c.Text), c.Name) << testing::PrintToString(c.Text);
}

}  // namespace
