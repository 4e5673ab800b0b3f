// A series in form data: its points as the binary "Data" block, its data
// sources by name, and the resolution of those names when loading ends.
#include <algorithm>
#include <array>
#include <cstring>

#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

namespace {

enum : uint8_t {
  kHasNotMandatory = 1,
  kHasColors = 2,
  kHasLabels = 4,
  kHasMarkPositions = 8,
};
constexpr uint8_t kLongLabel = 0xFF;

// Little-endian fields of the block.
void WriteByte(TStream& s, uint8_t v) { s.WriteBuffer(&v, 1); }
void WriteInt(TStream& s, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  const std::array<uint8_t, 4> b{static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                                 static_cast<uint8_t>(u >> 24)};
  s.WriteBuffer(b.data(), 4);
}
void WriteDouble(TStream& s, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  std::array<uint8_t, 8> b;
  for (size_t i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(bits >> (8 * i));
  s.WriteBuffer(b.data(), 8);
}
uint8_t ReadByte(TStream& s) {
  uint8_t v;
  s.ReadBuffer(&v, 1);
  return v;
}
int32_t ReadInt(TStream& s) {
  std::array<uint8_t, 4> b;
  s.ReadBuffer(b.data(), 4);
  return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}
double ReadDouble(TStream& s) {
  std::array<uint8_t, 8> b;
  s.ReadBuffer(b.data(), 8);
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) bits |= uint64_t(b[i]) << (8 * i);
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}
[[noreturn]] void RaiseReadError() { throw EReadError(Messages::SReadError); }

// A label: 0xFF, a 32-bit length and the bytes, or one length byte and the
// bytes. A negative length or one past the block's end is a damaged block.
String ReadLabel(TStream& s) {
  int32_t length = ReadByte(s);
  if (length == kLongLabel) length = ReadInt(s);
  if (length < 0 || length > s.Size() - s.Position()) RaiseReadError();
  AnsiString bytes(static_cast<size_t>(length), '\0');
  s.ReadBuffer(bytes.data(), length);
  return AnsiToString(bytes);
}
void WriteLabel(TStream& s, const String& text) {
  const AnsiString bytes = StringToAnsi(text);
  WriteByte(s, kLongLabel);
  WriteInt(s, static_cast<int32_t>(bytes.size()));
  s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void WritePoint(TStream& s, const TPoint& p) {
  WriteInt(s, p.x);
  WriteInt(s, p.y);
}
TPoint ReadPoint(TStream& s) {
  const int32_t x = ReadInt(s);
  return TPoint{x, ReadInt(s)};
}
void WritePosition(TStream& s, const TSeriesMarkPosition& p) {
  WritePoint(s, p.ArrowFrom);
  WriteByte(s, p.ArrowFix ? 1 : 0);
  WritePoint(s, p.ArrowTo);
  WriteByte(s, p.Custom ? 1 : 0);
  WriteInt(s, p.Height);
  WritePoint(s, p.LeftTop);
  WriteInt(s, p.Width);
}
std::unique_ptr<TSeriesMarkPosition> ReadPosition(TStream& s) {
  auto p = std::make_unique<TSeriesMarkPosition>();
  p->ArrowFrom = ReadPoint(s);
  p->ArrowFix = ReadByte(s) != 0;
  p->ArrowTo = ReadPoint(s);
  p->Custom = ReadByte(s) != 0;
  p->Height = ReadInt(s);
  p->LeftTop = ReadPoint(s);
  p->Width = ReadInt(s);
  return p;
}

}  // namespace

// The tests look at every point, not only the first ones: a value off the
// sequence, a colour or a label that only a later point carries would
// otherwise be left out of the block and lost on reading it back. Each test
// stops at its first find, and writing the points costs more anyway.
uint8_t TChartSeries::DataStreamFlags() const {
  uint8_t flags = 0;
  const int32_t count = Count();
  if (IUseNotMandatory && count > 0) {
    const TChartValueList& list = *FNotMandatory;
    bool sequence = true;
    for (int32_t i = 0; sequence && i < count; ++i) sequence = list.GetValue(i) == i;
    if (!sequence) flags |= kHasNotMandatory;
  }
  // A colour equal to the series colour looks like none and is left out,
  // except while points without one take palette colours: there it shows.
  for (int32_t i = 0; FColors && i < count; ++i) {
    const TColor color = StoredColor(i);
    if (color != clSeriesAuto && (color != SeriesColor() || FColorEachPoint)) {
      flags |= kHasColors;
      break;
    }
  }
  for (int32_t i = 0; i < std::min(count, FLabels.Count()); ++i)
    if (!FLabels.GetLabel(i).empty()) {
      flags |= kHasLabels;
      break;
    }
  if (FMarks->Positions().ExistCustom()) flags |= kHasMarkPositions;
  return flags;
}

void TChartSeries::WriteDataStream(TStream& Stream) {
  const uint8_t flags = DataStreamFlags();
  WriteByte(Stream, flags);
  WriteInt(Stream, Count());
  for (int32_t i = 0; i < Count(); ++i) {
    if (flags & kHasNotMandatory) WriteDouble(Stream, FNotMandatory->GetValue(i));
    WriteDouble(Stream, FMandatory->GetValue(i));
    if (flags & kHasColors) WriteInt(Stream, static_cast<int32_t>(StoredColor(i)));
    if (flags & kHasLabels) WriteLabel(Stream, FLabels.GetLabel(i));
    for (int32_t list = 2; list < FValuesList->Count(); ++list)
      WriteDouble(Stream, FValuesList->Get(list)->GetValue(i));
    if (flags & kHasMarkPositions) {
      if (!FMarks->Positions().Position(i)) FMarks->Positions().Put(i, std::make_unique<TSeriesMarkPosition>());
      WritePosition(Stream, *FMarks->Positions().Position(i));
    }
  }
}

void TChartSeries::ReadDataStream(TStream& Stream) {
  Clear();
  const uint8_t flags = ReadByte(Stream);
  const int32_t count = ReadInt(Stream);
  if (count < 0) RaiseReadError();
  const bool swap = FMandatory != FY;
  const int32_t lists = FValuesList->Count();
  InUpdateBracket([&] {
    for (int32_t i = 0; i < count; ++i) {
      double a = (flags & kHasNotMandatory) ? ReadDouble(Stream) : i;
      double b = ReadDouble(Stream);
      if (swap) std::swap(a, b);
      const TColor color = (flags & kHasColors) ? static_cast<TColor>(ReadInt(Stream)) : clSeriesAuto;
      const String label = (flags & kHasLabels) ? ReadLabel(Stream) : String();
      for (int32_t list = 2; list < lists; ++list) FValuesList->Get(list)->SetTempValue(ReadDouble(Stream));
      AddXY(a, b, label, color);
      if (flags & kHasMarkPositions) FMarks->Positions().Add(ReadPosition(Stream));
    }
  });
  ManualData = true;
}

void TChartSeries::DefineProperties(TFiler& Filer) {
  TCustomChartSeries::DefineProperties(Filer);
  Filer.DefineProperty(
      u"DataSources",
      [this](TReader& reader) {
        FTempDataSources = std::make_unique<std::vector<String>>();
        reader.ReadListBegin();
        while (!reader.EndOfList()) FTempDataSources->push_back(reader.ReadString());
        reader.ReadListEnd();
      },
      [this](TWriter& writer) {
        writer.WriteListBegin();
        for (TComponent* source : FDataSources->Items()) writer.WriteString(source->Name());
        writer.WriteListEnd();
      },
      FDataSources && FDataSources->Count() > 1);
  // Custom axes by their position among the chart's custom axes.
  auto defineAxis = [&](const String& name, TChartAxis* axis, void (TChartSeries::*set)(TChartAxis*)) {
    Filer.DefineProperty(
        name,
        [this, set](TReader& reader) {
          const int32_t index = reader.ReadInteger();
          TCustomAxisPanel* chart = ParentChart();
          if (chart && index >= 0 && index < chart->CustomAxes()->Count())
            (this->*set)(chart->CustomAxes()->Items(index));
        },
        [axis](TWriter& writer) { writer.WriteInteger(axis->Index()); }, axis && axis->IsCustom());
  };
  defineAxis(u"CustomHorizAxis", FCustomHorizAxis, &TChartSeries::SetCustomHorizAxis);
  defineAxis(u"CustomVertAxis", FCustomVertAxis, &TChartSeries::SetCustomVertAxis);
  Filer.DefineBinaryProperty(
      u"Data", [this](TStream& stream) { ReadDataStream(stream); },
      [this](TStream& stream) { WriteDataStream(stream); }, ForceSaveData || (ManualData && !DontSaveData));
}

void TChartSeries::Loaded() {
  TCustomChartSeries::Loaded();
  // The mark items of the form were kept while its data was read; from now
  // on clearing the points clears them too.
  FMarks->Items().ILoadingCustom = false;
  if (FTempDataSources) {
    if (!FTempDataSources->empty()) {
      DataSources()->Clear();
      // A name of this series or of a series it feeds is passed over: adding
      // such a source is refused, and taken from a form it would make the
      // points run round in a circle. A source named again is taken once.
      for (const String& name : *FTempDataSources) {
        TComponent* source = Owner() ? Owner()->FindComponent(name) : nullptr;
        if (source && source != this && !Feeds(source) && FDataSources->IndexOf(source) < 0) AddDataSourceEntry(source);
      }
    }
    FTempDataSources.reset();
  }
  CheckDataSource();
}
