#pragma once

#include <stdexcept>

namespace punchtally {

// Bad input: a text that does not fit its form, a date that does not exist, or
// a figure that cannot be represented. The message names the problem.
class ValueError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace punchtally
