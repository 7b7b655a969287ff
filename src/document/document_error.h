#pragma once

#include "error/error.h"

namespace punchtally {

// The document could not be built or saved. The message names the path or the
// step and the system's cause.
class DocumentError : public Error {
 public:
  using Error::Error;
};

}  // namespace punchtally
