#pragma once
// Bitmaps, icons, cursors and raw data embedded at build time
// (vlm_embed_resources) and found by name, ignoring case.
#include <memory>
#include <span>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"

using HANDLE = void*;
using HRSRC = const struct EmbeddedResourceTag*;

// The resource of that name; nullptr when there is none. module and type are
// accepted for the familiar signature: names are unique over all types.
HRSRC FindResource(HANDLE module, const String& name, const String& type = String());
// The resource's bytes (empty for nullptr).
std::span<const uint8_t> LoadResource(HANDLE module, HRSRC resource);
uint32_t SizeofResource(HANDLE module, HRSRC resource);

// A new bitmap from a "BM" resource; nullptr when missing or unreadable.
HBITMAP LoadBitmap(HANDLE instance, const String& name);
// An icon or cursor (with its hot spot) from an .ico/.cur resource; raises
// EResNotFound when missing and EInvalidGraphic when unreadable.
std::unique_ptr<TIcon> LoadIconResource(const String& name);
