// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// punchtally-report --audit, run as a user runs it: the audit CSV read back
// with Python's csv module against the document read with python-docx, on
// every test report and on generated ones; a hand-worked audit of a small
// report; and the note on a per-week difference.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "document/docx_readback.h"
#include "program_run.h"

namespace punchtally {
namespace {

namespace fs = std::filesystem;

// Runs the report program as a separate process in a temporary folder and judges its exit status,
// its error output and the files it writes. A typical test names its files with files(), runs
// convert(), and then reads the results back itself or passes them to check(), which has a Python
// script compare audit and document. One test feeds the checker random reports, another falsifies
// an audit to prove that the checker can fail, and others compare small reports with figures
// worked out by hand.
const fs::path FIXTURES = PARSER_FIXTURE_DIR;

using testing_support::ProgramRun;
using testing_support::read_file;
using testing_support::run_in;
using testing_support::write_file;

// One report with the two outputs made from it. The struct holds only paths, so the document and
// the audit exist on disk only after convert() has run.
struct Audited {
  fs::path report;
  fs::path document;
  fs::path audit;
};

// GoogleTest builds a new fixture for each test, so each has a folder of its own and equal file
// names in two tests cannot clash.
class AuditConverter : public ::testing::Test {
 protected:
  ProgramRun convert(const fs::path& report, const std::string& start, const std::string& end, const Audited& into,
                     std::vector<std::string> more = {}) {
    std::vector<std::string> args{
        report.string(), "--start",          start, "--end", end, "--output", into.document.string(),
        "--audit",       into.audit.string()};
    args.insert(args.end(), more.begin(), more.end());
    return run_in(folder_.path(), PUNCHTALLY_REPORT_PROGRAM, args);
  }

  // The checker's exit status and its output.
  ProgramRun check(const std::vector<Audited>& audited) {
    std::string list = "[";
    for (const Audited& a : audited) {
      // Paths go through dump() so that a quote or backslash in one still gives valid JSON. A size
      // above 1 means an entry already follows the opening bracket, so a comma is due.
      list += std::string(list.size() > 1 ? "," : "") + "{\"report\":" + nlohmann::json(a.report.string()).dump() +
              ",\"document\":" + nlohmann::json(a.document.string()).dump() +
              ",\"audit\":" + nlohmann::json(a.audit.string()).dump() + "}";
    }
    write_file(folder_.path() / "list.json", list + "]");
    return run_in(folder_.path(), "/usr/bin/python3", {CHECK_AUDIT_SCRIPT, (folder_.path() / "list.json").string()});
  }

  // The stem must differ for each report of a test, or a later conversion would write over outputs
  // that check() has yet to read.
  Audited files(const std::string& stem, const fs::path& report) {
    return {report, folder_.path() / (stem + ".docx"), folder_.path() / (stem + ".csv")};
  }

  testing_support::TemporaryFolder folder_;
};

// Names a reader of the CSV must get back whole: commas, quotes, formula
// starts, letters beyond ASCII.
constexpr std::array<const char*, 10> NAMES{"Smith, James", "=Cmd, Al", "Doe \"Jo\", Ann", "O'Neil, Pat",
                                            "+Plus, Pam",   "Lee, Kim", "García, José",    "@At, Ann",
                                            "-Dash, Dee",   "Ng, Bo"};
constexpr std::array<const char*, 7> DAY_NAMES{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Turns minutes past midnight into a 12-hour clock time. Values from 1440 on wrap into the next
// day, so a shift's end can be passed as begin + length: 785 gives "1:05 PM", 1440 gives "12:00
// AM" and 1500 gives "1:00 AM".
std::string clock_text(unsigned minute_of_day) {
  const unsigned hour = minute_of_day / 60 % 24;
  const unsigned minute = minute_of_day % 60;
  return std::to_string(hour % 12 == 0 ? 12 : hour % 12) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) +
         (hour < 12 ? " AM" : " PM");
}

std::string hundredths_text(unsigned hundredths) {
  return std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100);
}

// A report of two weeks from Monday 4 March 2024: shifts of any start and
// length up to a whole day, across midnight and the weekend's bounds, hours
// as clocked, scaled or 0, tips and notes between them. The number of punch
// lines is counted into punch_lines.
std::string generated_report(std::mt19937& random, std::size_t& punch_lines) {
  std::string text = "Employee Punch Report for 3/4/2024 to 3/17/2024\nEmployee Job Day Shift Begin Shift End Hours\n";
  const std::size_t employees = 1 + random() % 6;
  // Names are taken in a row from a random first one. With at most 6 employees and 10 names, none
  // occurs twice in a report, so each block belongs to a different employee.
  const std::size_t first = random() % NAMES.size();
  for (std::size_t e = 0; e < employees && e < NAMES.size(); ++e) {
    const std::string name = NAMES[(first + e) % NAMES.size()];
    unsigned block_hundredths = 0;
    for (std::size_t shift = 0, shifts = 1 + random() % 14; shift < shifts; ++shift) {
      const unsigned day = static_cast<unsigned>(random() % 14);
      const unsigned begin = static_cast<unsigned>(random() % 288) * 5;
      // One shift in 15 on average lasts exactly 24 hours, which prints the same begin and end
      // time; the others last 5 to 960 minutes.
      const unsigned length = random() % 15 == 0 ? 1440 : 5 + static_cast<unsigned>(random() % 192) * 5;
      // Rounds to the nearest hundredth of an hour by adding half the divisor: 50 minutes give
      // 5030 / 60 = 83, printed as 0.83.
      const unsigned clocked = (length * 100 + 30) / 60;
      const unsigned kind = static_cast<unsigned>(random() % 10);
      // Kind 0 reports no hours, kinds 1 to 3 report 50 to 120 percent of the clocked time, and
      // the other six report it as clocked. An 8-hour shift has 800 hundredths and at 120 percent
      // reports 960, or 9.60.
      const unsigned hundredths = kind == 0 ? 0 : kind < 4 ? clocked * (50 + random() % 71) / 100 : clocked;
      block_hundredths += hundredths;
      // The last day, 13, becomes "Sun 3/17/24", the end of the range in the heading. A shift that
      // ends after midnight still carries only its begin date.
      text += name + " Server " + DAY_NAMES[day % 7] + " 3/" + std::to_string(4 + day) + "/24 " + clock_text(begin) +
              " " + clock_text(begin + length) + " " + hundredths_text(hundredths) + "\n";
      ++punch_lines;
      if (random() % 5 == 0) text += "$" + hundredths_text(static_cast<unsigned>(random() % 20000)) + "\n";
      if (random() % 8 == 0) text += "Manager: please verify punches, thanks\n";
    }
    text += "Employee Total " + hundredths_text(block_hundredths) + "\n";
  }
  return text;
}

TEST_F(AuditConverter, EveryTestReportAndThreeHundredGeneratedOnesAddUpToTheirDocuments) {
  std::vector<Audited> audited;
  const std::vector<fs::path> test_reports{FIXTURES / "small_report.txt", SAMPLE_REPORT_PATH};
  for (std::size_t i = 0; i < test_reports.size(); ++i) {
    audited.push_back(files("test" + std::to_string(i), test_reports[i]));
    const ProgramRun run = convert(test_reports[i], "03-04-2024", "03-10-2024", audited.back());
    ASSERT_EQ(run.status, 0) << test_reports[i] << ": " << run.err;
  }
  // A fixed seed and plain remainders of the generator's output give the same 300 reports on each
  // run, so a failure can be repeated.
  std::mt19937 random(20240304);
  for (int i = 0; i < 300; ++i) {
    const std::string stem = "generated" + std::to_string(i);
    std::size_t punch_lines = 0;
    const fs::path report = folder_.path() / (stem + ".txt");
    write_file(report, generated_report(random, punch_lines));
    audited.push_back(files(stem, report));
    const ProgramRun run = convert(report, "03-04-2024", "03-17-2024", audited.back(), {"--strict"});
    ASSERT_EQ(run.status, 0) << report << ": " << run.err;
    // Every punch line became a row: nothing the audit should explain was left out.
    ASSERT_NE(run.err.find("Parsed " + std::to_string(punch_lines) + " employee punch rows."), std::string::npos)
        << report << ": " << run.err;
  }
  const ProgramRun checked = check(audited);
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  // The count is the 2 test reports plus the 300 generated ones. It shows that none was dropped
  // from the list, which an exit status of 0 alone would not.
  EXPECT_NE(checked.out.find("checked 302 reports"), std::string::npos) << checked.out;
  EXPECT_NE(checked.out.find(", 0 failures"), std::string::npos) << checked.out;
}

TEST_F(AuditConverter, TheCheckFailsOnAFigureChangedOnPurpose) {
  const Audited small = files("small", FIXTURES / "small_report.txt");
  ASSERT_EQ(convert(small.report, "03-04-2024", "03-10-2024", small).status, 0);
  // The unchanged audit has to pass first; otherwise the later failure could not be put down to
  // the edit.
  ASSERT_EQ(check({small}).status, 0);
  // Worker, Two's 3 weekend hours within 40 become 3.01.
  std::string text = read_file(small.audit);
  const std::string crossing = ",2024-03-08 19:00,0,3,0,4,";
  const std::size_t at = text.find(crossing);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, crossing.size(), ",2024-03-08 19:00,0,3.01,0,4,");
  write_file(small.audit, text);
  const ProgramRun changed = check({small});
  EXPECT_EQ(changed.status, 1);
  // The audit gives four sums, and the document adds a fifth figure, the total: 37 + 3 + 0 + 4 =
  // 44. Only the weekend figure was edited, so only that one may differ.
  EXPECT_NE(changed.out.find("Worker, Two: the audit gives ['37.00', '3.01', '0.00', '4.00'], the document "
                             "['37.00', '3.00', '0.00', '4.00', '44.00']"),
            std::string::npos)
      << changed.out;
}

TEST_F(AuditConverter, WritesEachSegmentOfTheSmallReportAsWorkedOutByHand) {
  const Audited small = files("small", FIXTURES / "small_report.txt");
  const ProgramRun run = convert(small.report, "03-04-2024", "03-10-2024", small, {"--quiet"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Friday 8 March: the weekend window opens at 16:00. Worker, Two's Monday
  // to Thursday bring 36 hours; Friday's weekend segment passes 40 at 19:00.
  const nlohmann::json expected = nlohmann::json::parse(R"([
    ["Name", "Line", "Day", "Shift Begin", "Shift End", "Clocked Hours", "Reported Hours", "Segment",
     "Segment Start", "Segment End", "Minutes", "Segment Hours", "Running Total Before", "Running Total After",
     "Overtime From", "Regular", "Weekend", "Regular OT", "Weekend OT", "Tips", "Note"],
    ["Worker, One", "13", "Fri 3/8/24", "2:00 PM", "10:00 PM", "8", "8", "weekday", "2024-03-08 14:00",
     "2024-03-08 16:00", "120", "2", "0", "2", "", "2", "0", "0", "0", "0", ""],
    ["Worker, One", "13", "Fri 3/8/24", "2:00 PM", "10:00 PM", "8", "8", "weekend", "2024-03-08 16:00",
     "2024-03-08 22:00", "360", "6", "2", "8", "", "0", "6", "0", "0", "0", ""],
    ["Worker, Three", "10", "Fri 3/8/24", "3:45 PM", "4:15 PM", "0.5", "0.25", "weekday", "2024-03-08 15:45",
     "2024-03-08 16:00", "15", "0.125", "0", "0.125", "", "0.125", "0", "0", "0", "0", "Auto-clocked out by system"],
    ["Worker, Three", "10", "Fri 3/8/24", "3:45 PM", "4:15 PM", "0.5", "0.25", "weekend", "2024-03-08 16:00",
     "2024-03-08 16:15", "15", "0.125", "0.125", "0.25", "", "0", "0.125", "0", "0", "0", "Auto-clocked out by system"],
    ["Worker, Two", "3", "Mon 3/4/24", "8:00 AM", "5:00 PM", "9", "9", "weekday", "2024-03-04 08:00",
     "2024-03-04 17:00", "540", "9", "0", "9", "", "9", "0", "0", "0", "0", ""],
    ["Worker, Two", "4", "Tue 3/5/24", "8:00 AM", "5:00 PM", "9", "9", "weekday", "2024-03-05 08:00",
     "2024-03-05 17:00", "540", "9", "9", "18", "", "9", "0", "0", "0", "12", ""],
    ["Worker, Two", "6", "Wed 3/6/24", "8:00 AM", "5:00 PM", "9", "9", "weekday", "2024-03-06 08:00",
     "2024-03-06 17:00", "540", "9", "18", "27", "", "9", "0", "0", "0", "0", ""],
    ["Worker, Two", "7", "Thu 3/7/24", "8:00 AM", "5:00 PM", "9", "9", "weekday", "2024-03-07 08:00",
     "2024-03-07 17:00", "540", "9", "27", "36", "", "9", "0", "0", "0", "0", ""],
    ["Worker, Two", "8", "Fri 3/8/24", "3:00 PM", "11:00 PM", "8", "8", "weekday", "2024-03-08 15:00",
     "2024-03-08 16:00", "60", "1", "36", "37", "", "1", "0", "0", "0", "0", ""],
    ["Worker, Two", "8", "Fri 3/8/24", "3:00 PM", "11:00 PM", "8", "8", "weekend", "2024-03-08 16:00",
     "2024-03-08 23:00", "420", "7", "37", "44", "2024-03-08 19:00", "0", "3", "0", "4", "0", ""]
  ])");
  EXPECT_EQ(testing_support::read_csv(small.audit), expected);
  // The first line feed must directly follow a carriage return. With no CRLF in the file, npos + 1
  // wraps to 0, which could match only a file that begins with a line feed, so the comparison
  // fails.
  EXPECT_EQ(read_file(small.audit).find('\n'), read_file(small.audit).find("\r\n") + 1);
}

TEST_F(AuditConverter, KeepsNamesAndNotesWholeAndFormulasInert) {
  const fs::path report = folder_.path() / "report.txt";
  write_file(report,
             "Employee Punch Report for 3/4/2024 to 3/10/2024\n"
             "=Cmd, Al Cook Sat 3/9/24 9:00 AM 9:00 AM 0.00\n"
             "=SUM(A1), please verify\n"
             "Doe \"Jo\", Ann Host Sat 3/9/24 8:00 AM 12:30 PM 4.50\n");
  const Audited audited = files("names", report);
  ASSERT_EQ(convert(report, "03-04-2024", "03-10-2024", audited).status, 0);
  const nlohmann::json rows = testing_support::read_csv(audited.audit);
  ASSERT_EQ(rows.size(), 3u) << rows;
  // The leading apostrophe makes a spreadsheet take the cell as text; the name follows it
  // unchanged.
  EXPECT_EQ(rows[1][0], "'=Cmd, Al");
  // The 0-hour row is listed once, as skipped, with nothing counted.
  EXPECT_EQ(rows[1][7], "skipped");
  // Equal begin and end times, here 9:00 AM twice, count as a whole day, so the clocked hours are
  // 24 although the report gives 0.00.
  EXPECT_EQ(rows[1][5], "24");
  EXPECT_EQ(rows[1][20], "'=SUM(A1), please verify");
  EXPECT_EQ(rows[2][0], "Doe \"Jo\", Ann");
  EXPECT_EQ(rows[2][16], "4.5");
}

TEST_F(AuditConverter, NotesAPerWeekDifferenceWithoutFailingStrictAndLeavesTheDocumentWhole) {
  // 46.5 hours in the week of Monday 4 March, 8 in the next: 6.5 beyond 40
  // in one week, 14.5 beyond 40 over the range.
  const fs::path report = folder_.path() / "two_weeks.txt";
  write_file(report,
             "Employee Punch Report for 3/4/2024 to 3/17/2024\n"
             "Smith, James Cook Mon 3/4/24 8:00 AM 6:00 PM 10.00\n"
             "Smith, James Cook Tue 3/5/24 8:00 AM 6:00 PM 10.00\n"
             "Smith, James Cook Wed 3/6/24 8:00 AM 6:00 PM 10.00\n"
             "Smith, James Cook Thu 3/7/24 8:00 AM 6:00 PM 10.00\n"
             "Smith, James Cook Fri 3/8/24 8:00 AM 2:30 PM 6.50\n"
             "Smith, James Cook Mon 3/11/24 8:00 AM 4:00 PM 8.00\n"
             "Employee Total 54.50\n"
             "Lee, Kim Host Tue 3/12/24 9:00 AM 5:00 PM 8.00\n"
             "Employee Total 8.00\n");
  const Audited audited = files("two_weeks", report);
  const ProgramRun run = convert(report, "03-04-2024", "03-17-2024", audited, {"--strict", "--quiet"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The note appears in spite of --quiet, which leaves the error output empty for the small
  // report. Lee, Kim worked 8 hours in a single week, where both rules agree, so no line names
  // that employee.
  EXPECT_EQ(run.err,
            "Note: the range holds more than one week; overtime counts past 40 hours over the whole range, not per "
            "week.\n"
            "Smith, James: 6.50 h overtime under a per-week rule (week of 03-04-2024), 14.50 h in this document.\n");
  const nlohmann::json document = testing_support::read_docx(audited.document);
  nlohmann::json table;
  for (const nlohmann::json& block : document["blocks"]) {
    if (block["kind"] == "table") table = block["rows"];
  }
  // The whole range gives 54.5 - 40 = 14.5 hours of overtime. It is all regular overtime, because
  // no shift reaches the weekend window: Friday's ends at 2:30 PM, before 16:00.
  EXPECT_EQ(table[2], nlohmann::json::parse(R"(["Smith, James", "40.00", "0.00", "14.50", "0.00", "54.50"])"));
  EXPECT_EQ(check({audited}).status, 0);
}

TEST_F(AuditConverter, RefusesAnAuditPathThatIsTheDocumentOrTheCsv) {
  const fs::path report = FIXTURES / "small_report.txt";
  const fs::path docx = folder_.path() / "summary.docx";
  // The two paths differ as text, since the second holds an extra "." step, yet they lead to the
  // same file. Comparing the strings alone would let the audit and the document overwrite each
  // other.
  const ProgramRun same = run_in(folder_.path(), PUNCHTALLY_REPORT_PROGRAM,
                                 {report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output",
                                  docx.string(), "--audit", (folder_.path() / "." / "summary.docx").string()});
  EXPECT_EQ(same.status, 2);
  EXPECT_EQ(same.err, "punchtally-report: --output and --audit name the same file: " +
                          (folder_.path() / "." / "summary.docx").string() +
                          "\nTry 'punchtally-report --help' for more information.\n");
  // The refusal has to come before any output is written.
  EXPECT_FALSE(fs::exists(docx));
}

}  // namespace
}  // namespace punchtally
