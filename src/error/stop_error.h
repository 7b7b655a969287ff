#pragma once

#include "error/error.h"

namespace punchtally {

// Work that was asked to stop before it ended, because its owner is going
// away. Nobody is left to be told, so its message only names what happened.
class StopRequestedError : public Error {
 public:
  StopRequestedError() : Error("The work was stopped before it ended.") {}
};

}  // namespace punchtally
