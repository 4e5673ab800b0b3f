#pragma once
// `TSizeWhileTyping`: whether a cell grows in height or width while the user
// types into it.
#include "platform/rtl/persistent.h"

class TSizeWhileTyping : public TPersistent {
 public:
  const TPropertyTable& PublishedProperties() const override;
  bool Height() const { return FHeight; }
  void SetHeight(bool value) { FHeight = value; }
  bool Width() const { return FWidth; }
  void SetWidth(bool value) { FWidth = value; }

 private:
  bool FHeight = false;
  bool FWidth = false;
};
