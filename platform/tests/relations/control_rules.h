#pragma once
// Where a relation does not hold by the rules of the class library's
// controls (alignment, parent colour), for every control library's relations.
#include "platform/tests/relations/relations.h"

namespace relations {

// Alignment places shown controls only: a control hidden before its first
// alignment keeps its own bounds, one hidden later keeps the place it was
// aligned to. Shown again, either is aligned.
inline const TAllowed kHiddenControlsAreNotAligned = {
    "*", "Visible",
    "alignment places shown controls only: hidden before its first alignment a control keeps its own bounds, hidden "
    "later the place it was aligned to"};

// A control that stops taking its parent's colour before it has a parent keeps
// its own default colour; after, the parent's colour it took.
inline const TAllowed kParentColorBeforeParent = {
    "*", "ParentColor",
    "a control that stops taking its parent's colour before it has a parent keeps its own default colour, after "
    "joining the parent the colour it took"};

// A form stream leaves out a colour equal to the class's declared default
// (clWindow); a control that took its parent's colour keeps that colour when
// it is read with its parent-colour switch off and no colour of its own.
inline const TAllowed kDefaultColourLeftOut = {
    "*", "Color",
    "a form stream leaves out a colour equal to its declared default, clWindow: a control that took its parent's "
    "colour and is read with the parent-colour switch off keeps the parent's colour",
    clWindow};

// A form whose colour is none fills no background: a picture painted on it
// before shows through where its controls paint nothing, where a fresh form
// shows its empty surface.
inline const TAllowed kParentWithoutColour = {
    "*", "Parent.Color",
    "a form whose colour is none fills no background: what was drawn on it before shows through where its controls "
    "paint nothing, on a fresh form its empty surface",
    clNone};

}  // namespace relations
