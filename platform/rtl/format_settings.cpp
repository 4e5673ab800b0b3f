/*
 * Fills TFormatSettings from one of two sources: the fixed table kLocales, searched by numeric id,
 * or a POSIX locale loaded by name. The POSIX path starts from the table's 1033 entry and
 * overwrites what the locale supplies, translating strftime patterns and monetary codes into
 * pattern letters and format numbers. The same entry serves alone when the name is null, plain "C"
 * or cannot be loaded. FormatSettings is filled along this path at start-up and again by
 * GetFormatSettings.
 */
#include "platform/rtl/format_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

namespace {

// Points to string literals, which live as long as the program, so several table rows can share
// one set of names. Days start with Sunday, as in TFormatSettings.
struct LocaleNames {
  std::array<const char16_t*, 12> shortMonths;
  std::array<const char16_t*, 12> longMonths;
  std::array<const char16_t*, 7> shortDays;
  std::array<const char16_t*, 7> longDays;
};

const LocaleNames kEnglishNames = {
    {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"},
    {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September",
     u"October", u"November", u"December"},
    {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"},
    {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"}};

const LocaleNames kGermanNames = {
    {u"Jan", u"Feb", u"Mrz", u"Apr", u"Mai", u"Jun", u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"},
    {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli", u"August", u"September",
     u"Oktober", u"November", u"Dezember"},
    {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"},
    {u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag"}};

const LocaleNames kFrenchNames = {
    {u"janv.", u"févr.", u"mars", u"avr.", u"mai", u"juin", u"juil.", u"août", u"sept.", u"oct.", u"nov.",
     u"déc."},
    {u"janvier", u"février", u"mars", u"avril", u"mai", u"juin", u"juillet", u"août", u"septembre",
     u"octobre", u"novembre", u"décembre"},
    {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."},
    {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"}};

// The rows of kLocales are filled by position, so a field added or moved here has to be matched in
// each row.
struct LocaleEntry {
  uint32_t id;
  uint8_t currencyFormat, negCurrFormat, currencyDecimals;
  char16_t thousand, decimal, date, time, list;
  const char16_t* currency;
  const char16_t* shortDate;
  const char16_t* longDate;
  const char16_t* am;
  const char16_t* pm;
  const char16_t* shortTime;
  const char16_t* longTime;
  const LocaleNames* names;
};

const LocaleEntry kLocales[] = {
    {1033, 0, 0, 2, u',', u'.', u'/', u':', u',', u"$", u"M/d/yyyy", u"dddd, MMMM d, yyyy", u"AM", u"PM",
     u"h:mm AMPM", u"h:mm:ss AMPM", &kEnglishNames},
    {1031, 3, 8, 2, u'.', u',', u'.', u':', u';', u"€", u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"", u"",
     u"hh:mm", u"hh:mm:ss", &kGermanNames},
    {2057, 0, 1, 2, u',', u'.', u'/', u':', u',', u"£", u"dd/MM/yyyy", u"dd MMMM yyyy", u"AM", u"PM",
     u"hh:mm", u"hh:mm:ss", &kEnglishNames},
    {3079, 2, 9, 2, u'.', u',', u'.', u':', u';', u"€", u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"", u"",
     u"hh:mm", u"hh:mm:ss", &kGermanNames},
    {2055, 2, 2, 2, u'\'', u'.', u'.', u':', u';', u"Fr.", u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"", u"",
     u"hh:mm", u"hh:mm:ss", &kGermanNames},
    {1036, 3, 8, 2, u'\u00A0', u',', u'/', u':', u';', u"€", u"dd/MM/yyyy", u"dddd d MMMM yyyy", u"", u"",
     u"hh:mm", u"hh:mm:ss", &kFrenchNames},
};

// Sets every field of the record, so nothing of its earlier content survives.
void FillFromEntry(const LocaleEntry& entry, TFormatSettings& settings) {
  settings.CurrencyFormat = entry.currencyFormat;
  settings.NegCurrFormat = entry.negCurrFormat;
  settings.CurrencyDecimals = entry.currencyDecimals;
  settings.ThousandSeparator = entry.thousand;
  settings.DecimalSeparator = entry.decimal;
  settings.DateSeparator = entry.date;
  settings.TimeSeparator = entry.time;
  settings.ListSeparator = entry.list;
  settings.CurrencyString = entry.currency;
  settings.ShortDateFormat = entry.shortDate;
  settings.LongDateFormat = entry.longDate;
  settings.TimeAMString = entry.am;
  settings.TimePMString = entry.pm;
  settings.ShortTimeFormat = entry.shortTime;
  settings.LongTimeFormat = entry.longTime;
  for (size_t i = 0; i < 12; ++i) {
    settings.ShortMonthNames[i] = entry.names->shortMonths[i];
    settings.LongMonthNames[i] = entry.names->longMonths[i];
  }
  for (size_t i = 0; i < 7; ++i) {
    settings.ShortDayNames[i] = entry.names->shortDays[i];
    settings.LongDayNames[i] = entry.names->longDays[i];
  }
  settings.TwoDigitYearCenturyWindow = 50;
}

// The lookup result needs no check because 1033 is a row of kLocales.
TFormatSettings EnglishSettings() {
  TFormatSettings settings;
  GetLocaleFormatSettings(1033, settings);
  return settings;
}

// Reads the items of one loaded POSIX locale.
class LocaleReader {
 public:
  // The reader does not own the locale: the caller keeps it loaded while reading and frees it
  // afterwards. The code set is asked once, as it decides how each text is decoded.
  explicit LocaleReader(locale_t locale)
      : FLocale(locale), FUtf8(std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0) {}

  String Text(nl_item item) const {
    const char* raw = nl_langinfo_l(item, FLocale);
    if (raw == nullptr) return String();
    // The raw text belongs to the locale; the converted String is what remains usable after
    // freelocale.
    return FUtf8 ? Utf8ToString(raw) : AnsiToString(raw);
  }
  char16_t Char(nl_item item) const {
    const String text = Text(item);
    // Only the first UTF-16 unit is kept, since the separators in TFormatSettings are single
    // characters; 0 means the locale has none.
    return text.empty() ? 0 : text[0];
  }
  // These items are one raw byte, not digits in text form. A value the locale leaves unspecified
  // reads as a large number such as 127, which the callers turn into a default.
  int Number(nl_item item) const { return static_cast<unsigned char>(*nl_langinfo_l(item, FLocale)); }

 private:
  locale_t FLocale;
  bool FUtf8;
};

// Turns a strftime pattern into a date-time pattern ("%d.%m.%Y" -> "dd.mm.yyyy").
String PatternFromStrftime(const String& pattern) {
  String result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A "%" at the very end has no code after it and is copied like plain text.
    if (pattern[i] != u'%' || i + 1 == pattern.size()) {
      result += pattern[i];
      continue;
    }
    char16_t code = pattern[++i];
    // E and O only ask for an alternative form, so the letter after them decides: "%Ey" gives
    // "yy".
    if ((code == u'E' || code == u'O') && i + 1 < pattern.size()) code = pattern[++i];
    switch (code) {
      case u'd': result += u"dd"; break;
      case u'e': result += u"d"; break;
      case u'm': result += u"mm"; break;
      case u'Y': result += u"yyyy"; break;
      case u'y': result += u"yy"; break;
      case u'b': case u'h': result += u"mmm"; break;
      case u'B': result += u"mmmm"; break;
      case u'a': result += u"ddd"; break;
      case u'A': result += u"dddd"; break;
      case u'H': result += u"hh"; break;
      case u'k': result += u"h"; break;
      case u'I': result += u"hh"; break;
      case u'l': result += u"h"; break;
      // Minutes become "nn" because "mm" already stands for the month.
      case u'M': result += u"nn"; break;
      case u'S': result += u"ss"; break;
      case u'p': case u'P': result += u"AMPM"; break;
      case u'D': result += u"mm/dd/yy"; break;
      case u'F': result += u"yyyy-mm-dd"; break;
      case u'T': result += u"hh:nn:ss"; break;
      case u'R': result += u"hh:nn"; break;
      case u'r': result += u"hh:nn:ss AMPM"; break;
      case u'%': result += u'%'; break;
      default: break;  // week numbers, time zones and the like have no pattern letter
    }
  }
  return result;
}

// The first character of a pattern that is neither a letter nor a blank.
char16_t SeparatorOf(const String& pattern, char16_t fallback) {
  // "dd.mm.yyyy" gives "."; a pattern that is empty or has only letters and blanks gives the
  // fallback.
  for (char16_t c : pattern)
    if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && c != u' ') return c;
  return fallback;
}

String WithoutSeconds(const String& timePattern) {
  String result = timePattern;
  const size_t seconds = result.find(u"ss");
  // The separator before "ss" goes too: in "hh:nn:ss AMPM" the seconds start at 6, so characters 5
  // to 7 are erased and "hh:nn AMPM" is left. Seconds at the very start have no separator before
  // them, and the pattern stays as it is.
  if (seconds != String::npos && seconds > 0) result.erase(seconds - 1, 3);
  return result;
}

// Gives the codes listed at TFormatSettings::CurrencyFormat. Values other than 1 count as "no", so
// an unspecified 127 for both gives 1, "1$".
uint8_t CurrencyFormatOf(int precedes, int separated) {
  if (precedes == 1) return separated == 1 ? 2 : 0;
  return separated == 1 ? 3 : 1;
}

// The tables are indexed by space and by the POSIX sign position: 0 parentheses, 1 sign before
// everything, 2 after everything, 3 right before the symbol, 4 right after it. Unspecified
// positions count as 1. A symbol after the number with a space and position 1 reads kAfter[1][1] =
// 8, "-1 $", the code the 1031 row also has.
uint8_t NegCurrFormatOf(int precedes, int separated, int signPosition) {
  static constexpr uint8_t kBefore[2][5] = {{0, 1, 3, 1, 2}, {14, 9, 11, 9, 12}};
  static constexpr uint8_t kAfter[2][5] = {{4, 5, 7, 6, 7}, {15, 8, 10, 13, 10}};
  const int space = separated == 1 ? 1 : 0;
  const int position = signPosition >= 0 && signPosition <= 4 ? signPosition : 1;
  return precedes == 1 ? kBefore[space][position] : kAfter[space][position];
}

TFormatSettings SettingsFromLocale(locale_t locale) {
  const LocaleReader reader(locale);
  // Starting from a complete record leaves no field empty: LongDateFormat and
  // TwoDigitYearCenturyWindow are not read from the locale and keep the values of 1033.
  TFormatSettings settings = EnglishSettings();
  if (const char16_t decimal = reader.Char(RADIXCHAR)) settings.DecimalSeparator = decimal;
  settings.ThousandSeparator = reader.Char(THOUSEP);
  // With the same character for both, a number text would be ambiguous, so grouping gives way.
  // This needs the decimal separator to be settled first.
  if (settings.ThousandSeparator == settings.DecimalSeparator) settings.ThousandSeparator = 0;

  settings.CurrencyString = reader.Text(CURRENCY_SYMBOL);
  const int decimals = reader.Number(FRAC_DIGITS);
  // Counts above 18, among them the unspecified 127, fall back to 2.
  settings.CurrencyDecimals = static_cast<uint8_t>(decimals <= 18 ? decimals : 2);
  settings.CurrencyFormat = CurrencyFormatOf(reader.Number(P_CS_PRECEDES), reader.Number(P_SEP_BY_SPACE));
  settings.NegCurrFormat =
      NegCurrFormatOf(reader.Number(N_CS_PRECEDES), reader.Number(N_SEP_BY_SPACE), reader.Number(N_SIGN_POSN));

  settings.ShortDateFormat = PatternFromStrftime(reader.Text(D_FMT));
  settings.LongTimeFormat = PatternFromStrftime(reader.Text(T_FMT));
  // Derived from LongTimeFormat, and the separators below from the converted patterns, so those
  // assignments have to come first.
  settings.ShortTimeFormat = WithoutSeconds(settings.LongTimeFormat);
  settings.DateSeparator = SeparatorOf(settings.ShortDateFormat, u'/');
  settings.TimeSeparator = SeparatorOf(settings.LongTimeFormat, u':');
  settings.TimeAMString = reader.Text(AM_STR);
  settings.TimePMString = reader.Text(PM_STR);
  for (int i = 0; i < 12; ++i) {
    settings.ShortMonthNames[i] = reader.Text(ABMON_1 + i);
    settings.LongMonthNames[i] = reader.Text(MON_1 + i);
  }
  for (int i = 0; i < 7; ++i) {
    // ABDAY_1 and DAY_1 are Sunday in POSIX, which matches the Sunday-first arrays.
    settings.ShortDayNames[i] = reader.Text(ABDAY_1 + i);
    settings.LongDayNames[i] = reader.Text(DAY_1 + i);
  }
  // POSIX has no item for a list separator. A decimal comma rules out the comma, which would make
  // "1,5" read as two items.
  settings.ListSeparator = settings.DecimalSeparator == u',' ? u';' : u',';
  return settings;
}

// Also accepts variants such as "C.UTF-8"; these take the 1033 settings without loading a locale.
bool IsPlainLocale(const char* name) {
  return name != nullptr && (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
                             std::strncmp(name, "C.", 2) == 0);
}

// The locale the environment names for numbers (one name for numbers, dates and money).
const char* EnvironmentLocaleName() {
  // LC_ALL comes first because it overrides the others in POSIX. A variable set to an empty text
  // counts as unset, and the search goes on.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

}  // namespace

// On success the whole record is replaced, not merged.
bool GetLocaleFormatSettings(uint32_t localeId, TFormatSettings& settings) {
  for (const LocaleEntry& entry : kLocales) {
    if (entry.id == localeId) {
      FillFromEntry(entry, settings);
      return true;
    }
  }
  return false;
}

TFormatSettings FormatSettingsFromLocaleName(const char* localeName) {
  // The empty name is replaced before the plain-locale test, so an environment that names "C", or
  // nothing at all, also ends in the 1033 settings.
  if (localeName != nullptr && *localeName == '\0') localeName = EnvironmentLocaleName();
  if (localeName == nullptr || IsPlainLocale(localeName)) return EnglishSettings();
  // LC_CTYPE gives the code set the texts are in.
  locale_t locale = newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK | LC_TIME_MASK | LC_MONETARY_MASK, localeName, nullptr);
  if (locale == nullptr) return EnglishSettings();
  TFormatSettings settings = SettingsFromLocale(locale);
  // Must come after SettingsFromLocale, whose reader still uses the handle.
  freelocale(locale);
  return settings;
}

// Assigns the shared record without a lock, so call it while no other thread is formatting with
// FormatSettings.
void GetFormatSettings() { FormatSettings = FormatSettingsFromLocaleName(""); }

// Runs during static initialization, after the tables above. Static initializers in other source
// files have no guaranteed order relative to it.
TFormatSettings FormatSettings = FormatSettingsFromLocaleName("");
