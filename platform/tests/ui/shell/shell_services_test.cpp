/*
 * Checks three system services against the test driver: opening documents, the performance
 * counter, and finding library functions by name. The driver stands in for the desktop and the
 * clock, so a test creates it first, makes the calls, and then reads what was recorded or how far
 * time moved. Function lookup needs no driver but has switches that outlive a test.
 */
#include <gtest/gtest.h>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/rtl/performance_counter.h"
#include "platform/ui/shell/shell_execute.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

TEST(ShellExecuteTest, OpenHandsTheTargetToTheDesktop) {
  TTestDriver driver;
  EXPECT_GT(ShellExecute(nullptr, u"open", u"https://example.org/fish", u"", u"", SW_SHOWNORMAL), 32);
  // An empty verb works like open; results above 32 mean success.
  EXPECT_GT(ShellExecute(nullptr, u"", u"/tmp/report.pdf", u"", u"", SW_SHOWNORMAL), 32);
  EXPECT_EQ(ShellExecute(nullptr, u"print", u"/tmp/report.pdf", u"", u"", SW_SHOWNORMAL), SE_ERR_NOASSOC);
  EXPECT_EQ(ShellExecute(nullptr, u"open", u"", u"", u"", SW_SHOWNORMAL), SE_ERR_FNF);
  // Only the two accepted targets were handed over, in call order; the refused calls left no
  // entry.
  EXPECT_EQ(TTestDriver::OpenedDocuments(), (std::vector<String>{u"https://example.org/fish", u"/tmp/report.pdf"}));
}

TEST(PerformanceCounterTest, CountsMicrosecondsOfTheClock) {
  TTestDriver driver;
  int64_t frequency = 0, before = 0, after = 0;
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(frequency, 1000000);
  QueryPerformanceCounter(&before);
  driver.AdvanceClock(250);
  QueryPerformanceCounter(&after);
  // The clock moves in milliseconds, the counter in microseconds: 250 ms make 250000 ticks.
  EXPECT_EQ(after - before, 250000);
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

TEST(SystemFunctionsTest, FunctionsAreFoundByNameUnlessSwitchedOff) {
  HMODULE msimg = LoadLibrary(u"MSIMG32.DLL");
  ASSERT_NE(msimg, nullptr);
  // Names match in any case and with or without the extension, and both calls yield the same
  // handle.
  EXPECT_EQ(GetModuleHandle(u"msimg32"), msimg);
  auto blend = reinterpret_cast<decltype(&AlphaBlend)>(GetProcAddress(msimg, "AlphaBlend"));
  EXPECT_EQ(blend, &AlphaBlend);
  HMODULE gdi = GetModuleHandle(u"gdi32.dll");
  for (const char* name : {"AddFontMemResourceEx", "RemoveFontMemResourceEx", "SetDCBrushColor", "SetDCPenColor"})
    EXPECT_NE(GetProcAddress(gdi, name), nullptr) << name;
  EXPECT_NE(GetProcAddress(LoadLibrary(u"user32.dll"), "UpdateLayeredWindow"), nullptr);
  EXPECT_EQ(GetProcAddress(gdi, "AlphaBlend"), nullptr) << "not that library's";
  EXPECT_EQ(GetProcAddress(gdi, "NoSuchFunction"), nullptr);
  EXPECT_EQ(LoadLibrary(u"nosuch.dll"), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "AlphaBlend"), nullptr);

  SetFunctionAvailable(u"SetDCBrushColor", false);
  EXPECT_EQ(GetProcAddress(gdi, "SetDCBrushColor"), nullptr);
  EXPECT_NE(GetProcAddress(gdi, "SetDCPenColor"), nullptr);
  // Without the reset the function would stay hidden from tests that run later.
  ResetFunctionAvailability();
  EXPECT_NE(GetProcAddress(gdi, "SetDCBrushColor"), nullptr);
}

}  // namespace
