#pragma once

#include "error/error.h"

namespace punchtally {

// Bad input: a text that does not fit its form, a date that does not exist, or
// a figure that cannot be represented. The message names the problem.
class ValueError : public Error {
 public:
  using Error::Error;
};

}  // namespace punchtally
