#pragma once
// A workbook's drawing group and one sheet drawing for the tests of sheet
// drawings and comments: written into a workbook stream and loaded back.
#include <gtest/gtest.h>

#include <memory>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "xlsAdapter/tests/drawing/escher_test_support.h"

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { group.EnsureDwgGroup(); }

  // The records the drawing writes, measured first. The group is written
  // before, as the workbook does: that numbers the picture store.
  Bytes Save(TDrawing& aDrawing) {
    RecordSink groupSink;
    group.SaveToStream(groupSink.File());
    RecordSink sink;
    const int64_t measured = aDrawing.TotalSize();
    aDrawing.SaveToStream(sink.File());
    Bytes bytes = sink.Finish();
    EXPECT_EQ(measured, int64_t(bytes.size()));
    return bytes;
  }

  // A new drawing of the same group loaded from stream bytes (an EOF is
  // appended); Next is the id of the record after the drawing.
  std::unique_ptr<TDrawing> Load(const Bytes& records, uint16_t* Next = nullptr) {
    Bytes stream = records;
    stream.insert(stream.end(), {0x0A, 0x00, 0x00, 0x00});
    LoadStream(FBytes, BuildCompoundDocument({{u"Workbook", stream}}).Bytes);
    TOle2File file(FBytes);
    file.SelectStream(u"Workbook");
    TRecordHeader next = ReadRecordHeader(file);
    std::unique_ptr<TBaseRecord> first = LoadRecord(file, next);
    auto loaded = std::make_unique<TDrawing>(&group);
    loaded->LoadFromStream(file, next, nullptr, std::move(first));
    if (Next) *Next = next.Id;
    return loaded;
  }

  TDrawingGroup group;
  TDrawing drawing{&group};

 private:
  TMemoryStream FBytes;
};

inline TImageProperties Box(int32_t col1, int32_t row1, int32_t col2, int32_t row2, const String& name = u"") {
  TImageProperties p;
  p.Col1 = col1;
  p.Row1 = row1;
  p.Col2 = col2;
  p.Row2 = row2;
  p.FileName = name;
  return p;
}

// The shapes below the drawing's top group, the group's own record left out.
inline int32_t ShapeCount(TDrawing& d) { return d.RecordCache()->Patriarch->ContainedRecords.Count() - 1; }
