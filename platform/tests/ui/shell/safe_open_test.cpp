// Which addresses may reach the desktop's opener.
#include "platform/ui/shell/safe_open.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeOpenTest, OnlyWebMailAndDocumentAddressesPass) {
  struct Case {
    const char16_t* address;
    bool safe;
  };
  const Case cases[] = {
      {u"http://example.org/page", true},
      {u"HTTPS://example.org", true},
      {u"mailto:someone@example.org", true},
      {u"file:///home/user/report.pdf", true},
      {u"file:///home/user/data.CSV?x#y", true},
      {u"http://", false},
      {u"http:///etc/passwd", false},
      {u"mailto:", false},
      {u"file:///home/user/run.sh", false},
      {u"file:///usr/bin/tool", false},
      {u"file:///C:/Programs/setup.exe", false},
      {u"file:///home/user/.desktop/report.pdf.desktop", false},
      {u"/home/user/run.sh", false},
      {u"C:\\Windows\\calc.exe", false},
      {u"javascript:alert(1)", false},
      {u"ftp://example.org/file.txt", false},
      {u"-v", false},
      {u"http://example.org/\nrm", false},
      {u"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeToOpen(c.address), c.safe) << StringToUtf8(c.address);
}

}  // namespace
