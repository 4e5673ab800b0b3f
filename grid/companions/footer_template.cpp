/*
 * Expands the footer template in one pass from left to right; inserted cell text goes straight to
 * the result and is not searched for tags again.
 */
#include "grid/companions/footer_template.h"

#include <limits>

namespace {

// The decimal number a whole tag body reads as; false when it does not.
bool ReadColumn(const String& Body, int32_t& Column) {
  if (Body.empty()) return false;
  int64_t value = 0;
  for (char16_t ch : Body) {
    if (ch < u'0' || ch > u'9') return false;
    value = value * 10 + (ch - u'0');
    // Checking after each digit keeps value small enough that a long run of digits cannot overflow
    // the 64-bit sum.
    if (value > std::numeric_limits<int32_t>::max()) return false;
  }
  Column = static_cast<int32_t>(value);
  return true;
}

}  // namespace

String ExpandFooterTemplate(const String& Template, const std::function<String(int32_t Column)>& CellText) {
  String result;
  size_t pos = 0;
  for (;;) {
    const size_t tag = Template.find(u"<#", pos);
    if (tag == String::npos) break;
    result += Template.substr(pos, tag - pos);
    const size_t close = Template.find(u'>', tag + 2);
    if (close == String::npos) return result;
    int32_t column = 0;
    // A tag such as <#2x> adds nothing, and copying resumes after its '>'.
    if (ReadColumn(Template.substr(tag + 2, close - tag - 2), column)) result += CellText(column);
    pos = close + 1;
  }
  return result + Template.substr(pos);
}
