/*
 * Holds the settings for group header and summary rows as plain values. The setters store what
 * they get without a check, an event or a repaint, so code that draws or groups has to read the
 * values when it needs them. No setting changes another, and any combination can be stored. Assign
 * copies a chosen part of them, while the property table exposes each one by name.
 */
#pragma once
// `TGrouping`: the look of group header and summary rows and what grouping
// does besides (merging, counts, selecting and checking whole groups).
#include <cstdint>

#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

class TGrouping : public TPersistent {
 public:
  // From another TGrouping: everything but Summary and the widths and
  // colours of the header and summary lines. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool MergeHeader() const { return FMergeHeader; }
  void SetMergeHeader(bool value) { FMergeHeader = value; }
  bool MergeSummary() const { return FMergeSummary; }
  void SetMergeSummary(bool value) { FMergeSummary = value; }
  TColor HeaderColor() const { return FHeaderColor; }
  void SetHeaderColor(TColor value) { FHeaderColor = value; }
  TColor SummaryColor() const { return FSummaryColor; }
  void SetSummaryColor(TColor value) { FSummaryColor = value; }
  TColor HeaderColorTo() const { return FHeaderColorTo; }
  void SetHeaderColorTo(TColor value) { FHeaderColorTo = value; }
  TColor HeaderTextColor() const { return FHeaderTextColor; }
  void SetHeaderTextColor(TColor value) { FHeaderTextColor = value; }
  bool Summary() const { return FSummary; }
  void SetSummary(bool value) { FSummary = value; }
  TColor SummaryTextColor() const { return FSummaryTextColor; }
  void SetSummaryTextColor(TColor value) { FSummaryTextColor = value; }
  TColor SummaryColorTo() const { return FSummaryColorTo; }
  void SetSummaryColorTo(TColor value) { FSummaryColorTo = value; }
  bool HeaderUnderline() const { return FHeaderUnderline; }
  void SetHeaderUnderline(bool value) { FHeaderUnderline = value; }
  bool SummaryLine() const { return FSummaryLine; }
  void SetSummaryLine(bool value) { FSummaryLine = value; }
  // Any number is stored as given, zero and negative ones included; code that draws the line has
  // to cope with them.
  int32_t SummaryLineWidth() const { return FSummaryLineWidth; }
  void SetSummaryLineWidth(int32_t value) { FSummaryLineWidth = value; }
  int32_t HeaderLineWidth() const { return FHeaderLineWidth; }
  void SetHeaderLineWidth(int32_t value) { FHeaderLineWidth = value; }
  TColor SummaryLineColor() const { return FSummaryLineColor; }
  void SetSummaryLineColor(TColor value) { FSummaryLineColor = value; }
  TColor HeaderLineColor() const { return FHeaderLineColor; }
  void SetHeaderLineColor(TColor value) { FHeaderLineColor = value; }
  bool ShowGroupCount() const { return FShowGroupCount; }
  void SetShowGroupCount(bool value) { FShowGroupCount = value; }
  // Refers to the field itself, so the text seen through the reference changes with the next
  // SetGroupCountFormat; copy it to keep the old one.
  const String& GroupCountFormat() const { return FGroupCountFormat; }
  void SetGroupCountFormat(const String& value) { FGroupCountFormat = value; }
  bool AutoSelectGroup() const { return FAutoSelectGroup; }
  void SetAutoSelectGroup(bool value) { FAutoSelectGroup = value; }
  bool AutoCheckGroup() const { return FAutoCheckGroup; }
  void SetAutoCheckGroup(bool value) { FAutoCheckGroup = value; }

 private:
  // These start values appear again as defaults in the property table of the .cpp file and have to
  // agree with it.
  bool FMergeHeader = false;
  bool FMergeSummary = false;
  // Header and summary colours start as clNone; only the two line colours below start with a real
  // colour, clBlue.
  TColor FHeaderColor = clNone;
  TColor FSummaryColor = clNone;
  TColor FHeaderColorTo = clNone;
  TColor FHeaderTextColor = clNone;
  bool FSummary = false;
  TColor FSummaryTextColor = clNone;
  TColor FSummaryColorTo = clNone;
  bool FHeaderUnderline = false;
  bool FSummaryLine = false;
  int32_t FSummaryLineWidth = 2;
  int32_t FHeaderLineWidth = 2;
  TColor FSummaryLineColor = clBlue;
  TColor FHeaderLineColor = clBlue;
  bool FShowGroupCount = false;
  // Starts empty and has no default in the property table. ShowGroupCount can be on while this is
  // still empty, since neither setter looks at the other value.
  String FGroupCountFormat;
  bool FAutoSelectGroup = false;
  bool FAutoCheckGroup = false;
};
