// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_step_page.h"

#include "html.h"

namespace punchtally::stand_in {
namespace {

constexpr std::string_view STYLE = R"css(
body { font-family: sans-serif; background: #eef1f4; margin: 0; }
main { background: #fff; width: 24rem; margin: 4rem auto; padding: 1.5rem 2rem; border-radius: 6px; }
th { text-align: left; font-weight: normal; padding-right: 1rem; }
input { padding: .4rem; letter-spacing: .2rem; }
button { margin-top: 1rem; padding: .4rem 1.2rem; }
.error { color: #b00020; }
)css";

// Only the label variant's title keeps the sign-in marker: a tool that
// waits for the title alone takes the others for a finished sign-in.
std::string_view title(CodeVariant variant) {
  switch (variant) {
    case CodeVariant::Label:
      return "ROSNET Login - Security check";
    case CodeVariant::Placeholder:
      return "Two-step sign-in";
    case CodeVariant::Nearby:
      return "Confirm it is you";
    case CodeVariant::None:
    case CodeVariant::OneTimeCode:
      break;
  }
  return "Verify your identity";
}

// The box sits in a span in a div in a cell, as on the criteria page, so
// that the row heading is never text beside it: each variant's one means is
// all there is to go by.
std::string code_row(CodeVariant variant) {
  std::string heading;
  std::string cell_text;
  std::string attributes = R"( id="otp" name="otp" type="text" inputmode="numeric" maxlength="6")";
  switch (variant) {
    case CodeVariant::OneTimeCode:
      heading = "Code";
      attributes += R"( autocomplete="one-time-code")";
      break;
    case CodeVariant::Label:
      heading = R"(<label for="otp">Security code</label>)";
      break;
    case CodeVariant::Placeholder:
      attributes += R"( placeholder="One-time code")";
      break;
    case CodeVariant::Nearby:
      cell_text = "Type the authentication code from your app ";
      break;
    case CodeVariant::None:
      break;
  }
  return "<table><tr><th>" + heading + "</th><td>" + cell_text + "<div class=\"field\"><span><input" + attributes +
         "></span></div></td></tr></table>\n";
}

}  // namespace

std::string code_step_page(CodeVariant variant, std::string_view variant_name, bool wrong_code) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>";
  page += title(variant);
  page += "</title>\n<style>";
  page += STYLE;
  page += "</style></head>\n<body>\n<main>\n<h1>One more step</h1>\n";
  page += "<p>We sent a six-digit number to the phone on file for this account.</p>\n";
  if (wrong_code) page += "<p class=\"error\">That number is not right. Try again.</p>\n";
  page += "<form id=\"verify\" method=\"post\" action=\"/verify\">\n";
  page += "<input type=\"hidden\" name=\"code\" value=\"" + html_escape(variant_name) + "\">\n";
  page += code_row(variant);
  page += "<button type=\"submit\">Verify</button>\n</form>\n</main>\n</body></html>\n";
  return page;
}

}  // namespace punchtally::stand_in
