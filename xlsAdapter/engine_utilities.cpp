/*
 * Turns column numbers into letters, finds files, and parses, compares and replaces text for the
 * rest of the engine. The functions keep no state of their own, so they can be called in any
 * order. A file search first asks whether the name is absolute, then tries either the given folder
 * or the two program folders, and ends in an existing name or an exception.
 */
#include "xlsAdapter/engine_utilities.h"

#include <dlfcn.h>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/files.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr char16_t ErrCantFindFile[] = u"Can't find the file \"%s\"";
constexpr int LettersInAlphabet = 26;

// The folder of the program file or shared library that holds this code.
String EngineModuleFolder() {
  // The address of SearchFile stands for this module, so the result is the shared library's folder
  // when the code is linked into one. A failed lookup gives the empty text, which SearchFile
  // skips.
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&SearchFile), &info) == 0 || info.dli_fname == nullptr) return String();
  return ExtractFilePath(ExpandFileName(Utf8ToString(info.dli_fname)));
}

}  // namespace

String ColumnNumberToLetters(int32_t column) {
  // There is no zero digit, so 1 is subtracted before dividing. For 703, 702 / 26 = 27 gives "AA"
  // and 702 % 26 = 0 adds "A".
  if (column > LettersInAlphabet)
    return ColumnNumberToLetters((column - 1) / LettersInAlphabet) +
           static_cast<char16_t>(u'A' + (column - 1) % LettersInAlphabet);
  return String(1, static_cast<char16_t>(64 + column));
}

String UpperCaseUnicode(const String& text) { return WideUpperCase(text); }

bool IsAbsoluteFileName(const String& fileName) {
  if (fileName.empty()) return false;
  const bool drive = fileName.size() >= 2 && fileName[1] == u':';
  const bool unc = fileName.size() >= 2 && fileName[0] == u'\\' && fileName[1] == u'\\';
  return drive || unc || fileName[0] == u'\\' || fileName[0] == u'/';
}

String SearchFile(const String& folder, const String& fileName) {
  if (IsAbsoluteFileName(fileName)) {
    if (FileExists(fileName)) return fileName;
    throw Exception(ErrCantFindFile, {fileName});
  }
  if (!Trim(folder).empty()) {
    const String candidate = IncludeTrailingPathDelimiter(folder) + fileName;
    if (FileExists(candidate)) return candidate;
    // A folder that is not blank ends the search here; the program folders are not tried after it.
    throw Exception(ErrCantFindFile, {candidate});
  }
  for (const String& base : {ProgramFolder(), EngineModuleFolder()}) {
    if (base.empty()) continue;
    const String candidate = base + fileName;
    if (FileExists(candidate)) return candidate;
  }
  throw Exception(ErrCantFindFile, {fileName});
}

bool TryParseInvariantNumber(const String& text, long double& value) {
  value = 0;
  long double parsed = 0;
  int code = 0;
  Val(text, parsed, code);
  if (code != 0) return false;
  value = parsed;
  return true;
}

bool MatchesAt(const String& pattern, const String& text, int position) {
  if (position < 1) return false;
  const size_t start = static_cast<size_t>(position - 1);
  // Keeps start within the text, since compare throws when it lies past the end.
  if (start + pattern.size() > text.size()) return false;
  return text.compare(start, pattern.size(), pattern) == 0;
}

String ReplaceOutsideQuotes(const String& text, const String& pattern, const String& replacement) {
  if (pattern.empty()) return text;
  const String upperText = UpperCaseUnicode(text);
  const String upperPattern = UpperCaseUnicode(pattern);
  String result;
  bool quoted = false;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == u'"') quoted = !quoted;
    // Positions in upperText serve for text too, as upper-casing works unit by unit. An opening
    // quote already counts as quoted; a closing one no longer does.
    if (!quoted && upperText.compare(i, upperPattern.size(), upperPattern) == 0) {
      result += replacement;
      i += pattern.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

String VariantToText(const Variant& value) { return VarToStr(value); }

TXlsCellRange OffsetRange(const TXlsCellRange& Range, int32_t DeltaRow, int32_t DeltaCol) {
  return {Range.Left + DeltaCol, Range.Top + DeltaRow, Range.Right + DeltaCol, Range.Bottom + DeltaRow};
}

void InitNamedRange(TXlsNamedRange& NamedRange) {
  NamedRange.Name.clear();
  NamedRange.RangeFormula.clear();
  NamedRange.OptionFlags = 0;
  NamedRange.NameSheetIndex = 0;
}
