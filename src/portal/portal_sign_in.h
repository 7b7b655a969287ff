// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <mutex>
#include <stop_token>
#include <string>

#include "portal/browser_session.h"
#include "portal/portal_narration.h"
#include "portal/sign_in_answer.h"

namespace punchtally {

// Signs in to the portal in the browser session, launching the browser when
// none is open, and waits for a person to type a verification code, or to
// answer what else the portal asks (a new password, terms to accept), when
// it asks for one. A sign-in page that answers with a message of its own is
// a refused sign-in, in the portal's words.
class PortalSignIn {
 public:
  // code_entry is how long a person has to type a code; page_load_limit,
  // the limit after which the portal counts as not answering. A stop
  // requested through stop ends the code wait as the window's stop.
  PortalSignIn(BrowserSession& browser, PortalNarration narration, std::string rosnet_url,
               std::chrono::seconds page_load_limit, std::chrono::seconds code_entry, std::stop_token stop);

  void login(const std::string& username, const std::string& password, BrowserMode mode = BrowserMode::Windowed);
  // Ends the sign-in's wait for a verification code, if one runs, with
  // CodeWaitEndedError: "Close Browser" during that wait. Any thread.
  void end_code_wait();

 private:
  // Once the password is sent: waits until the portal has signed in, through
  // a verification step if it asks for one, and gives the page then shown.
  // `asked` hears the prompts answered since the sign-in was sent;
  // message_before is what the sign-in page said before the password was
  // sent.
  SignInAnswer wait_until_signed_in(const BrowserSession::State& current, const BrowserPrompts::AskedStep& asked,
                                    const std::string& message_before);
  void wait_for_verification_code(const BrowserSession::State& current, const std::stop_token& stop);
  // The portal asks for something else (a new password, terms to accept):
  // a person answers it in the browser window; headless, none can.
  void wait_for_person_to_answer(const BrowserSession::State& current, const std::string& asks,
                                 const std::stop_token& stop);

  BrowserSession& browser_;
  PortalNarration narration_;
  std::string rosnet_url_;
  std::chrono::seconds page_load_limit_;
  std::chrono::seconds code_entry_;
  std::stop_token stop_;
  // The stop of the running sign-in's wait for a code; end_code_wait
  // requests it.
  std::mutex code_wait_mutex_;
  std::stop_source code_wait_{std::nostopstate};
};

}  // namespace punchtally
