#include "converter_options.h"

#include <string_view>

#include "error/value_error.h"

namespace punchtally {

const char* const CONVERTER_USAGE =
    "Usage: punchtally-report [REPORT.txt | -] --start MM-DD-YYYY --end MM-DD-YYYY\n"
    "                         [--output OUT.docx] [--csv OUT.csv] [--audit AUDIT.csv]\n"
    "                         [--strict]\n"
    "\n"
    "Reads the text of an Employee Punch Report result page (UTF-8) from REPORT.txt,\n"
    "or from standard input when REPORT.txt is \"-\" or left out, turns its punch lines\n"
    "into rows and writes the payroll summary document OUT.docx, as the window's\n"
    "export does once it has read the result page. The two dates are checked as the\n"
    "window checks them and written into the document; a report that prints no date\n"
    "of its own takes the day of its punch lines from the start date.\n"
    "On failure the message goes to standard error, the exit status is 1 and any\n"
    "file already at OUT.docx is left as it was.\n"
    "\n"
    "  --csv OUT.csv  also, or instead, writes the document's table as CSV (RFC 4180,\n"
    "                 UTF-8, lines ended by CR LF): a header row, one row per\n"
    "                 employee and the TOTAL row, figures with two decimals. A name\n"
    "                 that begins with =, +, - or @ gets a ' in front, so that a\n"
    "                 spreadsheet shows it as text and does not run it as a formula.\n"
    "                 It is saved as the document is: all or nothing.\n"
    "  --audit AUDIT.csv\n"
    "                 also writes how each figure was counted, as CSV of the same\n"
    "                 form: one row per weekday or weekend segment of each shift\n"
    "                 with its report line, the running total, where it passed 40\n"
    "                 hours, and what went to Regular, Weekend, Regular OT and\n"
    "                 Weekend OT; a row of 0 hours once, as \"skipped\".\n"
    "At least one of --output and --csv is needed.\n"
    "\n"
    "The report is also checked against itself. Each line that looks like a punch\n"
    "but was not read (an edit mark after the hours, \"am\" in small letters or as\n"
    "\"a\", no gap before AM, 24-hour times or seconds, hours as \"8:30\" or \".50\",\n"
    "a dash, a bar or a comma between the columns, an invisible character between\n"
    "its parts), each \"Employee Total\" that differs from the sum of the hours\n"
    "read since the previous total, and each punch line whose shift starts outside\n"
    "--start to --end, gives one line on standard error that begins\n"
    "\"warning:\" and names the report line (and the employee, for a total). The\n"
    "document is still written and the exit status stays 0, unless:\n"
    "  --strict   any such warning is a failure: exit status 1, nothing written.\n"
    "A range of more than seven days gives a note on standard error: overtime\n"
    "counts past 40 hours over the whole range, not per week. An employee whose\n"
    "overtime under a 40-hour line restarted every 7 days from the start date would\n"
    "differ gets a note line too; neither is a warning, and --strict does not fail.\n";

namespace {

// "--name value" or "--name=value"; advances i past what it used.
bool read_option(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value) {
  const std::string_view arg = args[i];
  if (arg == name) {
    if (i + 1 == args.size()) throw ValueError("Option " + std::string(name) + " needs a value.");
    value = args[++i];
    return true;
  }
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

ConverterOptions parse_converter_options(const std::vector<std::string>& args) {
  ConverterOptions options;
  bool have_report = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--strict") {
      options.findings = FindingPolicy::Fail;
    } else if (read_option(args, i, "--start", options.start_date) || read_option(args, i, "--end", options.end_date) ||
               read_option(args, i, "--output", options.output_path) ||
               read_option(args, i, "--csv", options.csv_path) || read_option(args, i, "--audit", options.audit_path)) {
    } else if (arg.size() > 1 && arg.front() == '-') {
      throw ValueError("Unknown option: " + arg);
    } else if (have_report) {
      throw ValueError("Only one report can be read at a time: " + arg);
    } else {
      options.report_path = arg;
      have_report = true;
    }
  }
  return options;
}

}  // namespace punchtally
