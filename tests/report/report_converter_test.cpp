// Runs the installed-to-be punchtally-report program as a user would and reads
// the document it writes with python-docx, a reader of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = PARSER_FIXTURE_DIR;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

class ReportConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("punchtally_report_converter_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProgramRun run(const std::vector<std::string>& args, const fs::path& standard_input = "/dev/null") {
    std::string command = shell_quoted(PUNCHTALLY_REPORT_PROGRAM);
    for (const std::string& arg : args) command += " " + shell_quoted(arg);
    command +=
        " <" + shell_quoted(standard_input) + " >" + shell_quoted(dir_ / "out") + " 2>" + shell_quoted(dir_ / "err");
    ProgramRun result;
    const int status = std::system(command.c_str());
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_file(dir_ / "out");
    result.err = read_file(dir_ / "err");
    return result;
  }

  // The document's text as python-docx reads it, the time stamp blanked.
  std::string document_text(const fs::path& docx) {
    const fs::path dump = dir_ / "dump";
    const std::string command = "/usr/bin/python3 " + shell_quoted(kFixtures / "read_docx.py") + " " +
                                shell_quoted(docx) + " >" + shell_quoted(dump);
    EXPECT_EQ(std::system(command.c_str()), 0);
    static const std::regex kStamp("Generated: \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d");
    return std::regex_replace(read_file(dump), kStamp, "Generated: <time>");
  }

  fs::path dir_;
};

const std::string kDocumentHead =
    "Heading 1: Employee Payroll Summary\n"
    "Normal: Date range: 03-04-2024 to 03-10-2024\n"
    "Normal: Generated: <time>\n"
    "Normal: Weekend hours only count when actually worked from Friday 4:00 PM through Monday 7:00 AM.\n";

TEST_F(ReportConverter, WritesTheSummaryOfAReportFile) {
  const fs::path output = dir_ / "summary.docx";
  const ProgramRun result = run({(kFixtures / "small_report.txt").string(), "--start", "03-04-2024", "--end",
                                 "03-10-2024", "--output", output.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "Parsed 7 employee punch rows.\nDone. Exported 7 row(s) to:\n" + output.string() + "\n");
  EXPECT_EQ(document_text(output), kDocumentHead +
                                       "Normal: Verified Grand Total: 52.26 hours\n"
                                       "table Table Grid\n"
                                       "Name | Regular | Weekend | Regular OT | Weekend OT | Total Hours\n"
                                       "Worker, One | 2.00 | 6.00 | 0.00 | 0.00 | 8.00\n"
                                       "Worker, Three | 0.13 | 0.13 | 0.00 | 0.00 | 0.26\n"
                                       "Worker, Two | 37.00 | 3.00 | 0.00 | 4.00 | 44.00\n"
                                       "TOTAL | 39.13 | 9.13 | 0.00 | 4.00 | 52.26\n");
}

TEST_F(ReportConverter, ReadsStandardInputAndFallsBackToTheStartDate) {
  const fs::path report = dir_ / "report.txt";
  // A byte order mark before the first line is no part of it.
  write_file(report,
             "\xef\xbb\xbfWorker, One Line Cook 2:00 PM 10:00 PM 8.00\r\nEmployee Job Shift Begin Shift End Hours\r\n");
  const fs::path output = dir_ / "summary.docx";
  const ProgramRun result =
      run({"-", "--start", " 03-08-2024 ", "--end=03-10-2024", "--output", output.string() + " "}, report);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Report header date not found; using fallback day from currently selected report start date.\n"
            "Parsed 1 employee punch rows.\nDone. Exported 1 row(s) to:\n" +
                output.string() + "\n");
  // Friday 8 March from 14:00: two hours before the weekend window opens.
  EXPECT_NE(document_text(output).find("\nWorker, One | 2.00 | 6.00 | 0.00 | 0.00 | 8.00\n"), std::string::npos);
}

TEST_F(ReportConverter, FailsOnBadInputAndLeavesTheOutputAlone) {
  const std::string report = (kFixtures / "small_report.txt").string();
  const std::string output = (dir_ / "existing.docx").string();
  const std::string missing = (dir_ / "missing.txt").string();
  const std::string latin1 = (kFixtures / "latin1_report.txt").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{report, "--start", "03-04-2024", "--end", "03-10-2024", "--output", " "}, "Output path is required."},
      {{report, "--start", "03/04/2024", "--end", "03-10-2024"}, "Output path is required."},
      {{report, "--start", "03/04/2024", "--end", "3-10-24", "--output", output},
       "Start date must be MM-DD-YYYY: \"03/04/2024\""},
      {{report, "--start", "03-04-2024", "--end", "02-30-2024", "--output", output},
       "End date is not a calendar date: \"02-30-2024\""},
      {{report, "--end", "03-10-2024", "--output", output}, "Start date must be MM-DD-YYYY: \"\""},
      {{missing, "--start", "03-04-2024", "--end", "03-10-2024", "--output", output},
       "Cannot read report " + missing + ": No such file or directory"},
      {{(kFixtures / "no_punch_lines.txt").string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output",
        output},
       "The page after submit does not look like the Employee Punch results page.\n\nSample lines:\n"
       "Store 12\nDaily Sales 1,204.50\nNo punches were recorded."},
      {{latin1, "--start", "03-04-2024", "--end", "03-10-2024", "--output", output},
       "Report " + latin1 + " is not valid UTF-8 text (byte 36)."},
      {{report, "extra.txt", "--start", "03-04-2024", "--end", "03-10-2024", "--output", output},
       "Only one report can be read at a time: extra.txt"},
      {{report, "--begin", "03-04-2024"}, "Unknown option: --begin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    write_file(output, "an earlier summary");
    const ProgramRun result = run(c.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.message + "\n");
    EXPECT_EQ(read_file(output), "an earlier summary");
  }
}

TEST_F(ReportConverter, LeavesTheOutputAloneWhenARowCannotBeSummed) {
  const fs::path report = dir_ / "report.txt";
  write_file(report, "Worker, One Line Cook Fri 2/30/24 2:00 PM 10:00 PM 8.00\n");
  const fs::path output = dir_ / "existing.docx";
  write_file(output, "an earlier summary");
  const ProgramRun result = run({report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output", output});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("2/30/24"), std::string::npos) << result.err;
  EXPECT_EQ(read_file(output), "an earlier summary");
}

TEST_F(ReportConverter, ReadsAReportOfSeveralPiecesLikeOne) {
  // The program reads in pieces of 4 MiB; these lines, with CR LF breaks and
  // no-break spaces, straddle the piece boundaries.
  const std::string line = "Worker, One\xc2\xa0Line Cook Fri 3/8/24 2:00 PM 10:00 PM 8.00\r\n";
  std::string text;
  for (int i = 0; i < 90'000; ++i) text += line;
  const fs::path report = dir_ / "report.txt";
  write_file(report, text);
  const fs::path output = dir_ / "summary.docx";
  const std::vector<std::string> args = {report.string(), "--start",  "03-04-2024",   "--end",
                                         "03-10-2024",    "--output", output.string()};
  const ProgramRun result = run(args);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.rfind("Parsed 90000 employee punch rows.\n", 0), 0u) << result.out;

  const std::size_t bad_byte = text.size() - 10;
  text[bad_byte] = '\xff';
  write_file(report, text);
  EXPECT_EQ(run(args).err,
            "Report " + report.string() + " is not valid UTF-8 text (byte " + std::to_string(bad_byte) + ").\n");
}

TEST_F(ReportConverter, ExplainsItself) {
  const ProgramRun result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("Usage: punchtally-report [REPORT.txt | -] --start MM-DD-YYYY --end MM-DD-YYYY", 0), 0u);
}

}  // namespace
