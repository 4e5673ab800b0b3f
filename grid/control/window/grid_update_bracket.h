#pragma once
// An update bracket that closes however its scope is left, also when an
// exception passes.
template <typename Grid>
class TUpdateBracket {
 public:
  explicit TUpdateBracket(Grid& grid) : FGrid(grid) { FGrid.BeginUpdate(); }
  ~TUpdateBracket() { FGrid.EndUpdate(); }
  TUpdateBracket(const TUpdateBracket&) = delete;
  TUpdateBracket& operator=(const TUpdateBracket&) = delete;

 private:
  Grid& FGrid;
};
