#pragma once
// How controls place their text: horizontally (`TAlignment`; a check box's or
// radio button's caption side is a `TLeftRight`) and vertically (`TTextLayout`).
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
using TLeftRight = TAlignment;
enum TTextLayout { tlTop, tlCenter, tlBottom };
