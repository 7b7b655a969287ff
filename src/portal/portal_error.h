#pragma once

#include "error/error.h"

namespace punchtally {

// The portal did not behave as the automation needs: a page without the
// fields it looks for, a submission that led nowhere, a page script's answer
// of the wrong shape. The message says what was seen.
class PortalError : public Error {
 public:
  using Error::Error;
};

// An operation that needs the browser ran while none is open.
class BrowserNotOpenError : public PortalError {
 public:
  BrowserNotOpenError() : PortalError("Browser is not open. Log in first.") {}
};

}  // namespace punchtally
