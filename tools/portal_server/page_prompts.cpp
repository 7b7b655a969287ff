// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_prompts.h"

#include <array>
#include <utility>

namespace punchtally::stand_in {
namespace {

// Guards every way the criteria page runs its report (the form's
// submission, a run button, Enter in the end field outside a form) with a
// check of its own, run before the page's own listeners.
constexpr std::string_view RUN_GUARD = R"js(
(() => {
  const startField = document.getElementById('f1');
  const endField = document.getElementById('f2');
  const day = (text) => {
    let m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
    if (m) return Date.UTC(+m[1], m[2] - 1, +m[3]);
    m = /^(\d{1,2})[-\/](\d{1,2})[-\/](\d{4})$/.exec(text);
    return m ? Date.UTC(+m[3], m[1] - 1, +m[2]) : NaN;
  };
  const guard = (event) => {
    if (mayRun(startField, endField, day)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  };
  document.addEventListener('submit', guard, true);
  document.addEventListener('click', (event) => {
    if (event.target.closest && event.target.closest('[data-run]')) guard(event);
  }, true);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target === endField && !endField.form) guard(event);
  }, true);
})();
)js";

// Counts both end days: January 1 to January 31 is 30 days apart plus 1, so 31 and allowed, while
// February 1 gives 32. A date that day cannot read makes the count NaN, which is not above 31, so
// the run goes ahead.
constexpr std::string_view RANGE_CHECK = R"js(
function mayRun(startField, endField, day) {
  const days = (day(endField.value) - day(startField.value)) / 86400000 + 1;
  if (days > 31) {
    alert('The date range cannot be longer than 31 days. Please choose a shorter range.');
    return false;
  }
  return true;
}
)js";

// Ignores the arguments RUN_GUARD passes. The latest answer stays on window, where a script
// outside the page can read it.
constexpr std::string_view CONFIRM_RUN = R"js(
function mayRun() {
  window.__runConfirmed = confirm('Running this report can take a minute. Continue?');
  return window.__runConfirmed;
}
)js";

// Only typing sets edited, since a value assigned by script fires no input event. It is not reset,
// so restoring the old date still prompts. Browsers show their own wording in place of this text.
constexpr std::string_view LEAVE = R"js(
(() => {
  let edited = false;
  for (const id of ['f1', 'f2']) {
    const field = document.getElementById(id);
    if (field) field.addEventListener('input', () => { edited = true; });
  }
  window.addEventListener('beforeunload', (event) => {
    if (!edited) return;
    event.preventDefault();
    event.returnValue = 'You have unsaved changes. Leave this page?';
  });
})();
)js";

// The change event comes when the field's new value is committed, not at each keystroke. The
// answer is only recorded on window and holds nothing back.
constexpr std::string_view REMEMBER_RANGE = R"js(
(() => {
  const endField = document.getElementById('f2');
  if (endField) endField.addEventListener('change', () => {
    window.__rangeRemembered = confirm('Remember this date range for next time?');
  });
})();
)js";

// The capturing listener on document runs before those on the form itself, so a dismissed confirm
// keeps them from seeing the submission.
constexpr std::string_view CONFIRM_SIGN_IN = R"js(
document.addEventListener('submit', (event) => {
  if (confirm('This computer is not known to the portal. Sign in anyway?')) return;
  event.preventDefault();
  event.stopImmediatePropagation();
}, true);
)js";

// Unlike the confirm, this stops each submission once the alert is closed.
constexpr std::string_view CLOSED_SIGN_IN = R"js(
document.addEventListener('submit', (event) => {
  alert('Sign-in is closed for maintenance until 6 AM.');
  event.preventDefault();
  event.stopImmediatePropagation();
}, true);
)js";

// Runs while the page is being parsed, and the alert blocks the page's scripts until it is closed.
constexpr std::string_view EXPIRY = R"js(
alert('Your password expires in 3 days. Change it under My Account before then.');
)js";

}  // namespace

// Names match exactly, case included. A missing query parameter arrives as an empty name and gives
// None, while an unknown name gives nothing, which PortalSite answers with status 400.
std::optional<PromptVariant> parse_prompt_variant(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, PromptVariant>, 8> NAMES{{
      {"", PromptVariant::None},
      {"range-check", PromptVariant::RangeCheck},
      {"confirm-run", PromptVariant::ConfirmRun},
      {"leave", PromptVariant::Leave},
      {"remember-range", PromptVariant::RememberRange},
      {"confirm-sign-in", PromptVariant::ConfirmSignIn},
      {"closed-sign-in", PromptVariant::ClosedSignIn},
      {"expiry", PromptVariant::Expiry},
  }};
  for (const auto& [known, variant] : NAMES) {
    if (known == name) return variant;
  }
  return std::nullopt;
}

// RUN_GUARD calls mayRun, so it goes out only together with one of the two scripts that define it.
// Variants for other pages fall through to the empty script.
std::string criteria_prompt_script(PromptVariant variant) {
  switch (variant) {
    case PromptVariant::RangeCheck:
      return std::string(RANGE_CHECK) + std::string(RUN_GUARD);
    case PromptVariant::ConfirmRun:
      return std::string(CONFIRM_RUN) + std::string(RUN_GUARD);
    case PromptVariant::Leave:
      return std::string(LEAVE);
    case PromptVariant::RememberRange:
      return std::string(REMEMBER_RANGE);
    case PromptVariant::None:
    case PromptVariant::ConfirmSignIn:
    case PromptVariant::ClosedSignIn:
    case PromptVariant::Expiry:
      break;
  }
  return "";
}

std::string sign_in_prompt_script(PromptVariant variant) {
  if (variant == PromptVariant::ConfirmSignIn) return std::string(CONFIRM_SIGN_IN);
  if (variant == PromptVariant::ClosedSignIn) return std::string(CLOSED_SIGN_IN);
  return "";
}

std::string home_prompt_script(PromptVariant variant) {
  return variant == PromptVariant::Expiry ? std::string(EXPIRY) : std::string();
}

// An empty script leaves the page untouched, so callers need not check the variant first. The
// script goes in verbatim and must not contain a closing script tag.
std::string with_script(std::string page, const std::string& script) {
  if (script.empty()) return page;
  // The last closing tag counts, so the same text earlier in the page, say inside a script, does
  // not attract the insertion.
  const std::size_t end = page.rfind("</body>");
  if (end == std::string::npos) return page;
  page.insert(end, "<script>" + script + "</script>\n");
  return page;
}

}  // namespace punchtally::stand_in
