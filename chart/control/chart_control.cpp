/*
 * Lists the properties TChart publishes, its walls, legend, titles and frame, pairing each name
 * with a getter and a setter on top of the TCustomChart table.
 */
#include "chart/control/chart_control.h"

#include "chart/settings/chart_pen.h"
#include "platform/rtl/streaming/property_table.h"

const TPropertyTable& TChart::PublishedProperties() const {
  using P = TPropertyOf<TChart>;
  using C = TChart;
  // Built on the first call and kept, so later calls return a reference to the same table.
  static const TPropertyTable table(
      TCustomChart::PublishedProperties(),
      {P::Object(u"BackWall", &C::BackWall, &C::SetBackWall),
       P::Object(u"BottomWall", &C::BottomWall, &C::SetBottomWall), P::Object(u"Foot", &C::Foot, &C::SetFoot),
       P::Object(u"Frame", &C::Frame, &C::SetFrame), P::Object(u"LeftWall", &C::LeftWall, &C::SetLeftWall),
       P::Object(u"Legend", &C::Legend, &C::SetLegend), P::Object(u"RightWall", &C::RightWall, &C::SetRightWall),
       P::Object(u"SubFoot", &C::SubFoot, &C::SetSubFoot), P::Object(u"SubTitle", &C::SubTitle, &C::SetSubTitle),
       P::Object(u"Title", &C::Title, &C::SetTitle)});
  return table;
}
