#pragma once
// Whether grids accept rich text dropped on them: one switch for all grids,
// off at start-up.
void SetRTFDropEnabled(bool Value);
bool RTFDropEnabled();
