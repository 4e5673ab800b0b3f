#pragma once
// What the series module sets up when the program starts and undoes at its
// end: the pixel limit of the axes and the classes that form data may name.

// Axes produce pixel positions up to 32767; the chart's element, function,
// loader, shape and axis classes join the control class' group, and the
// axis title, axis, depth axis and series marks classes are registered, and
// so are the bar, line and point series, so that form data may name them and
// a series of these types can be duplicated by its class name.
void StartSeriesUnit();
// Unregisters the classes.
void EndSeriesUnit();
