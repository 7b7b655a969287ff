// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/browser_prompts.h"

#include <utility>

namespace punchtally {

BrowserPrompts::BrowserPrompts(PortalNarration narration) : narration_(std::move(narration)) {}

webdriver::PromptAnswer BrowserPrompts::answer(const std::string& text) {
  bool accept = false;
  {
    const std::lock_guard lock(mutex_);
    // The flag is read and the prompt recorded under one lock, so a step beginning or ending on
    // another thread comes wholly before or after both. The narration runs after the lock is
    // released, so a slow sink does not hold up a step.
    accept = asked_step_;
    if (accept) last_ = Answered{text, std::chrono::steady_clock::now()};
  }
  narration_.log("The portal showed a browser prompt: \xE2\x80\x9C" + text + "\xE2\x80\x9D");
  narration_.log(accept ? "Accepted the prompt: it answers the step that was asked for." : "Dismissed the prompt.");
  return accept ? webdriver::PromptAnswer::Accept : webdriver::PromptAnswer::Dismiss;
}

BrowserPrompts::AskedStep::AskedStep(BrowserPrompts& prompts) : prompts_(prompts) {
  const std::lock_guard lock(prompts_.mutex_);
  prompts_.asked_step_ = true;
  // Without this, a prompt answered during an earlier step could count as this step's refusal.
  prompts_.last_.reset();
}

BrowserPrompts::AskedStep::~AskedStep() {
  const std::lock_guard lock(prompts_.mutex_);
  prompts_.asked_step_ = false;
}

std::optional<BrowserPrompts::Answered> BrowserPrompts::AskedStep::last_answered() const {
  const std::lock_guard lock(prompts_.mutex_);
  return prompts_.last_;
}

std::optional<std::string> BrowserPrompts::AskedStep::refusal() const {
  const std::optional<Answered> last = last_answered();
  // Each accepted prompt restarts the quiet time: one answered 1.5 seconds ago gives nothing yet,
  // one answered 2 seconds ago gives its text.
  if (!last || std::chrono::steady_clock::now() - last->at < REFUSAL_QUIET) return std::nullopt;
  return last->text;
}

}  // namespace punchtally
