#pragma once
// The whole object layer over the anti-aliased drawing interface.
#include "rendering/gdiplus/gdip_base.h"
#include "rendering/gdiplus/gdip_brushes.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_image.h"
#include "rendering/gdiplus/gdip_image_attributes.h"
#include "rendering/gdiplus/gdip_matrix.h"
#include "rendering/gdiplus/gdip_path.h"
#include "rendering/gdiplus/gdip_pen.h"
#include "rendering/gdiplus/gdip_round_rect.h"
#include "rendering/gdiplus/gdip_text.h"
