#pragma once
// The shapes a sheet drawing makes itself: the empty drawing's patriarch and
// the pictures, comment boxes and autofilter buttons added to it, each a
// shape container with its shape atom, property table, anchor and client
// atoms.
#include <cstdint>
#include <memory>
#include <vector>

#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/interface/xls_image_types.h"

class TDrawingGroup;

// A 1×1 pixel, 1-bit bitmap (no file header; white and black palette) that
// stands in for a picture without bytes.
const std::vector<uint8_t>& EmptyPictureData();

// A drawing container with its drawing atom (a new drawing id and cluster of
// the group) and a patriarch whose first shape is the group's own shape.
std::unique_ptr<TEscherContainerRecord> CreateBasicDrawing(TDrawingGroup& DrawingGroup, TEscherDwgCache& Cache);

// New shape containers, children of the cache's patriarch but not yet in it.
std::unique_ptr<TEscherSpContainerRecord> NewPictureShape(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                                          const TImageProperties& Properties,
                                                          TRazAnchorType Anchor, TDrawingGroup& DrawingGroup,
                                                          TEscherDwgCache& Cache, const TSheetMetrics* sSheet);
// Returns the shape; ClientData is its client data atom.
std::unique_ptr<TEscherSpContainerRecord> NewCommentShape(const TImageProperties& Properties,
                                                          TDrawingGroup& DrawingGroup, TEscherDwgCache& Cache,
                                                          const TSheetMetrics* sSheet,
                                                          TEscherClientDataRecord*& ClientData);
std::unique_ptr<TEscherSpContainerRecord> NewAutoFilterShape(int32_t Row, int32_t Col, TDrawingGroup& DrawingGroup,
                                                             TEscherDwgCache& Cache, const TSheetMetrics* sSheet);
