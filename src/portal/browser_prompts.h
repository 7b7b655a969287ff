// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "portal/portal_narration.h"
#include "webdriver/session.h"

namespace punchtally {

// The browser's prompts (alert, confirm, prompt, "leave this page?") as the
// tool answers them. Each one's text goes to the log in full. While a step
// that the person asked for waits for the portal's answer (the sign-in
// after its button, the report after its submission), a prompt is part of
// that answer and is accepted: the person asked for the step. Any other
// prompt is dismissed. An alert has one button, so for it both are the same.
class BrowserPrompts {
 public:
  // How long after an answered prompt the page of the step may still show
  // what it showed before the prompt counts as the portal's refusal: a
  // confirm that lets the step go on leads to a new page at once.
  static constexpr std::chrono::seconds REFUSAL_QUIET{2};

  explicit BrowserPrompts(PortalNarration narration);

  // The session's prompt handler; may run on any thread.
  webdriver::PromptAnswer answer(const std::string& text);

  // The last prompt answered since the asked step began, and when.
  struct Answered {
    std::string text;
    std::chrono::steady_clock::time_point at;
  };

  // While one lives, the prompts answer the step the person asked for.
  class AskedStep {
   public:
    explicit AskedStep(BrowserPrompts& prompts);
    ~AskedStep();
    AskedStep(const AskedStep&) = delete;
    AskedStep& operator=(const AskedStep&) = delete;

    std::optional<Answered> last_answered() const;
    // The text of the last prompt answered, once it was answered long enough
    // ago that a page which went on after it would have changed: if the
    // page did not, the prompt refused the step.
    std::optional<std::string> refusal() const;

   private:
    BrowserPrompts& prompts_;
  };

 private:
  PortalNarration narration_;
  mutable std::mutex mutex_;
  bool asked_step_ = false;
  std::optional<Answered> last_;
};

}  // namespace punchtally
