// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The converter's command line as a shell gives it: each case runs the built
// punchtally-report in a folder of its own and compares its exit status, its
// standard error and, where it matters, its standard output.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace punchtally {
namespace {

namespace fs = std::filesystem;

// A table of command lines with their expected results drives one parameterized test. For each
// entry the fixture fills a folder, the test body separates redirections from real arguments, and
// run_in starts the program with fork and execv. No shell reads the arguments, so blank and empty
// ones arrive unchanged. The child's output passes through files, which are read only after
// waitpid has returned. Expected messages are compared byte for byte, so a change of wording in
// the program has to be matched in the constants or in the table.
const std::string PROGRAM = PUNCHTALLY_REPORT_PROGRAM;
const std::string TRY_HELP = "Try 'punchtally-report --help' for more information.\n";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ProgramResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program in folder with the given standard input; standard output
// goes to stdout_path, or to a file that is read back when that is empty.
ProgramResult run_in(const fs::path& folder, const std::vector<std::string>& args, const fs::path& stdin_path,
                     const std::string& stdout_path) {
  // These names start with a point and match none that the cases use, so the captured output
  // cannot be mistaken for a file the program wrote.
  const fs::path out_file = folder / ".out";
  const fs::path err_file = folder / ".err";
  const std::string out_target = stdout_path.empty() ? out_file.string() : stdout_path;
  // execv wants pointers to non-const char, hence the casts. The pointers stay good because
  // PROGRAM and args outlive the call, and the null pointer added last marks the end of the list.
  std::vector<char*> argv{const_cast<char*>(PROGRAM.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The files are opened before chdir, so a relative path here would be resolved against the
    // test's own working directory, not against folder.
    const int in = open(stdin_path.c_str(), O_RDONLY);
    const int out = open(out_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || chdir(folder.c_str()) != 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0) {
      // _exit rather than exit, because the child holds copies of the test process's stdio buffers
      // and exit handlers, which must not be flushed or run a second time. No case expects 127, so
      // a failed setup or a failed execv shows up as a wrong status.
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ProgramResult run;
  // A program ended by a signal gives -1, which no case expects, so a crash cannot pass for an
  // ordinary error exit.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // With a stdout_path of its own, such as /dev/full, there is nothing to read back and out stays
  // empty.
  if (stdout_path.empty()) run.out = read_file(out_file);
  run.err = read_file(err_file);
  return run;
}

const std::string REPORT =
    "Employee Punch Report for 3/4/2024 to 3/10/2024\n"
    "Worker, One Line Cook Fri 3/8/24 2:00 PM 10:00 PM 8.00\n"
    "Worker, Two Host Mon 3/4/24 9:00 AM 5:00 PM 8.00\n";
// Rows end in CRLF, and the names are quoted because they hold a comma. The last row adds up the
// columns: 2.00 + 8.00 = 10.00 regular and 6.00 weekend, 16.00 in total.
const std::string CSV =
    "Name,Regular,Weekend,Regular OT,Weekend OT,Total Hours\r\n"
    "\"Worker, One\",2.00,6.00,0.00,0.00,8.00\r\n"
    "\"Worker, Two\",8.00,0.00,0.00,0.00,8.00\r\n"
    "TOTAL,10.00,6.00,0.00,0.00,16.00\r\n";
// Ends where the destination follows, so a case appends its own, as in PROGRESS + "standard
// output\n". It is expected on standard error, which keeps the CSV on standard output free of
// other text.
const std::string PROGRESS = "Parsed 2 employee punch rows.\nDone. Exported 2 row(s) to:\n";

std::string usage_error(const std::string& message) { return "punchtally-report: " + message + "\n" + TRY_HELP; }

// One command line, run in a folder that holds the report as "report.txt" and
// as "-dash.txt", and an earlier "existing.docx". As in a shell, "<FILE" and
// ">FILE" among the arguments give standard input (else /dev/null) and
// standard output. nullopt for out means standard output is not checked.
struct CommandLineCase {
  // Serves as the test's name and as part of its folder's name, so it must be unique and made of
  // letters, digits or underscores.
  std::string name;
  std::vector<std::string> args;
  int status;
  std::string err;
  // An empty string is a check too: it demands that nothing was written, while nullopt demands
  // nothing.
  std::optional<std::string> out;
};

const std::vector<std::string> DATES = {"--start", "03-04-2024", "--end", "03-10-2024"};

// Supplies valid dates, so that a case about something else is not refused for missing ones. The
// options land after the report's name, which also has the program accept options behind operands.
std::vector<std::string> dated(std::vector<std::string> args) {
  args.insert(args.end(), DATES.begin(), DATES.end());
  return args;
}

// The dates first, for a command line whose end is its own.
std::vector<std::string> dated_before(std::vector<std::string> args) {
  // After "--" the program takes what follows as operands, so dates appended there would no longer
  // be read as options.
  args.insert(args.begin(), DATES.begin(), DATES.end());
  return args;
}

// Entries list their values in the order of CommandLineCase's fields. Every entry with status 2
// expects a usage_error text and an empty standard output; status 1 stands for a report that
// cannot be opened or an output that cannot be written.
std::vector<CommandLineCase> command_line_cases() {
  const std::string version = std::string("punchtally-report (ROSNET Punchtally) ") + PUNCHTALLY_VERSION + "\n";
  return {
      {"UnknownOption", {"report.txt", "--begin", "03-04-2024"}, 2, usage_error("unrecognized option '--begin'"), ""},
      {"UnknownShortOption", dated({"report.txt", "-x", "--csv", "a.csv"}), 2, usage_error("unrecognized option '-x'"),
       ""},
      {"MissingValue",
       {"report.txt", "--csv", "a.csv", "--start"},
       2,
       usage_error("option '--start' requires an argument"),
       ""},
      {"ValueForAFlag", dated({"report.txt", "--csv", "a.csv", "--strict=yes"}), 2,
       usage_error("option '--strict' doesn't allow an argument"), ""},
      {"SecondReport", dated({"report.txt", "extra.txt", "--csv", "a.csv"}), 2,
       usage_error("only one report can be read at a time: extra.txt"), ""},
      {"NoOutputPath", dated({"report.txt"}), 2, usage_error("Output path is required."), ""},
      {"BlankOutputPath", dated({"report.txt", "--output", " ", "--csv", ""}), 2,
       usage_error("Output path is required."), ""},
      {"CsvOverTheDocument", dated({"report.txt", "--output", "existing.docx", "--csv", "./existing.docx"}), 2,
       usage_error("--output and --csv name the same file: ./existing.docx"), ""},
      {"SlashedStartDate",
       {"report.txt", "--start", "03/04/2024", "--end", "3-10-24", "--csv", "a.csv"},
       2,
       usage_error("Start date must be MM-DD-YYYY: \"03/04/2024\""),
       ""},
      {"EndDateNotInCalendar",
       {"report.txt", "--start", "03-04-2024", "--end", "02-30-2024", "--csv", "a.csv"},
       2,
       usage_error("End date is not a calendar date: \"02-30-2024\""),
       ""},
      {"NoStartDate",
       {"report.txt", "--end", "03-10-2024", "--csv", "a.csv"},
       2,
       usage_error("Start date must be MM-DD-YYYY: \"\""),
       ""},
      {"EndBeforeStart",
       {"report.txt", "--start", "03-10-2024", "--end", "03-09-2024", "--csv", "a.csv"},
       2,
       usage_error("End date 03-09-2024 is before start date 03-10-2024"),
       ""},
      {"DocumentToStandardOutput", dated({"report.txt", "--output", "-"}), 2,
       usage_error("--output -: a .docx document cannot be written to standard output; give a file name (./- for a "
                   "file named -)"),
       ""},
      {"CsvAndAuditBothToStandardOutput", dated({"report.txt", "--csv", "-", "--audit", "-"}), 2,
       usage_error("--csv and --audit name the same file: -"), ""},
      {"CsvToStandardOutput", dated({"report.txt", "--csv", "-"}), 0, PROGRESS + "standard output\n", CSV},
      {"QuietCsvToStandardOutput", dated({"--quiet", "report.txt", "--csv=-"}), 0, "", CSV},
      {"ReportFromStandardInput", dated({"<report.txt", "-q", "-", "--csv", "-"}), 0, "", CSV},
      {"ReportFromStandardInputByDefault", dated({"<report.txt", "-q", "--csv", "-"}), 0, "", CSV},
      {"DashDashEndsTheOptions", dated_before({"-q", "--csv", "-", "--", "-dash.txt"}), 0, "", CSV},
      {"DashDashThenAnOptionLikeName", dated_before({"-q", "--csv", "-", "--", "--strict"}), 1,
       "Cannot read report --strict: No such file or directory\n", ""},
      {"DashReportWithoutDashDash", dated({"-q", "--csv", "-", "-dash.txt"}), 2,
       usage_error("unrecognized option '-dash.txt'"), ""},
      {"CsvToAFullDevice", dated({"-q", "report.txt", "--csv", "-", ">/dev/full"}), 1,
       "punchtally-report: cannot write to standard output: No space left on device\n", std::nullopt},
      // "Done" stands only on data that reached standard output.
      {"CsvToAFullDeviceIsNotDone", dated({"report.txt", "--csv", "-", ">/dev/full"}), 1,
       "Parsed 2 employee punch rows.\npunchtally-report: cannot write to standard output: No space left on device\n",
       std::nullopt},
      {"HelpToAFullDevice",
       {"--help", ">/dev/full"},
       1,
       "punchtally-report: cannot write to standard output: No space left on device\n",
       std::nullopt},
      // What GNU users type: a unique prefix of a long name, grouped short
      // options.
      {"UniquePrefixes", {"report.txt", "--sta", "03-04-2024", "--en=03-10-2024", "--cs", "-", "--q"}, 0, "", CSV},
      {"AmbiguousPrefix", dated({"report.txt", "--s", "--csv", "a.csv"}), 2,
       usage_error("option '--s' is ambiguous; possibilities: '--start' '--strict'"), ""},
      {"PrefixOfAFlagWithAValue", dated({"report.txt", "--csv", "a.csv", "--stri=yes"}), 2,
       usage_error("option '--strict' doesn't allow an argument"), ""},
      {"PrefixMissingItsValue",
       {"report.txt", "--csv", "a.csv", "--sta"},
       2,
       usage_error("option '--start' requires an argument"),
       ""},
      // Help, which needs no report and no dates.
      {"GroupedShortOptions", {"-qh"}, 0, "", std::nullopt},
      {"UnknownLetterInAGroup", dated({"report.txt", "-qx", "--csv", "a.csv"}), 2,
       usage_error("unrecognized option '-qx'"), ""},
      {"Version",
       {"--version"},
       0,
       "",
       version + "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                 "This is free software: you are free to change and redistribute it.\n"
                 "There is NO WARRANTY, to the extent permitted by law.\n"},
  };
}

class ConverterCommandLine : public ::testing::TestWithParam<CommandLineCase> {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart, and the case name keeps
    // the cases of one process apart.
    folder_ =
        fs::temp_directory_path() / ("punchtally_command_line_" + std::to_string(::getpid()) + "_" + GetParam().name);
    fs::create_directories(folder_);
    // Each stream is a temporary that is flushed and closed at the end of its statement, so the
    // files are complete before the program starts.
    std::ofstream(folder_ / "report.txt", std::ios::binary) << REPORT;
    std::ofstream(folder_ / "-dash.txt", std::ios::binary) << REPORT;
    std::ofstream(folder_ / "existing.docx", std::ios::binary) << "an earlier summary";
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_P(ConverterCommandLine, ExitsAndSpeaksAsAGnuProgram) {
  const CommandLineCase& c = GetParam();
  std::vector<std::string> args;
  // Without a redirection the program meets the end of its input at once, instead of waiting on
  // the terminal the tests were started from.
  fs::path input = "/dev/null";
  std::string output;
  for (const std::string& arg : c.args) {
    if (arg.starts_with("<")) {
      // An input file is looked up in the case's folder, whereas an output target is used as
      // written, which suits an absolute path such as /dev/full.
      input = folder_ / arg.substr(1);
    } else if (arg.starts_with(">")) {
      output = arg.substr(1);
    } else {
      args.push_back(arg);
    }
  }
  const ProgramResult result = run_in(folder_, args, input, output);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.err, c.err);
  if (c.out) {
    EXPECT_EQ(result.out, *c.out);
  }
  // Nothing is written but what was asked: no file named "-", the earlier
  // document untouched.
  EXPECT_FALSE(fs::exists(folder_ / "-"));
  EXPECT_EQ(read_file(folder_ / "existing.docx"), "an earlier summary");
  // Many of the refused command lines name a.csv, so this shows that they leave no output file
  // behind.
  if (c.status != 0) {
    EXPECT_FALSE(fs::exists(folder_ / "a.csv"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConverterCommandLine, ::testing::ValuesIn(command_line_cases()),
                         [](const ::testing::TestParamInfo<CommandLineCase>& case_info) {
                           return case_info.param.name;
                         });

}  // namespace
}  // namespace punchtally
