#pragma once
// What a run's input is read from: the items in list order with their type,
// code and keyed texts, each species with its age classes, their parameters and
// whether it has its initial stocking, and the decimal separator the keyed
// texts are read with. A snapshot taken when the input was read tells later,
// without copying anything, whether the sections would still give that input.
#include <memory>
#include <vector>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

class TSection;

class TSimulationInputSource {
 public:
  TSimulationInputSource(const std::vector<std::unique_ptr<TSection>>& sections, const TFormatSettings& settings);

  bool Matches(const std::vector<std::unique_ptr<TSection>>& sections, const TFormatSettings& settings) const;

 private:
  // Everything above, one piece after the other; texts carry their length.
  String FSnapshot;
};
