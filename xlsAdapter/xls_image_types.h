#pragma once
// The type of a picture as it crosses the engine's interface.

enum TXlsImgTypes { xli_Emf, xli_Wmf, xli_Jpeg, xli_Png, xli_Bmp, xli_Unknown };
