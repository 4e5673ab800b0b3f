#pragma once
// Running one road of a key and mouse pair, comparing what the two roads
// left behind (the state, the events and the pixels of the form), and
// checking one case of a pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/tests/relations/key_and_mouse_roads.h"

namespace control_key_and_mouse {

inline std::string Differences(const TView& keys, const TView& mouse) {
  std::string text;
  if (keys.State != mouse.State) text += "  state: " + keys.State + "  !=  " + mouse.State + "\n";
  text += relations::EventDifferences(keys.Events, mouse.Events);
  text += relations::PictureDifferences(keys.Pixels, keys.Width, keys.Height, mouse.Pixels, mouse.Width, mouse.Height);
  return text;
}

// One road of the pair on a form of its own, from the case's generator.
inline TView RunRoad(TTestDriver& driver, const TPair& pair, int32_t caseNumber, bool keys) {
  std::mt19937_64 random = relations::CaseGenerator("key and mouse " + pair.Name, caseNumber);
  TRoad road(driver);
  const TPair::TSubject subject = pair.Make(road, random);
  (keys ? subject.Keys : subject.Mouse)(road);
  return road.Take(subject.State());
}

// One case of a pair: both roads from the case's generator, compared; the key
// road must show what the pair says it does.
inline void CheckCase(TTestDriver& driver, const TPair& pair, int32_t caseNumber) {
  const TView keys = RunRoad(driver, pair, caseNumber, true);
  const TView mouse = RunRoad(driver, pair, caseNumber, false);
  std::string differences = Differences(keys, mouse);
  if (keys.State.find(pair.Shows) == std::string::npos)
    differences += "  the key road's state lacks" + pair.Shows + "\n";
  EXPECT_TRUE(differences.empty()) << relations::Reproducer("key and mouse", pair.Name, caseNumber, keys.State + "\n")
                                   << "  " << pair.Rule << "\n"
                                   << "  key road / mouse road:\n"
                                   << differences;
}

// The entries of a catalogue with two roads.
inline std::vector<size_t> TwoRoads(const std::vector<TPair>& pairs) {
  std::vector<size_t> indices;
  for (size_t i = 0; i < pairs.size(); ++i)
    if (pairs[i].Roads == TRoads::Both) indices.push_back(i);
  return indices;
}

}  // namespace control_key_and_mouse
