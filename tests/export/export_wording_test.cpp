// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/export_road.h"
#include "export/export_wording.h"
#include "report/numbered_lines.h"

namespace punchtally {
namespace {

using Lines = std::vector<std::string>;

// Checks the summary that check_the_report_text builds from the findings and warnings of an
// export. Each case spoils the CLEAN report in one way, sends it through export_report and looks
// in the summary for the line of that kind and for the warning itself. CLEAN unchanged has to give
// an empty text, so whatever a case finds comes from its one change.
struct OneFinding {
  const char* name;
  Lines report;
  std::string kind_line;  // the count line of the summary that names its kind
};

void PrintTo(const OneFinding& finding, std::ostream* out) { *out << finding.name; }

const Lines CLEAN{
    "Employee Punch Report for 3/4/2024",
    "Worker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00",
    "Worker, One Cook Tue 3/5/24 9:00 AM 5:00 PM 8.00",
    "Employee Total 16.00",
};

// CLEAN with one line changed.
Lines with_line(std::size_t index, const std::string& line) {
  Lines lines = CLEAN;
  // The index counts from 0 and must stay below the four lines of CLEAN, since operator[] does not
  // check it; 3 is the total.
  lines[index] = line;
  return lines;
}

ExportRequest request() {
  // One week that covers both punches of CLEAN, with a narrator that says nothing. The remaining
  // callbacks keep their defaults.
  return {"03-04-2024", "03-10-2024", [](const std::string&) {}};
}

class CheckTheReport : public ::testing::TestWithParam<OneFinding> {};

// A report with exactly one finding of each kind: the summary is given, names
// the kind and lists the one finding.
TEST_P(CheckTheReport, IsGivenForExactlyOneFinding) {
  const OneFinding& finding = GetParam();
  const ReportReading reading = numbered_lines(finding.report);
  const ExportResult result = export_report(source_of(reading), request());
  // Stops here on any other count, because the checks below read warnings[0] and expect a list of
  // one.
  ASSERT_EQ(result.warnings.size(), 1u);
  const std::string text = check_the_report_text(result.findings, result.warnings);
  EXPECT_NE(text.find(finding.kind_line), std::string::npos) << text;
  // The blank line after the warning shows that it ends the list.
  EXPECT_NE(text.find("\n- " + result.warnings[0] + "\n\nThe log holds each of them as a WARNING line."),
            std::string::npos)
      << text;
}

// OutsideRange moves a punch to another day but keeps its 8 hours, so the total of 16.00 still
// agrees and no second finding appears.
INSTANTIATE_TEST_SUITE_P(
    Findings, CheckTheReport,
    ::testing::Values(OneFinding{"UnreadLine",
                                 [] {
                                   Lines lines = CLEAN;
                                   // Goes in before the total. The asterisk at the end keeps the
                                   // line from being read, so the rows still add up to 16.00.
                                   lines.insert(lines.begin() + 3,
                                                "Worker, One Cook Wed 3/6/24 9:00 AM 5:00 PM 8.00 *");
                                   return lines;
                                 }(),
                                 "Lines that look like punches but were not read: 1\n"},
                      OneFinding{"TotalMismatch", with_line(3, "Employee Total 17.00"),
                                 "Employee totals that disagree with the rows read: 1\n"},
                      OneFinding{"OutsideRange", with_line(2, "Worker, One Cook Mon 3/11/24 9:00 AM 5:00 PM 8.00"),
                                 "Punch lines dated outside the range, whose hours the document counts: 1\n"},
                      OneFinding{"NoLastTotal",
                                 [] {
                                   Lines lines = CLEAN;
                                   // Stands after the only total, so this employee's block has
                                   // none while the first block stays complete.
                                   lines.emplace_back("Worker, Two Cook Wed 3/6/24 9:00 AM 5:00 PM 8.00");
                                   return lines;
                                 }(),
                                 "The report's last employee block has no Employee Total line.\n"}),
    [](const ::testing::TestParamInfo<OneFinding>& case_info) { return std::string(case_info.param.name); });

TEST(CheckTheReport, IsNotGivenForACleanReport) {
  const ReportReading reading = numbered_lines(CLEAN);
  const ExportResult result = export_report(source_of(reading), request());
  EXPECT_EQ(check_the_report_text(result.findings, result.warnings), "");
}

}  // namespace
}  // namespace punchtally
