#pragma once
// Serial date-times the formatting tests format.
inline constexpr double April1st2012 = 41000;  // a Sunday
inline constexpr double HalfPastOnePm = 0.5625;
