#pragma once
// What the chart module sets up when the program starts and undoes at its
// end: the random generator, the three type registries and the palette names.

// Seeds the random generator, makes the series-type, tool-type and
// animation-type registries and fills the palette names.
void StartChartUnit();
// Frees the palette names, then the registries (series types with their
// entries, tool types, animation types).
void EndChartUnit();
