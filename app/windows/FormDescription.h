#pragma once
// The program's windows take their controls, captions, sizes, colours and
// first values from form descriptions embedded in the program (in the text
// form, see platform/rtl/streaming/text_form.h), read into each window when
// it is created; the window's code keeps its event handlers.
#include <cassert>

#include "platform/rtl/component.h"

// Reads the description embedded under aResourceName into aWindow: the
// window's own properties and every control and component on it, owned by
// the window.
void ReadFormDescription(TComponent& aWindow, const String& aResourceName);

// The component the description placed on aWindow under aName, as the field
// of the window's class that names it.
template <class T>
T* DescribedComponent(const TComponent& aWindow, const String& aName) {
  T* component = dynamic_cast<T*>(aWindow.FindComponent(aName));
  assert(component && "the window's description places every component its class names");
  return component;
}
