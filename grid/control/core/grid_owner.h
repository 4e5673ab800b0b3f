#pragma once
// The grid a companion control or cell editor belongs to: its owner, which
// must be a grid. Any other owner (or none) fails with the class library's
// invalid type-cast error.
class TComponent;
class TRevUvarorEvur;

TRevUvarorEvur* GridOfOwner(TComponent* AOwner);
