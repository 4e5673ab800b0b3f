#pragma once
// TDateTime: days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;
