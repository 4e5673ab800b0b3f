#pragma once
// The smoothing function's place in the function gallery: "Smoothing" on the
// page "Standard", one gallery series.

void RegisterSmoothingFunction();
void UnregisterSmoothingFunction();
