/*
 * Flattens the sections and the decimal separator into one string of 16-bit units and later tells
 * whether they still flatten to the same string. One walker fixes the order of the pieces for both
 * uses. The constructor runs it into a writer that fills FSnapshot, while Matches runs it into a
 * matcher that compares each piece in place.
 */
#include "app/model/SimulationInputSource.h"

#include <bit>
#include <cstdint>

#include "app/model/Section.h"

namespace {

// Hands every piece of the source, in order, to `sink.Put(units, count)`.
template <class Sink>
class TSourceWalker {
 public:
  explicit TSourceWalker(Sink& sink) : FSink(sink) {}

  void Walk(const std::vector<std::unique_ptr<TSection>>& sections, const TFormatSettings& settings) {
    Number(settings.DecimalSeparator);
    Number(sections.size());
    for (const auto& section : sections) {
      Number(static_cast<uint32_t>(section->Section_Type()));
      Text(section->Section_Code());
      Number(section->Datalist().size());
      for (const auto& parameter : section->Datalist()) {
        Text(parameter->FKey);
        Text(parameter->FValue);
      }
      const auto& species = section->Specieslist()->Species();
      Number(species.size());
      for (const auto& one : species) {
        // The run writes its years into this very species.
        Number(reinterpret_cast<uintptr_t>(one.get()));
        Number(static_cast<uint32_t>(one->Species_MaxAge()));
        Number(static_cast<uint32_t>(one->Species_MinAgeReproduction()));
        // Only emptiness counts, so years added to a stocked species leave the snapshot matching.
        Number(one->ResultList().empty() ? 1 : 0);
        Number(one->YearList().size());
        for (const auto& row : one->YearList()) {
          // Bit patterns are compared, not values: 0.0 and -0.0 differ, while an unchanged NaN
          // matches.
          Number(std::bit_cast<uint32_t>(row->SurvivalRate()));
          Number(std::bit_cast<uint32_t>(row->Reproduction()));
          Number(std::bit_cast<uint32_t>(row->Weight()));
        }
      }
    }
  }

 private:
  void Number(uint64_t value) {
    // Lowest 16 bits first, always four units: 0x12345 becomes 0x2345, 0x1, 0, 0.
    const char16_t units[4] = {static_cast<char16_t>(value), static_cast<char16_t>(value >> 16),
                               static_cast<char16_t>(value >> 32), static_cast<char16_t>(value >> 48)};
    FSink.Put(units, 4);
  }
  void Text(const String& text) {
    // The length in front keeps "ab", "c" distinct from "a", "bc".
    Number(text.size());
    FSink.Put(text.data(), text.size());
  }

  Sink& FSink;
};

struct TSnapshotWriter {
  String& Snapshot;
  void Put(const char16_t* units, size_t count) { Snapshot.append(units, count); }
};

struct TSnapshotMatcher {
  const String& Snapshot;
  size_t Position = 0;
  bool Same = true;
  void Put(const char16_t* units, size_t count) {
    // After the first mismatch Same stays false and further compares are skipped. The bounds test
    // must come first, since compare throws when Position lies beyond the end.
    Same = Same && Position + count <= Snapshot.size() && Snapshot.compare(Position, count, units, count) == 0;
    Position += count;
  }
};

}  // namespace

TSimulationInputSource::TSimulationInputSource(const std::vector<std::unique_ptr<TSection>>& sections,
                                               const TFormatSettings& settings) {
  TSnapshotWriter writer{FSnapshot};
  TSourceWalker(writer).Walk(sections, settings);
}

bool TSimulationInputSource::Matches(const std::vector<std::unique_ptr<TSection>>& sections,
                                     const TFormatSettings& settings) const {
  TSnapshotMatcher matcher{FSnapshot};
  TSourceWalker(matcher).Walk(sections, settings);
  return matcher.Same && matcher.Position == FSnapshot.size();
}
