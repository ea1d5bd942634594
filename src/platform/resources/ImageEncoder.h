#pragma once

#include <string>

#include "platform/render/Bitmap.h"

namespace platform {

// Turns pixels into PNG bytes; the SDL backend provides it.
class IImageEncoder {
 public:
  virtual ~IImageEncoder() = default;
  virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace platform
