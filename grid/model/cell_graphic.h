#pragma once
// `TCellGraphic`: what a cell shows besides its text (check box, picture and
// the other cell objects). The grid owns these records and frees them itself;
// the cell-property freeing loops leave them alone. Its fields come with the
// cell objects.
#include "platform/rtl/object.h"

class TCellGraphic : public TObject {};
