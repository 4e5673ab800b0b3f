#pragma once
// Where a relation does not hold by the rules of the styled combo box, which
// the grid's combos are built on as well.
#include <string>

#include "platform/tests/relations/relations.h"

namespace relations {

// Other roads: a form stream ends in Loaded.
inline TAllowed FlatComboShowsItsLoadedColour(const std::string& className) {
  return {className, "Flat",
          "after loading a flat combo shows the colour loaded with it (the window colour unless one is loaded), "
          "not its parent's"};
}

// Window timing: before the parent there is no parent's colour to take.
inline TAllowed FlatComboTakesOnlyAPresentParentsColour(const std::string& className) {
  return {className, "Flat",
          "a combo made flat takes its parent's colour only when it has a parent; made flat before, it keeps its "
          "colour"};
}

}  // namespace relations
