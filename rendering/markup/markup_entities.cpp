/*
 * Converts between characters and their entity names with one table that serves both directions.
 * Each function walks its input once and appends to a separate result, so text it has just
 * produced is not examined again. Whatever the table does not hold, such as a numeric entity,
 * passes through unchanged.
 */
#include "rendering/markup/markup_entities.h"

#include <array>
#include <string_view>

namespace {

struct TEntity {
  // Name includes the "&" and the final ";", so no entry can be the beginning of another and the
  // table order does not affect the result.
  char16_t Char;
  std::u16string_view Name;
};

// The markup characters first, then the 51 letters and symbols.
constexpr std::array<TEntity, 55> kEntities = {{
    {u'<', u"&lt;"},     {u'>', u"&gt;"},     {u'&', u"&amp;"},    {u'"', u"&quot;"},   {u'é', u"&eacute;"},
    {u'è', u"&egrave;"}, {u'ë', u"&euml;"},   {u'ê', u"&ecirc;"},  {u'ó', u"&oacute;"}, {u'ò', u"&ograve;"},
    {u'ö', u"&ouml;"},   {u'ô', u"&ocirc;"},  {u'í', u"&iacute;"}, {u'ì', u"&igrave;"}, {u'ï', u"&iuml;"},
    {u'î', u"&icirc;"},  {u'ú', u"&uacute;"}, {u'ù', u"&ugrave;"}, {u'ü', u"&uuml;"},   {u'û', u"&ucirc;"},
    {u'á', u"&aacute;"}, {u'à', u"&agrave;"}, {u'ä', u"&auml;"},   {u'â', u"&acirc;"},  {u'É', u"&Eacute;"},
    {u'È', u"&Egrave;"}, {u'Ë', u"&Euml;"},   {u'Ê', u"&Ecirc;"},  {u'Ó', u"&Oacute;"}, {u'Ò', u"&Ograve;"},
    {u'Ö', u"&Ouml;"},   {u'Ô', u"&Ocirc;"},  {u'Í', u"&Iacute;"}, {u'Ì', u"&Igrave;"}, {u'Ï', u"&Iuml;"},
    {u'Î', u"&Icirc;"},  {u'Ú', u"&Uacute;"}, {u'Ù', u"&Ugrave;"}, {u'Ü', u"&Uuml;"},   {u'Û', u"&Ucirc;"},
    {u'Á', u"&Aacute;"}, {u'À', u"&Agrave;"}, {u'Ä', u"&Auml;"},   {u'Â', u"&Acirc;"},  {u'ç', u"&ccedil;"},
    {u'Ç', u"&Ccedil;"}, {u'ø', u"&oslash;"}, {u'Ø', u"&Oslash;"}, {u'å', u"&aring;"},  {u'Å', u"&Aring;"},
    {u'©', u"&copy;"},   {u'®', u"&reg;"},    {u'€', u"&euro;"},   {u'«', u"&laquo;"},  {u'»', u"&raquo;"},
}};

}  // namespace

String DecodeMarkupEntities(const String& text) {
  String result;
  result.reserve(text.size());
  // Taking substr of a view copies nothing, unlike substr of the string, which would copy the rest
  // of the text for each comparison.
  const std::u16string_view view = text;
  for (size_t i = 0; i < text.size(); ++i) {
    const TEntity* found = nullptr;
    if (text[i] == u'&') {
      // The comparison is case-sensitive, as "&Eacute;" and "&eacute;" are different letters;
      // "&LT;" therefore stays as it is.
      for (const TEntity& entity : kEntities)
        if (view.substr(i).starts_with(entity.Name)) {
          found = &entity;
          break;
        }
    }
    if (found) {
      result.push_back(found->Char);
      // The loop's own increment supplies the last step: for "&lt;" at 0, i becomes 3 and the next
      // round reads position 4.
      i += found->Name.size() - 1;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

String EncodeMarkupEntities(const String& text) {
  String result;
  result.reserve(text.size());
  for (char16_t c : text) {
    const TEntity* found = nullptr;
    for (const TEntity& entity : kEntities)
      if (entity.Char == c) {
        found = &entity;
        break;
      }
    if (found) {
      // "&" is in the table too, so "&lt;" is written as "&amp;lt;" and decodes to "&lt;" again.
      result += found->Name;
    } else {
      result.push_back(c);
    }
  }
  return result;
}
