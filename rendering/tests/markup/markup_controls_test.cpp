/*
 * Exercises the functions that find CONTROL tags inside markup text, read their attributes and
 * write new values back. Most tests share one form text and address a control by its ID. Reading
 * decodes entities and writing encodes them again, so a value set through SetMarkupControlValue
 * must come back unchanged from GetMarkupControlValue. Text outside the rewritten tag has to
 * survive, and broken tags must end in a defined result.
 */
#include "rendering/markup/markup_controls.h"

#include <gtest/gtest.h>

namespace {

// One control of each type the tests need, in a fixed order: the tests for the next control and
// for the end of the text depend on it. The second tag is in lower case to show that tag,
// attribute and type names ignore case.
const String kForm =
    u"Name: <CONTROL TYPE=\"EDIT\" ID=\"name\" VALUE=\"Caf&eacute; &amp; co\" WIDTH=\"80\" HEIGHT=\"30\" "
    u"MAXLEN=\"12\"> ok <control type=\"check\" id=\"ok\" value=\"TRUE\" width=\"15\"> "
    u"<CONTROL TYPE=\"BUTTON\" ID=\"go\" VALUE=\"Go\" WIDTH=\"40\"> "
    u"<CONTROL TYPE=\"RADIO\" ID=\"r1\" VALUE=\"TRUE\" WIDTH=\"15\" PROP=\"a&quot;b\"> "
    u"<CONTROL TYPE=\"COMBO\" ID=\"kind\" VALUE=\"x\" WIDTH=\"60\" EXTRA=\"1\">";

TEST(MarkupControls, ParseATag) {
  const TMarkupControlTag tag =
      ParseMarkupControlTag(u"<control type=\"edit\" id=\"Who\" value=\"a &lt;b&gt;\" width=\"80\" prop=\"p&amp;q\">");
  // The type is returned in upper case whatever the tag holds, while the ID keeps its own case.
  EXPECT_EQ(tag.Type, u"EDIT");
  EXPECT_EQ(tag.ID, u"Who");
  EXPECT_EQ(tag.Value, u"a <b>");
  EXPECT_EQ(tag.Width, u"80");
  EXPECT_EQ(tag.Prop, u"p&q");
  EXPECT_TRUE(tag.HasProp);
  // The Has flags tell an absent attribute from an empty one; both read as an empty string.
  EXPECT_FALSE(tag.HasHeight);
  EXPECT_EQ(tag.Height, u"");
  EXPECT_EQ(tag.MaxLen, u"");
}

// Attribute names are looked for outside quoted values. A plain search for "width=" would find the
// 9 inside VALUE before the real 50.
TEST(MarkupControls, AValueThatReadsLikeAnAttributeStaysAValue) {
  const TMarkupControlTag tag =
      ParseMarkupControlTag(u"<CONTROL ID=\"a\" VALUE=\"width=9 type=x\" WIDTH=\"50\" TYPE=\"EDIT\">");
  EXPECT_EQ(tag.Value, u"width=9 type=x");
  EXPECT_EQ(tag.Width, u"50");
  EXPECT_EQ(tag.Type, u"EDIT");
}

TEST(MarkupControls, Queries) {
  EXPECT_TRUE(ContainsMarkupControl(kForm));
  // An opening "<control" is enough here, although the functions that read a value need the
  // closing ">".
  EXPECT_TRUE(ContainsMarkupControl(u"<control"));
  EXPECT_FALSE(ContainsMarkupControl(u"<B>control</B>"));
  String value;
  ASSERT_TRUE(GetMarkupControlValue(kForm, u"name", value));
  EXPECT_EQ(value, u"Caf\u00e9 & co");
  EXPECT_FALSE(GetMarkupControlValue(kForm, u"Name", value)) << "IDs compare exactly";
  // Starts with old content to show that an unknown ID clears the output instead of leaving it.
  String prop = u"old";
  GetMarkupControlProp(kForm, u"r1", prop);
  EXPECT_EQ(prop, u"a\"b");
  GetMarkupControlProp(kForm, u"none", prop);
  EXPECT_EQ(prop, u"");
  EXPECT_EQ(GetMarkupControlMaxLength(kForm, u"name"), 12);
  // A control without MAXLEN and an ID that is not found both give 0, so the caller cannot tell
  // them apart.
  EXPECT_EQ(GetMarkupControlMaxLength(kForm, u"kind"), 0);
  EXPECT_EQ(GetMarkupControlMaxLength(kForm, u"none"), 0);
}

TEST(MarkupControls, NextEditableControl) {
  // An empty ID starts at the first control. Only EDIT and COMBO count as editable in this form,
  // so the step from "name" passes the check box, button and radio button and lands on "kind". The
  // last editable control and an unknown ID both give an empty string; there is no wrap to the
  // start.
  struct Case {
    String ID, Next;
  } cases[] = {{u"", u"name"}, {u"name", u"kind"}, {u"ok", u"kind"}, {u"kind", u""}, {u"unknown", u""}};
  for (const auto& c : cases) EXPECT_EQ(NextEditableControlID(kForm, c.ID), c.Next) << testing::PrintToString(c.ID);
}

TEST(MarkupControls, SetValueRewritesTheTag) {
  String text = kForm;
  ASSERT_TRUE(SetMarkupControlValue(text, u"name", u"<\"new\"> & \u00e9"));
  // The tag is built anew rather than patched: ID, VALUE, WIDTH and TYPE come first in this order,
  // then the optional attributes the old tag had.
  EXPECT_NE(text.find(u"<CONTROL ID=\"name\" VALUE=\"&lt;&quot;new&quot;&gt; &amp; &eacute;\" WIDTH=\"80\" "
                      u"TYPE=\"EDIT\" HEIGHT=\"30\" MAXLEN=\"12\">"),
            String::npos)
      << "HEIGHT and MAXLEN are kept";
  String value;
  ASSERT_TRUE(GetMarkupControlValue(text, u"name", value));
  EXPECT_EQ(value, u"<\"new\"> & \u00e9");
  EXPECT_TRUE(text.starts_with(u"Name: <CONTROL ID="));
  EXPECT_TRUE(text.ends_with(u"VALUE=\"x\" WIDTH=\"60\" EXTRA=\"1\">")) << "the rest of the text is kept";

  ASSERT_TRUE(SetMarkupControlValue(text, u"kind", u"y"));
  EXPECT_TRUE(text.ends_with(u"<CONTROL ID=\"kind\" VALUE=\"y\" WIDTH=\"60\" TYPE=\"COMBO\">")) << "EXTRA dropped";
  ASSERT_TRUE(SetMarkupControlValue(text, u"r1", u"FALSE"));
  // PROP is decoded on reading, so it must be encoded again here; a raw quote would end the
  // attribute after "a".
  EXPECT_NE(text.find(u"ID=\"r1\" VALUE=\"FALSE\" WIDTH=\"15\" TYPE=\"RADIO\" PROP=\"a&quot;b\">"), String::npos);

  // A failed call must leave the text as it was, so callers may pass their live text.
  const String before = text;
  EXPECT_FALSE(SetMarkupControlValue(text, u"unknown", u"v"));
  EXPECT_EQ(text, before);
  // The quotes are stored as &quot;, which keeps the typed text inside VALUE. Written raw, they
  // would close it and add a second TYPE to the tag.
  EXPECT_TRUE(SetMarkupControlValue(text, u"name", u"width=\"5\" type=\"BUTTON\""));
  ASSERT_TRUE(GetMarkupControlValue(text, u"name", value));
  EXPECT_EQ(value, u"width=\"5\" type=\"BUTTON\"");
  EXPECT_EQ(NextEditableControlID(text, u""), u"name") << "the typed text did not change the control's type";
}

TEST(MarkupControls, ResetRadioButtonsAndMask) {
  const String text =
      u"<CONTROL TYPE=\"RADIO\" ID=\"a\" VALUE=\"TRUE\"> <CONTROL TYPE=\"CHECK\" ID=\"c\" "
      u"VALUE=\"TRUE\"> <CONTROL TYPE=\"radio\" ID=\"b\" VALUE=\"TRUE\">";
  const String reset = ResetMarkupRadioButtons(text);
  String value;
  // The two radio buttons differ in the case of their type, and both must be reset; the check box
  // between them keeps TRUE.
  for (const String id : {u"a", u"b"}) {
    ASSERT_TRUE(GetMarkupControlValue(reset, id, value));
    EXPECT_EQ(value, u"FALSE") << testing::PrintToString(id);
  }
  ASSERT_TRUE(GetMarkupControlValue(reset, u"c", value));
  EXPECT_EQ(value, u"TRUE");
  // One asterisk stands for one character, so the accented letter adds one and the six letters
  // give six.
  EXPECT_EQ(PasswordMask(u"s\u00e9cret"), u"******");
  EXPECT_EQ(PasswordMask(u""), u"");
}

TEST(MarkupControls, AnUnclosedValueEndsAtTheTag) {
  String text = u"<CONTROL TYPE=\"EDIT\" ID=\"abc>";
  ASSERT_TRUE(SetMarkupControlValue(text, u"abc", u"v"));
  // The missing quote makes the ID run up to ">", giving "abc". WIDTH is written even when the old
  // tag had none, unlike HEIGHT, MAXLEN and PROP, which appear only if they were present.
  EXPECT_EQ(text, u"<CONTROL ID=\"abc\" VALUE=\"v\" WIDTH=\"\" TYPE=\"EDIT\">");
}

TEST(MarkupControls, AnUnclosedTagIsNoControl) {
  String value;
  EXPECT_FALSE(GetMarkupControlValue(u"<CONTROL ID=\"a\" VALUE=\"1\"", u"a", value));
  EXPECT_EQ(NextEditableControlID(u"<CONTROL ID=\"a\"", u""), u"");
}

}  // namespace
