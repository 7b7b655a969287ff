// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the installed-to-be punchtally-report program as a user would and reads
// the document it writes with python-docx, a reader of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "document/docx_readback.h"
#include "listed_characters.h"
#include "program_run.h"

namespace punchtally {
namespace {

namespace fs = std::filesystem;

// Feeds sample punch reports to the converter program in a separate process and checks its exit
// status, its two output streams and the files it leaves behind. The fixture class gives a test
// its own scratch folder, starts the program with chosen arguments and standard input, and turns a
// written document back into text that can be compared. Successful runs are compared with expected
// tables. Failing runs come from a table of cases whose placeholders are filled in with the
// scratch paths just before the run. A further parameterised group repeats one conversion for each
// whitespace character that may stand in a gap.
const fs::path FIXTURES = PARSER_FIXTURE_DIR;

using testing_support::ProgramRun;
using testing_support::read_file;
using testing_support::shell_quoted;
using testing_support::write_file;

class ReportConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart, and the test name does
    // so for tests within one process.
    dir_ = fs::temp_directory_path() / ("punchtally_report_converter_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name of a parameterised test holds a slash, as in
    // "SaysWhyInOneMessageAndLeavesTheOutputAlone/NotUtf8", so the path can be two levels deep and
    // a call that makes a single level would fail.
    fs::create_directories(dir_);
  }
  // googletest calls this after a failed assertion too, so the paths of a failed test are gone
  // once it ends; what is needed to understand a failure has to be in its message.
  void TearDown() override { fs::remove_all(dir_); }

  // Standard input is empty unless a test names a file, so a run that reads it meets the end at
  // once instead of waiting on the terminal.
  ProgramRun run(const std::vector<std::string>& args, const fs::path& standard_input = "/dev/null") {
    return testing_support::run_in(dir_, PUNCHTALLY_REPORT_PROGRAM, args, standard_input);
  }

  // The document's text as python-docx reads it, the time stamp blanked.
  std::string document_text(const fs::path& docx) {
    // Each call overwrites the same dump file, which is harmless because the text is returned as a
    // string before the next call starts.
    const fs::path dump = dir_ / "dump";
    // The shell handles the redirection, so the script, the document and the dump path are each
    // quoted; a temporary folder with a space in its name would otherwise split into two words.
    const std::string command = "/usr/bin/python3 " + shell_quoted(FIXTURES / "read_docx.py") + " " +
                                shell_quoted(docx) + " >" + shell_quoted(dump);
    // A non-fatal check, since googletest's fatal ones work only in functions that return void.
    // When the script fails, the test goes on with whatever the dump holds.
    EXPECT_EQ(std::system(command.c_str()), 0);
    // The time of the run differs from run to run, so it is replaced by a fixed word; a stamp in
    // another layout would not match and would show up as a difference. Being static, the pattern
    // is compiled once.
    static const std::regex stamp("Generated: \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d");
    return std::regex_replace(read_file(dump), stamp, "Generated: <time>");
  }

  // Set in SetUp, so it is empty in a constructor; paths built from it belong in the test body.
  fs::path dir_;
};

// The lines before the total and the table, as the script prints them: the paragraph's style, a
// colon and its text. The date range is written in, so this fits only runs from 03-04-2024 to
// 03-10-2024.
const std::string DOCUMENT_HEAD =
    "Heading 1: Employee Payroll Summary\n"
    "Normal: Date range: 03-04-2024 to 03-10-2024\n"
    "Normal: Generated: <time>\n"
    "Normal: Weekend hours only count when actually worked from Friday 4:00 PM through Monday 7:00 AM.\n";

TEST_F(ReportConverter, WritesTheSummaryOfAReportFile) {
  const fs::path output = dir_ / "summary.docx";
  const ProgramRun result = run({(FIXTURES / "small_report.txt").string(), "--start", "03-04-2024", "--end",
                                 "03-10-2024", "--output", output.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // Progress goes to standard error and standard output stays empty. Both progress lines appear
  // because the run does not pass --quiet.
  EXPECT_EQ(result.err, "Parsed 7 employee punch rows.\nDone. Exported 7 row(s) to:\n" + output.string() + "\n");
  // The whole document is compared, so an extra paragraph fails as well. Worker, Two shows the
  // overtime split: 37.00 regular and 3.00 weekend hours make up the first 40, and the remaining
  // 4.00 fall in Weekend OT, 44.00 in all. The three totals 8.00, 0.26 and 44.00 add up to the
  // 52.26 in the heading line and in the last row.
  EXPECT_EQ(document_text(output), DOCUMENT_HEAD +
                                       "Normal: Verified Grand Total: 52.26 hours\n"
                                       "table Table Grid\n"
                                       "Name | Regular | Weekend | Regular OT | Weekend OT | Total Hours\n"
                                       "Worker, One | 2.00 | 6.00 | 0.00 | 0.00 | 8.00\n"
                                       "Worker, Three | 0.13 | 0.13 | 0.00 | 0.00 | 0.26\n"
                                       "Worker, Two | 37.00 | 3.00 | 0.00 | 4.00 | 44.00\n"
                                       "TOTAL | 39.13 | 9.13 | 0.00 | 4.00 | 52.26\n");
}

TEST_F(ReportConverter, WritesTheTableAsCsvWithOrWithoutTheDocument) {
  const fs::path report = dir_ / "report.txt";
  // The names are chosen for what CSV makes difficult: one begins with an equals sign, one holds
  // double quotes, and all of them hold a comma.
  write_file(report,
             "Employee Punch Report for 3/4/2024 to 3/10/2024\n"
             "=Cmd, Al Cook Mon 3/4/24 8:00 AM 4:00 PM 8.00\n"
             "Doe \"Jo\", Ann Host Sat 3/9/24 8:00 AM 12:30 PM 4.50\n"
             "Worker, One Line Cook Fri 3/8/24 2:00 PM 10:00 PM 8.00\n");
  const fs::path docx = dir_ / "summary.docx";
  const fs::path csv = dir_ / "summary.csv";
  const ProgramRun both = run({report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output",
                               docx.string(), "--csv", csv.string()});
  ASSERT_EQ(both.status, 0) << both.err;
  EXPECT_EQ(both.err, "Parsed 3 employee punch rows.\nDone. Exported 3 row(s) to:\n" + docx.string() + "\n" +
                          csv.string() + "\n");

  const nlohmann::json document = testing_support::read_docx(docx);
  nlohmann::json expected;
  // The document's own table serves as the expected value for the CSV, so the two outputs are
  // checked against each other and not against two copies of the same numbers.
  for (const nlohmann::json& block : document["blocks"]) {
    if (block["kind"] == "table") expected = block["rows"];
  }
  // The heading row, three employees and the TOTAL row. The check is fatal because the lines below
  // index into the rows.
  ASSERT_EQ(expected.size(), 5u);
  // The one difference between the two outputs: a spreadsheet would take a cell beginning with =
  // as a formula, so the CSV puts an apostrophe in front while the document keeps the plain name.
  expected[1][0] = "'=Cmd, Al";
  EXPECT_EQ(testing_support::read_csv(csv), expected);
  // Pins one row by its actual values, since the comparison above would also pass if both outputs
  // were wrong in the same way. Saturday 8:00 AM to 12:30 PM is 4.50 hours, all of it weekend
  // time.
  EXPECT_EQ(expected[2], nlohmann::json::parse(R"(["Doe \"Jo\", Ann", "0.00", "4.50", "0.00", "0.00", "4.50"])"));

  const fs::path alone = dir_ / "alone.csv";
  // This run has no --output and joins the CSV path with an equals sign, the other accepted way to
  // write an option.
  const ProgramRun csv_only =
      run({report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--csv=" + alone.string()});
  ASSERT_EQ(csv_only.status, 0) << csv_only.err;
  EXPECT_EQ(read_file(alone), read_file(csv));
  std::size_t documents = 0;
  // The folder still holds summary.docx from the first run, so a count of one shows that the
  // second run wrote no document under any name there.
  for (const auto& entry : fs::directory_iterator(dir_)) documents += entry.path().extension() == ".docx" ? 1 : 0;
  EXPECT_EQ(documents, 1u);
}

TEST_F(ReportConverter, ReadsStandardInputAndFallsBackToTheStartDate) {
  const fs::path report = dir_ / "report.txt";
  // A byte order mark before the first line is no part of it.
  write_file(report,
             "\xef\xbb\xbfWorker, One Line Cook 2:00 PM 10:00 PM 8.00\r\nEmployee Job Shift Begin Shift End Hours\r\n");
  const fs::path output = dir_ / "summary.docx";
  // The dash selects standard input, which is the report file here. The spaces around the start
  // date and after the output path must be dropped: the message below names the path without its
  // trailing space.
  const ProgramRun result =
      run({"-", "--start", " 03-08-2024 ", "--end=03-10-2024", "--output", output.string() + " "}, report);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "Report header date not found; using fallback day from currently selected report start date.\n"
            "Parsed 1 employee punch rows.\nDone. Exported 1 row(s) to:\n" +
                output.string() + "\n");
  // Friday 8 March from 14:00: two hours before the weekend window opens.
  EXPECT_NE(document_text(output).find("\nWorker, One | 2.00 | 6.00 | 0.00 | 0.00 | 8.00\n"), std::string::npos);
}

// One way the converter must fail on its data (the usage errors are the
// command line's test): its arguments, with {report}, {output} and
// {dir} standing for the report file it reads, the existing output file and
// the test's folder; the report's text when the case writes one; and the
// whole of standard error.
struct FailureCase {
  // Becomes part of the googletest name, so it must be unique among the cases and made of letters
  // and digits.
  std::string name;
  std::vector<std::string> args;
  // Written to report.txt for every case, even when empty, and also given as standard input; a
  // case that names another report simply leaves it unread.
  std::string report_text;
  // Compared with all of standard error, so it includes any warnings but leaves out the final line
  // break, which the test adds.
  std::string message;
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // searched text is not replaced again and the loop ends. The searched text must not be empty,
  // since an empty one is found at every position.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The output named here is the file that exists before the run, so a case built with these
// arguments also checks that a failure leaves it as it was.
const std::vector<std::string> DATES = {"--start", "03-04-2024", "--end", "03-10-2024", "--output", "{output}"};

std::vector<std::string> with_dates(std::vector<std::string> args) {
  args.insert(args.end(), DATES.begin(), DATES.end());
  return args;
}

// The readable start of a long line, as the messages show it.
std::string cut_line(const std::string& line) { return line.substr(0, 200) + "\xe2\x80\xa6"; }

// Far longer than the 200 bytes that a message shows of a line. In the row beginning with "Worker,
// " the cut keeps those 8 bytes and 192 of the x's, then adds an ellipsis.
const std::string LONG_NAME(5000, 'x');

// A report with one punch printed with "am" and "pm" in small letters, and
// the warnings it gives.
const std::string NEAR_MISS_REPORT =
    "Employee Punch Report for 3/4/2024\n"
    "Worker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
    "\n"
    "Worker, One Cook Tue 3/5/24 9:00 am 5:00 pm 8.00\n"
    "Employee Total 16.00\n";
const std::string NEAR_MISS_WARNINGS =
    "warning: line 4 looks like a punch but was not read: Worker, One Cook Tue 3/5/24 9:00 am 5:00 pm 8.00\n"
    "warning: line 5: the Employee Total of Worker, One is 16.00 hours, but the rows read for it add up to 8.00 "
    "hours\n";

// A message may quote the path of a fixture directly, while paths in the scratch folder stay as
// placeholders because that folder does not exist until the test runs.
std::vector<FailureCase> failure_cases() {
  const std::string small = (FIXTURES / "small_report.txt").string();
  const std::string latin1 = (FIXTURES / "latin1_report.txt").string();
  const std::string no_punch_lines = (FIXTURES / "no_punch_lines.txt").string();
  // Cases that need the usual range go through with_dates. The one with a day outside the range
  // spells out its own dates, because its start must fall one day after the first punch, 03-05
  // against 03/04.
  return {
      {"CsvAtAFolder", with_dates({small, "--csv", "{dir}"}), "", "Cannot save '{dir}': Is a directory"},
      {"MissingReport", with_dates({"{dir}/missing.txt"}), "",
       "Cannot read report {dir}/missing.txt: No such file or directory"},
      {"NotUtf8", with_dates({latin1}), "", "Report " + latin1 + " is not valid UTF-8 text (byte 36)."},
      {"NoPunchLines", with_dates({no_punch_lines}), "",
       "Report " + no_punch_lines +
           " holds no punch lines: it is empty or not an Employee Punch Report.\n\nSample lines:\nStore 12\n"
           "Daily Sales 1,204.50\nNo punches were recorded."},
      {"EmptyReport", with_dates({"{report}"}), "\n \r\n",
       "Report {report} holds no punch lines: it is empty or not an Employee Punch Report.\n\nSample lines:\n"},
      {"EmptyStandardInput", with_dates({"-"}), "",
       "Report from standard input holds no punch lines: it is empty or not an Employee Punch Report.\n\nSample "
       "lines:\n"},
      // A device that never ends a line: the converter must stop reading.
      {"EndlessLine", with_dates({"/dev/zero"}), "",
       "Report /dev/zero has a line longer than 1 MiB (line 1); it is not the text of a report page."},
      {"LongLineAmongShortOnes", with_dates({"{report}"}),
       "Employee Punch Report for 3/4/2024\nWorker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n" +
           std::string(3u << 20, 'a') + "\nWorker, Two Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n",
       "Report {report} has a line longer than 1 MiB (line 3); it is not the text of a report page."},
      {"UnreadableRow", with_dates({"{report}"}),
       "Employee Punch Report for 3/4/2024\n\nWorker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
       "Worker, Two Cook Fri 2/30/24 2:00 PM 10:00 PM 8.00\n",
       "Cannot read line 4 of report {report}: Worker, Two Cook Fri 2/30/24 2:00 PM 10:00 PM 8.00\n"
       "cannot read the shift start \"Fri 2/30/24 2:00 PM\" (day text \"Fri 2/30/24\", clock text \"2:00 PM\"): the "
       "date does not exist in the calendar; expected a text like \"Thu 03/07/24 9:05 PM\""},
      // The grammar reads a clock by its shape; the shift reader judges its
      // numbers and ends the export naming the line.
      {"ClockHourPastTwelve", with_dates({"{report}"}),
       "Employee Punch Report for 3/4/2024\nWorker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
       "Worker, Two Cook 13:00 PM 10:00 PM 8.00\n",
       "Cannot read line 3 of report {report}: Worker, Two Cook 13:00 PM 10:00 PM 8.00\n"
       "cannot read the shift start \"Mon 03/04/24 13:00 PM\" (day text \"Mon 03/04/24\", clock text \"13:00 PM\"): "
       "the hour must be 1 to 12 in one or two digits; expected a text like \"Thu 03/07/24 9:05 PM\""},
      {"UnreadableLongRow", with_dates({"{report}"}),
       "Worker, " + LONG_NAME + " Cook Fri 2/30/24 2:00 PM 10:00 PM 8.00\n",
       "Cannot read line 1 of report {report}: " + cut_line("Worker, " + LONG_NAME) +
           "\ncannot read the shift start \"Fri 2/30/24 2:00 PM\" (day text \"Fri 2/30/24\", clock text \"2:00 PM\"): "
           "the date does not exist in the calendar; expected a text like \"Thu 03/07/24 9:05 PM\""},
      {"StrictWithANearMiss", with_dates({"{report}", "--strict"}), NEAR_MISS_REPORT,
       NEAR_MISS_WARNINGS + "--strict: the report gave 2 warning(s); {output} was not written."},
      {"StrictWithBoth", with_dates({"{report}", "--strict", "--csv", "{dir}/new.csv"}), NEAR_MISS_REPORT,
       NEAR_MISS_WARNINGS + "--strict: the report gave 2 warning(s); {output} and {dir}/new.csv were not written."},
      {"StrictWithADayOutsideTheRange",
       {small, "--strict", "--start", "03-05-2024", "--end", "03-10-2024", "--output", "{output}"},
       "",
       "warning: line 3 is dated 03/04/24, outside 03-05-2024 to 03-10-2024\n"
       "--strict: the report gave 1 warning(s); {output} was not written."},
      {"NoRowsWithLongSample", with_dates({"{report}"}),
       "Note: Worker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n" + LONG_NAME + "\n",
       "Could not parse any employee punch rows from report {report}.\n\nSample lines:\n"
       "Note: Worker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n" +
           cut_line(LONG_NAME)},
  };
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second googletest
// base class beside the one the fixture already has.
class ConverterFailure : public ReportConverter, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConverterFailure, SaysWhyInOneMessageAndLeavesTheOutputAlone) {
  const FailureCase& c = GetParam();
  const fs::path report = dir_ / "report.txt";
  const fs::path output = dir_ / "existing.docx";
  write_file(report, c.report_text);
  // Plain text and no real document, so any write by the program, even of a valid summary, would
  // change it.
  write_file(output, "an earlier summary");
  // Applied to the arguments and to the expected message alike, so both name the same paths. The
  // order of the replacements does not matter, as no path contains a placeholder.
  const auto fill = [&](const std::string& text) {
    return replaced(replaced(replaced(text, "{report}", report.string()), "{output}", output.string()), "{dir}",
                    dir_.string());
  };
  // The progress lines are not part of a failure's message.
  std::vector<std::string> args{"--quiet"};
  for (const std::string& arg : c.args) args.push_back(fill(arg));
  // The report is passed as standard input for every case, which is what the case with a dash
  // reads.
  const ProgramRun result = run(args, report);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, fill(c.message) + "\n");
  EXPECT_EQ(read_file(output), "an earlier summary");
}

INSTANTIATE_TEST_SUITE_P(BadInput, ConverterFailure, ::testing::ValuesIn(failure_cases()),
                         [](const ::testing::TestParamInfo<FailureCase>& case_info) { return case_info.param.name; });

TEST_F(ReportConverter, ReadsAReportOfSeveralPiecesLikeOne) {
  // The program reads in pieces of a fraction of a megabyte; these lines,
  // with CR LF breaks and no-break spaces, straddle the piece boundaries.
  const std::string line = "Worker, One\xc2\xa0Line Cook Fri 3/8/24 2:00 PM 10:00 PM 8.00\r\n";
  std::string text;
  // A line is 57 bytes long, so the text comes to 5,130,000 bytes. As 57 is odd, boundaries at
  // multiples of a power of two fall at changing places within the lines.
  for (int i = 0; i < 90'000; ++i) text += line;
  const fs::path report = dir_ / "report.txt";
  write_file(report, text);
  const fs::path output = dir_ / "summary.docx";
  const std::vector<std::string> args = {report.string(), "--start",  "03-04-2024",   "--end",
                                         "03-10-2024",    "--output", output.string()};
  const ProgramRun result = run(args);
  EXPECT_EQ(result.status, 0) << result.err;
  // Searching backwards from position 0 can match only at the very start, so this checks the first
  // line and leaves the rest of the output open.
  EXPECT_EQ(result.err.rfind("Parsed 90000 employee punch rows.\n", 0), 0u) << result.err;

  // Ten bytes from the end is the space before the last PM, at offset 5,129,990. The byte 0xFF
  // occurs nowhere in UTF-8, and the message must give its offset from the start of the whole
  // input, counted from zero, not from the start of a piece.
  const std::size_t bad_byte = text.size() - 10;
  text[bad_byte] = '\xff';
  write_file(report, text);
  EXPECT_EQ(run(args).err,
            "Report " + report.string() + " is not valid UTF-8 text (byte " + std::to_string(bad_byte) + ").\n");
}

class ConverterWhitespace : public ReportConverter, public ::testing::WithParamInterface<char32_t> {};

// Any whitespace character that is no line break may fill any gap of a punch
// line, as a browser's text gives no-break spaces and the narrow no-break
// space before AM and PM.
TEST_P(ConverterWhitespace, ReadsEveryGapOfTheReport) {
  const std::string w = testing::utf8(GetParam());
  const fs::path report = dir_ / "report.txt";
  // The first row has the character in each gap between its fields and before PM, the second only
  // before PM. The second has no day and takes the header's date, a Tuesday like the first, so
  // both shifts of 5.50 hours are regular time.
  write_file(report,
             "Employee Punch Report for 3/5/2024\n"
             "Doe, Mary" +
                 w + "Cook" + w + "Tue" + w + "3/5/24" + w + "5:45" + w + "PM" + w + "11:15" + w + "PM" + w +
                 "5.50\n"
                 "Roe, Pat Server 5:45" +
                 w + "PM 11:15" + w + "PM 5.50\n");
  const fs::path output = dir_ / "summary.docx";
  const ProgramRun result =
      run({report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output", output.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string text = document_text(output);
  EXPECT_NE(text.find("\nDoe, Mary | 5.50 | 0.00 | 0.00 | 0.00 | 5.50\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nRoe, Pat | 5.50 | 0.00 | 0.00 | 0.00 | 5.50\n"), std::string::npos) << text;
}

std::vector<char32_t> gap_characters() {
  std::vector<char32_t> gaps;
  for (const char32_t c : testing::listed_whitespace_characters()) {
    // A line break would split the punch line in two, so those characters cannot stand in a gap.
    if (!testing::listed_line_break(c)) gaps.push_back(c);
  }
  return gaps;
}

INSTANTIATE_TEST_SUITE_P(EveryGapCharacter, ConverterWhitespace, ::testing::ValuesIn(gap_characters()),
                         [](const auto& case_info) { return testing::character_name(case_info.param); });

TEST_F(ReportConverter, ExplainsItself) {
  // Help needs neither a report nor dates, and it goes to standard output with a status of
  // success.
  const ProgramRun result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("Usage: punchtally-report [REPORT.txt | -] --start MM-DD-YYYY --end MM-DD-YYYY", 0), 0u);
  // The leading line break and spaces tie the match to an option's own entry, so a mention of it
  // elsewhere in the text does not count.
  EXPECT_NE(result.out.find("\n  --strict   any report warning (below) is a failure"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\n  --csv OUT.csv  also, or instead,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("begins with =, +, - or @ gets a ' in front"), std::string::npos) << result.out;
}

TEST_F(ReportConverter, WarnsOfWhatItDidNotReadAndStillWritesTheDocument) {
  const fs::path report = dir_ / "report.txt";
  write_file(report, NEAR_MISS_REPORT);
  const fs::path output = dir_ / "summary.docx";
  const ProgramRun result =
      run({report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output", output.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // Without --strict the warnings stand between the two progress lines and the status stays 0.
  EXPECT_EQ(result.err, "Parsed 1 employee punch rows.\n" + NEAR_MISS_WARNINGS + "Done. Exported 1 row(s) to:\n" +
                            output.string() + "\n");
  // The total is 8.00 and not the printed 16.00: a near miss is reported but adds no hours.
  EXPECT_NE(document_text(output).find("\nWorker, One | 8.00 | 0.00 | 0.00 | 0.00 | 8.00\n"), std::string::npos);
}

TEST_F(ReportConverter, WritesUnderStrictWhenTheReportReadsWholeAndNotesALongRange) {
  const fs::path output = dir_ / "summary.docx";
  write_file(output, "an earlier summary");
  // From 03-04 to 03-11 is eight days with both ends counted, one more than a week.
  const ProgramRun result = run({(FIXTURES / "small_report.txt").string(), "--quiet", "--strict", "--start",
                                 "03-04-2024", "--end", "03-11-2024", "--output", output.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  // --quiet removes the progress lines but not the note, and --strict does not count the note as a
  // warning, or the run would have failed.
  EXPECT_EQ(result.err,
            "Note: the range holds more than one week; overtime counts past 40 hours over the whole range, not per "
            "week.\n");
  // The earlier text was no document, so reading the total shows that the file was replaced.
  EXPECT_NE(document_text(output).find("Normal: Verified Grand Total: 52.26 hours\n"), std::string::npos);
}

// The lines dated outside the range are named; the document holds the same
// table as for the range the report covers.
TEST_F(ReportConverter, WarnsOfLinesDatedOutsideTheRangeAndKeepsTheTable) {
  const std::string small = (FIXTURES / "small_report.txt").string();
  const fs::path whole = dir_ / "whole.docx";
  const fs::path part = dir_ / "part.docx";
  const ProgramRun whole_run =
      run({small, "--quiet", "--start", "03-04-2024", "--end", "03-10-2024", "--output", whole.string()});
  ASSERT_EQ(whole_run.status, 0) << whole_run.err;
  EXPECT_EQ(whole_run.err, "");
  const ProgramRun part_run =
      run({small, "--quiet", "--start", "3-5-2024", "--end", "03-07-2024", "--output", part.string()});
  ASSERT_EQ(part_run.status, 0) << part_run.err;
  // The messages repeat the range as it was typed, 3-5-2024 without zeros, while the day of a line
  // is written with two digits throughout.
  EXPECT_EQ(part_run.err,
            "warning: line 3 is dated 03/04/24, outside 3-5-2024 to 03-07-2024\n"
            "warning: line 8 is dated 03/08/24, outside 3-5-2024 to 03-07-2024\n"
            "warning: line 10 is dated 03/08/24, outside 3-5-2024 to 03-07-2024\n"
            "warning: line 13 is dated 03/08/24, outside 3-5-2024 to 03-07-2024\n");
  // The paragraphs above the table name the date range and so differ between the two runs; the
  // comparison starts at the table. If the marker were missing, substr would throw and the test
  // would fail.
  const auto table = [](const std::string& text) { return text.substr(text.find("table Table Grid\n")); };
  EXPECT_EQ(table(document_text(part)), table(document_text(whole)));
}

}  // namespace
}  // namespace punchtally
