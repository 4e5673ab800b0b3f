#pragma once
// Which way a printed page stands.
enum TPrinterOrientation { poPortrait, poLandscape };
