#pragma once
// The anti-aliased drawing interface as a whole.
#include "platform/graphics/gdiplus/brush.h"
#include "platform/graphics/gdiplus/gdiplus_types.h"
#include "platform/graphics/gdiplus/graphics.h"
#include "platform/graphics/gdiplus/image.h"
#include "platform/graphics/gdiplus/image_attributes.h"
#include "platform/graphics/gdiplus/matrix.h"
#include "platform/graphics/gdiplus/path.h"
#include "platform/graphics/gdiplus/pen.h"
#include "platform/graphics/gdiplus/region.h"
#include "platform/graphics/gdiplus/startup.h"
#include "platform/graphics/gdiplus/text.h"
#include "platform/graphics/gdiplus/texture.h"
