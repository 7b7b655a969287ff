// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "error/error.h"
#include "portal/window_captions.h"

namespace punchtally {

// The portal did not behave as the automation needs: a page without the
// fields it looks for, a submission that led nowhere, a page script's answer
// of the wrong shape. The message says what was seen.
class PortalError : public Error {
 public:
  using Error::Error;
};

// The portal did not sign in: it answered with a message on its sign-in page
// (a password refused, an account locked), or still showed its sign-in page
// long after the credentials were sent, as it answers a wrong user name or
// password.
class SignInRefusedError : public PortalError {
 public:
  using PortalError::PortalError;
};

// The portal asks for a verification code after the password and none was
// typed: the browser runs headless, or the wait for the person ran out.
class VerificationCodeError : public PortalError {
 public:
  using PortalError::PortalError;
};

// The portal asks for something else than a code after the password (a new
// password, terms to accept) and it was not answered: the browser runs
// headless, or the wait for the person ran out.
class PortalAsksError : public PortalError {
 public:
  using PortalError::PortalError;
};

// A wait of the sign-in for the person (a verification code, an answer to
// the portal) was ended on purpose ("Close Browser").
class CodeWaitEndedError : public PortalError {
 public:
  CodeWaitEndedError() : PortalError("Stopped waiting for the verification code.") {}
  explicit CodeWaitEndedError(const std::string& message) : PortalError(message) {}
};

// The portal showed its sign-in page where a report page was asked for: it
// ended the session, as portals do after some idle minutes.
class SignedOutError : public PortalError {
 public:
  explicit SignedOutError(const WindowCaptions& captions)
      : PortalError("The ROSNET portal has signed you out. Press \"" + captions.login +
                    "\" to sign in again, then run the export.") {}
};

// A portal page did not load within the session's page-load limit.
class PortalNotAnsweringError : public PortalError {
 public:
  using PortalError::PortalError;
};

// The browser went between two commands: the person closed its window, or
// it crashed. The driver's words are the nested cause, for the log.
class BrowserGoneError : public PortalError {
 public:
  explicit BrowserGoneError(const WindowCaptions& captions)
      : PortalError("The browser window was closed. Press \"" + captions.login + "\" to open it and sign in again.") {}
};

// The portal answered the step with a prompt and nothing else: its words,
// and what to do.
class PortalSaidError : public PortalError {
 public:
  PortalSaidError(const std::string& said, const std::string& what_to_do)
      : PortalError("The portal said: \xE2\x80\x9C" + said + "\xE2\x80\x9D " + what_to_do) {}
};

// An operation that needs the browser ran while none is open.
class BrowserNotOpenError : public PortalError {
 public:
  BrowserNotOpenError() : PortalError("Browser is not open. Log in first.") {}
};

}  // namespace punchtally
