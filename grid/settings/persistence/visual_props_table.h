#pragma once
// The keys of the visual properties file, in the order they are written, each
// with the way its value is taken from the grid and given back to it.
#include <functional>
#include <vector>

#include "platform/rtl/strings.h"

class TRevUvarorEvur;

struct TVisualProp {
  String Key;
  std::function<String(TRevUvarorEvur&)> Get;
  // Applies the value found for the key (empty when the file has none).
  std::function<void(TRevUvarorEvur&, const String&)> Set;
};

const std::vector<TVisualProp>& VisualPropsTable();

// The table in the order values are applied: the look first (it sets
// colours of its own), the grid line colours before the grouping keys, the
// rest as written.
std::vector<const TVisualProp*> VisualPropsApplyOrder();
