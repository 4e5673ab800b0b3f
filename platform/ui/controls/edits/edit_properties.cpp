#include "platform/ui/controls/edits/edit_properties.h"

#include "platform/ui/controls/edits/custom_edit.h"

namespace {
using E = TCustomEdit;
using P = TPropertyOf<TCustomEdit>;
constexpr const char16_t* kBorderStyleNames[] = {u"bsNone", u"bsSingle"};
}  // namespace

namespace edit_properties {

TPropInfo AutoSelect() { return P::Boolean(u"AutoSelect", &E::AutoSelect, &E::SetAutoSelect, {.Default = true}); }

TPropInfo BorderStyle() {
  return P::Enumeration(u"BorderStyle", &E::BorderStyle, &E::SetBorderStyle, kBorderStyleNames, {.Default = bsSingle});
}

TPropInfo Ctl3D() { return P::Boolean(u"Ctl3D", &E::Ctl3D, &E::SetCtl3D, {.Default = true}); }

TPropInfo MaxLength() { return P::Integer(u"MaxLength", &E::MaxLength, &E::SetMaxLength, {.Default = 0}); }

TPropInfo ReadOnly() { return P::Boolean(u"ReadOnly", &E::ReadOnly, &E::SetReadOnly, {.Default = false}); }

}  // namespace edit_properties
