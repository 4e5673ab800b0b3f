#pragma once
// Which scroll bars a memo or grid shows.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
