/*
 * Builds descriptors that tie a property name to a getter, a setter and a default, so that several
 * edit classes can list the same property without repeating its definition.
 */
#include "platform/ui/controls/edits/edit_properties.h"

#include "platform/ui/controls/edits/custom_edit.h"

namespace {
constexpr const char16_t* kEditBorderStyleNames[] = {u"bsNone", u"bsSingle"};
}  // namespace

namespace edit_properties {

// The accessors are those of TCustomEdit, so the descriptor fits the tables of classes derived
// from it.
TPropInfo AutoSelect() {
  return TPropertyOf<TCustomEdit>::Boolean(u"AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect,
                                           {.Default = true});
}

TPropInfo BorderStyle() {
  return TPropertyOf<TCustomEdit>::Enumeration(u"BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle,
                                               kEditBorderStyleNames, {.Default = bsSingle});
}

// Zero is also what TCustomMaskEdit sets when it has no mask.
TPropInfo MaxLength() {
  return TPropertyOf<TCustomEdit>::Integer(u"MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength,
                                           {.Default = 0});
}

TPropInfo ReadOnly() {
  return TPropertyOf<TCustomEdit>::Boolean(u"ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly,
                                           {.Default = false});
}

}  // namespace edit_properties
