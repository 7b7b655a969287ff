// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPushButton>

#include "app/input_text.h"
#include "listed_characters.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// Presses the Login and Run Export buttons with bad inputs and checks that one "Input Error"
// dialog appears, that the window is not busy and that the log keeps what it held. Export cases
// start from usable default values and override the fields they are about; fill() puts the result
// into the window before the click. The last test needs no window: it runs trimmed() on a holder
// for one character after another.
struct Inputs {
  std::string username = "demo.manager";
  std::string password = "secret";
  std::string start = "03-04-2024";
  std::string end = "03-10-2024";
  std::string output = "/tmp/punchtally-never-written.docx";
};

void fill(const WindowFields& holders, const Inputs& inputs) {
  holders.username_var.set(inputs.username);
  holders.password_var.set(inputs.password);
  holders.start_date_var.set(inputs.start);
  holders.end_date_var.set(inputs.end);
  holders.output_var.set(inputs.output);
}

struct CheckCase {
  const char* name;
  Inputs inputs;
  std::string text;  // the dialog's whole text, or a part of it when !exact
  bool exact;
};

void PrintTo(const CheckCase& check, std::ostream* out) { *out << check.name; }

std::string case_name(const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; }

class ExportChecks : public ::testing::TestWithParam<CheckCase> {};

// Every input the export checks, in field order: the first failing check
// shows "Input Error" with its message, and nothing else happens.
TEST_P(ExportChecks, StopAtTheFirstBadInputInFieldOrder) {
  const CheckCase& check = GetParam();
  WindowUnderTest window;
  window.log("earlier line");
  fill(window.inputs(), check.inputs);
  window.button("3) Run Export")->click();
  // Asserted, since dialogs[0] is read next. A size of 2 fails too: a later check must not add its
  // own message.
  ASSERT_EQ(window.dialogs.size(), 1u);
  EXPECT_EQ(window.dialogs[0].kind, DialogKind::Error);
  EXPECT_EQ(window.dialogs[0].title, "Input Error");
  if (check.exact) {
    EXPECT_EQ(window.dialogs[0].text, check.text);
  } else {
    EXPECT_NE(window.dialogs[0].text.find(check.text), std::string::npos) << window.dialogs[0].text;
  }
  EXPECT_FALSE(window.busy());
  // A line the click had posted would still be waiting in the event queue, so the queue runs
  // before the log is compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(window.log_text(), "earlier line\n");
}

// Fields a case leaves out keep the defaults of Inputs. OutputBeforeDates has two bad fields and
// expects the output's message, which pins that check before the dates; 02-29-2023 is refused
// because 2023 is no leap year.
INSTANTIATE_TEST_SUITE_P(
    InputChecks, ExportChecks,
    ::testing::Values(CheckCase{"EmptyPassword", {.password = ""}, "Password is required.", true},
                      CheckCase{"BlankPassword", {.password = "   \t"}, "Password is required.", true},
                      CheckCase{"BlankUserName", {.username = "  "}, "Username is required.", true},
                      CheckCase{"AllBadUserNameFirst", {"", "", "", "", ""}, "Username is required.", true},
                      CheckCase{"OutputBeforeDates", {.start = "x", .output = " "}, "Output path is required.", true},
                      CheckCase{"Slashes", {.start = "03/04/2024"}, "Start date", false},
                      CheckCase{"DayItsMonthLacks", {.start = "02-29-2023"}, "Start date", false},
                      CheckCase{"TrailingText", {.start = "3-4-2024x"}, "Start date", false},
                      CheckCase{"MonthThirteen", {.end = "13-01-2024"}, "End date", false},
                      CheckCase{"TwoDigitYear", {.end = "03-10-24"}, "End date", false}),
    case_name);

// Test names must be unique within the suite, and this gives just two: a third value would clash
// with one of them.
std::string password_case_name(const ::testing::TestParamInfo<const char*>& info) {
  return *info.param == '\0' ? "Empty" : "Blanks";
}

class LoginChecks : public ::testing::TestWithParam<const char*> {};

TEST_P(LoginChecks, EmptyPasswordLeavesTheLogAlone) {
  WindowUnderTest window;
  window.log("earlier line");
  window.inputs().password_var.set(GetParam());
  window.button("1) Login")->click();
  ASSERT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "Input Error", "Password is required."}}));
  EXPECT_FALSE(window.busy());
  QCoreApplication::processEvents();
  EXPECT_EQ(window.log_text(), "earlier line\n");
}

INSTANTIATE_TEST_SUITE_P(InputChecks, LoginChecks, ::testing::Values("", "    "), password_case_name);

// Each character of the Basic Multilingual Plane on both sides of a text:
// the inputs lose it exactly when the report format lists it as whitespace.
TEST(InputText, TrimsExactlyTheListedWhitespace) {
  ValueHolder<std::string> holder;
  // U+0000 is left out, and the surrogates d800 to dfff are skipped because they have no UTF-8
  // form.
  for (char32_t c = 1; c < 0x10000; ++c) {
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const std::string around = testing::utf8(c);
    // For a blank the text is two blanks, a, blank, b, blank: the pair in front catches a trim
    // that stops after one, and the inner one must stay, giving "a b".
    holder.store(std::string(around).append(around).append("a").append(around).append("b").append(around));
    const std::string expected = testing::listed_whitespace(c) ? ("a" + around).append("b") : holder.get();
    ASSERT_EQ(trimmed(holder), expected) << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace punchtally::app_test
