// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sign_in_page.h"

#include "account_pages.h"
#include "html.h"
#include "session_notice.h"

namespace punchtally::stand_in {
namespace {

// Builds the sign-in page as one string whose markup varies by login variant, while the style, the
// script and the names of the credential fields stay the same. The variant picks the first-step
// button, the user box's id, whether the password step starts hidden and what is prefilled; the
// message adds an error above the form. The script finds its elements by id and data attribute, so
// markup and script must change together.
constexpr std::string_view STYLE = R"css(
body { font-family: sans-serif; background: #eef1f4; margin: 0; }
main { background: #fff; width: 22rem; margin: 4rem auto; padding: 1.5rem 2rem; border-radius: 6px; }
label { display: block; margin-top: 1rem; }
input { width: 100%; box-sizing: border-box; padding: .4rem; }
button { margin-top: 1rem; padding: .4rem 1.2rem; }
.error { color: #b00020; }
aside { width: 22rem; margin: 0 auto; color: #555; }
)css";

// The password step stays hidden until a first-step button reveals it, the
// way a two-step sign-in asks for the user name before the password. Enter in
// the user-name box takes the same step instead of posting half a form.
constexpr std::string_view SCRIPT = R"js(
const passwordStep = document.getElementById('passwordStep');
const revealPassword = () => { passwordStep.style.display = 'block'; };
document.querySelectorAll('[data-next-step]').forEach((button) => button.addEventListener('click', revealPassword));
document.getElementById('signin').addEventListener('submit', (event) => {
  if (passwordStep.style.display === 'none') {
    event.preventDefault();
    revealPassword();
  }
});
const tips = ['Reports refresh every night at 2 AM.', 'Labor reports cover one store at a time.'];
let tip = 0;
document.querySelectorAll('[data-next-tip]').forEach((button) => button.addEventListener('click', () => {
  tip = (tip + 1) % tips.length;
  document.getElementById('tip').textContent = tips[tip];
}));
)js";

// The buttons are of type "button", so a click only runs the script's reveal handler and posts
// nothing. HiddenNext puts an undisplayed "Next" before a visible "Continue"; both carry
// data-next-step, so only their visibility tells them apart.
std::string first_step_buttons(LoginVariant variant) {
  switch (variant) {
    case LoginVariant::Next:
    case LoginVariant::NoUserBox:
    case LoginVariant::Remembered:
      return R"(<button type="button" data-next-step>Next</button>)";
    case LoginVariant::Continue:
      return R"(<button type="button" data-next-step>Continue</button>)";
    case LoginVariant::SignInStep:
      return R"(<button type="button" data-next-step>Sign in</button>)";
    case LoginVariant::OnePage:
      return "";
    case LoginVariant::HiddenNext:
      return R"(<button type="button" data-next-step style="display:none">Next</button>)"
             R"(<button type="button" data-next-step>Continue</button>)";
  }
  // Reached only by a value outside the enumeration; without it such a value would run off the end
  // of the function, which is undefined behaviour.
  return "";
}

// Only the hidden-next variant shows the tips box: its "Next tip" button is a
// visible "Next" that does not take the sign-in step.
std::string tips_box(LoginVariant variant) {
  if (variant != LoginVariant::HiddenNext) return "";
  return R"(<aside><p id="tip">Reports refresh every night at 2 AM.</p>)"
         R"(<button type="button" data-next-tip>Next tip</button></aside>)";
}

// What a browser fills in from an earlier sign-in, in the remembered variant.
std::string remembered_value(LoginVariant variant, std::string_view value) {
  // The value goes into the attribute unescaped, so callers must pass text without quotes or
  // markup, as the two literals below are.
  if (variant != LoginVariant::Remembered) return "";
  return " value=\"" + std::string(value) + "\"";
}

}  // namespace

std::string sign_in_page(const SignInChoices& choices, SignInMessage message) {
  const LoginVariant variant = choices.variant;
  const bool one_page = variant == LoginVariant::OnePage;
  // Only the id differs in NoUserBox; the input's name stays "username", so the posted form is the
  // same in every variant.
  const std::string user_box_id = variant == LoginVariant::NoUserBox ? "userName" : "floatingInput";

  std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>";
  // A locked account keeps the ordinary title and shows only in the alert in the body.
  page += message == SignInMessage::WrongPassword ? "ROSNET Login - Invalid password" : "ROSNET Login";
  page += "</title>\n<style>";
  page += STYLE;
  page += "</style></head>\n<body>\n<main>\n<h1>ROSNET Back Office</h1>\n";
  if (message == SignInMessage::WrongPassword) {
    page += "<p class=\"error\">The user name or password is not correct.</p>\n";
  } else if (message == SignInMessage::Locked) {
    page += "<div class=\"error\" role=\"alert\">" + std::string(LOCKED_MESSAGE) + "</div>\n";
  }
  page += "<form id=\"signin\" method=\"post\" action=\"/login\">\n";
  // Leaves the input out for an empty value, so the post carries no "code" or "account" field
  // unless one was chosen.
  const auto hidden = [&page](std::string_view name, std::string_view value) {
    if (!value.empty()) {
      page += "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" + html_escape(value) + "\">\n";
    }
  };
  // Written even when the name is empty, unlike the two below, because an empty login name is
  // itself valid and parses to the default variant.
  page += "<input type=\"hidden\" name=\"login\" value=\"" + html_escape(choices.variant_name) + "\">\n";
  hidden("code", choices.code_name);
  hidden("account", choices.account_name);
  page += "<div id=\"userStep\">\n<label for=\"" + user_box_id + "\">User name</label>\n";
  page += "<input id=\"" + user_box_id + "\" name=\"username\" type=\"text\" autocomplete=\"username\"" +
          remembered_value(variant, "former.manager") + ">\n";
  page += first_step_buttons(variant);
  page += "\n</div>\n<div id=\"passwordStep\" style=\"display:";
  // Has to be an inline style: the script's submit handler reads style.display, which doesn't see
  // style sheet rules. With "none" set elsewhere, Enter in the user-name box would post the form
  // without a password. OnePage starts at "block", so its first submit goes straight through.
  page += one_page ? "block" : "none";
  page += "\">\n<label for=\"floatingPassword\">Password</label>\n";
  page += "<input id=\"floatingPassword\" name=\"password\" type=\"password\" autocomplete=\"current-password\"" +
          remembered_value(variant, "an-old-password") + ">\n";
  page += "<button type=\"submit\">Sign In</button>\n</div>\n</form>\n</main>\n";
  page += tips_box(variant);
  if (choices.notice) page += session_notice_layer();
  // The script comes after all the markup because it looks up its elements as soon as it runs; in
  // the head it would find no password step and fail.
  page += "\n<script>";
  page += SCRIPT;
  page += "</script>\n</body></html>\n";
  return page;
}

}  // namespace punchtally::stand_in
