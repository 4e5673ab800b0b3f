/*
 * Holds the lookups over the section list: parameters by key, items by position, and the weir
 * between two sections. Neighbours come from a fixed table of codes and list positions, so the
 * order in which items were added decides what an upstream lookup returns. Weirs are found through
 * their two end codes, which are read as numbers and turned back into text. The pointers handed
 * out stay owned by the list and end with its items.
 */
#include "app/model/Section.h"

#include <utility>

#include "app/model/ListError.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

namespace {
// "Displayname=Value" and a carriage return for every parameter the user can edit.
String ParameterText(const TSection& section) {
  String text;
  for (const auto& parameter : section.Datalist())
    if (parameter->FUserCanEdit) text += parameter->FDisplayname + u"=" + parameter->FValue + u"\r";
  return text;
}
}  // namespace

TSectionDataParameter::TSectionDataParameter(String aKey, String aValue, String aDisplayname)
    : FKey(std::move(aKey)), FValue(std::move(aValue)), FDisplayname(std::move(aDisplayname)) {}

// Weirs get an empty species list too, so loops over all items can use Specieslist() without a
// null check.
TSection::TSection(int32_t aSection_Type)
    : FSection_Type(aSection_Type), FSpecieslist(std::make_unique<TSpecieslist>()) {}

float TSection::Get_DataByKey(const String& aKey) const {
  for (const auto& parameter : FDatalist) {
    if (parameter->FKey != aKey) continue;
    long double value = 0;
    // The first match decides: if its text is no number the result is 0, and later parameters with
    // the same key are not tried.
    if (!TryStrToFloat(parameter->FValue, value)) return 0;
    return RoundToSingle(value);
  }
  return 0;
}

void TSectionlist::AddSection(std::unique_ptr<TSection> aSection) { FSections.push_back(std::move(aSection)); }

TSection* TSectionlist::GetSectionByIndex(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= GetSectionsCount()) RaiseListIndexError(aIndex);
  return FSections[static_cast<size_t>(aIndex)].get();
}

int32_t TSectionlist::GetSectioncount() const {
  int32_t count = 0;
  for (const auto& section : FSections)
    if (section->Section_Type() == section->Section_Type_Section()) ++count;
  return count;
}

String TSectionlist::Get_SectionDataByIndex(int32_t aIndex) const {
  if (aIndex >= GetSectionsCount()) return String();
  return ParameterText(*GetSectionByIndex(aIndex));
}

String TSectionlist::Get_ContinuumDataByIndex(int32_t aIndex) const {
  // The bound is the size of the whole list, which the number of weirs cannot exceed; an index
  // between the two runs through the loop and ends at the empty text below.
  if (aIndex >= GetSectionsCount()) return String();
  int32_t weir = 0;
  for (const auto& section : FSections) {
    if (section->Section_Type() != section->Section_Type_Continuum()) continue;
    if (weir == aIndex) return ParameterText(*section);
    ++weir;
  }
  return String();
}

// Positions count from 0. With codes 1 to 5 stored in that order, "4" gives {2, 1}, the items
// coded "3" and "2".
std::vector<int32_t> TSectionlist::UpstreamPositions(const String& aCode) {
  if (aCode == u"5") return {3};
  if (aCode == u"4") return {2, 1};
  if (aCode == u"3") return {1};
  if (aCode == u"2") return {0};
  return {};
}

std::optional<std::vector<TSection*>> TSectionlist::GetUpstreamSections(const String& aCode) const {
  const std::vector<int32_t> positions = UpstreamPositions(aCode);
  if (positions.empty()) return std::nullopt;
  std::vector<TSection*> upstream;
  // A list too short for a table position raises EListError here; no partial result is returned.
  for (const int32_t position : positions) upstream.push_back(GetSectionByIndex(position));
  return upstream;
}

std::vector<TSectionlist::TWeirEnds> TSectionlist::WeirEnds() const {
  std::vector<TWeirEnds> weirs;
  // An end stored as "03" becomes "3" and so matches section code "3"; a missing or non-numeric
  // end becomes "0".
  for (const auto& section : FSections)
    if (section->Section_Type() == section->Section_Type_Continuum())
      weirs.push_back({FloatToStr(section->Get_DataByKey(u"Section_upstream")),
                       FloatToStr(section->Get_DataByKey(u"Section_downstream")), section.get()});
  return weirs;
}

TSection* TSectionlist::FindWeir(const std::vector<TWeirEnds>& weirs, const String& aUpstreamCode,
                                 const String& aDownstreamCode) {
  TSection* found = nullptr;
  for (const TWeirEnds& weir : weirs)
    if (weir.Upstream == aUpstreamCode && weir.Downstream == aDownstreamCode) found = weir.Weir;
  return found;
}

TSection* TSectionlist::FindContinuum(const String& aUpstreamCode, const String& aDownstreamCode) const {
  return FindWeir(WeirEnds(), aUpstreamCode, aDownstreamCode);
}
