// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "error/value_error.h"
#include "export/export_checks.h"

namespace punchtally {
namespace {

// Checks which message check_export_inputs raises, running each case under both settings of
// EndBeforeStart. message_of turns the exception into text, so passing and failing inputs are
// compared in the same way. The two expected texts of a case differ only where the end date lies
// before the start date.
struct CheckCase {
  const char* name;
  ExportInputs inputs;
  std::string allowed;  // the message with EndBeforeStart::Allowed; empty when the inputs pass
  std::string refused;  // the message with EndBeforeStart::Refused
};

void PrintTo(const CheckCase& check, std::ostream* out) { *out << check.name; }

// Gives the text of the ValueError, or an empty string when the check returns normally. An
// exception of another type is not caught here and fails the test.
std::string message_of(const ExportInputs& inputs, EndBeforeStart end_before_start) {
  try {
    check_export_inputs(inputs, end_before_start);
  } catch (const ValueError& error) {
    return error.what();
  }
  return {};
}

class ExportChecks : public ::testing::TestWithParam<CheckCase> {};

// One set of checks for both fronts; they part only on a range that runs
// backwards.
TEST_P(ExportChecks, GiveTheFirstFailureInOrder) {
  const CheckCase& check = GetParam();
  EXPECT_EQ(message_of(check.inputs, EndBeforeStart::Allowed), check.allowed);
  EXPECT_EQ(message_of(check.inputs, EndBeforeStart::Refused), check.refused);
}

// Used by a case whose end date is malformed too, which shows that the start date is reported
// first.
const std::string BAD_START = "Start date must be MM-DD-YYYY: \"3/4/2024\"";

// OutputFirst has two bad dates as well, yet only the missing output is reported.
// BackwardsAcrossAYear needs a comparison of dates: as text, 12-31-2024 would sort after
// 01-01-2025.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ExportChecks,
    ::testing::Values(CheckCase{"Fine", {"03-04-2024", "03-10-2024", true}, "", ""},
                      CheckCase{"OneDay", {"03-04-2024", "03-04-2024", true}, "", ""},
                      CheckCase{
                          "OutputFirst", {"x", "y", false}, "Output path is required.", "Output path is required."},
                      CheckCase{"StartBeforeEnd", {"3/4/2024", "x", true}, BAD_START, BAD_START},
                      CheckCase{"EndBeforeStart",
                                {"03-10-2024", "03-09-2024", true},
                                "",
                                "End date 03-09-2024 is before start date 03-10-2024"},
                      CheckCase{"BackwardsAcrossAYear",
                                {"01-01-2025", "12-31-2024", true},
                                "",
                                "End date 12-31-2024 is before start date 01-01-2025"}),
    [](const ::testing::TestParamInfo<CheckCase>& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace punchtally
