// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter_options.h"

#include "command_line/option_table.h"
#include "command_line/usage_error.h"

namespace punchtally {

// Turns the arguments of the command line into a ConverterOptions and holds the help text that
// describes them. The parser builds a table of rules whose handlers write straight into the
// options object, lets read_command_line work through the arguments with it, and takes what is
// left over as the report path. Dates and output paths are stored as typed, and convert_report
// trims and checks them later. The help text is written by hand, not built from the table, so a
// new or changed option has to be edited in both places.
const char* const CONVERTER_USAGE =
    "Usage: punchtally-report [REPORT.txt | -] --start MM-DD-YYYY --end MM-DD-YYYY\n"
    "                         [--output OUT.docx] [--csv OUT.csv | --csv -]\n"
    "                         [--audit AUDIT.csv | --audit -] [--strict] [--quiet]\n"
    "\n"
    "Reads the text of an Employee Punch Report result page (UTF-8) from REPORT.txt,\n"
    "or from standard input when REPORT.txt is \"-\" or left out, turns its punch lines\n"
    "into rows and writes the payroll summary document OUT.docx, as the window's\n"
    "export does once it has read the result page. The two dates pass the window's\n"
    "checks of its date fields and are written into the document; where the window\n"
    "lets an end date before the start date pass, the converter refuses it. A\n"
    "report that prints no date of its own takes the day of its punch lines from\n"
    "the start date.\n"
    "\n"
    "  --start MM-DD-YYYY  first day of the report's range\n"
    "  --end MM-DD-YYYY    last day of the report's range\n"
    "  --output OUT.docx   writes the summary document; a document cannot go to\n"
    "                      standard output, so \"-\" is refused (./- names a file)\n"
    "  --csv OUT.csv  also, or instead, writes the document's table as CSV (RFC 4180,\n"
    "                 UTF-8, lines ended by CR LF): a header row, one row per\n"
    "                 employee and the TOTAL row, figures with two decimals. A name\n"
    "                 that begins with =, +, - or @ gets a ' in front, so that a\n"
    "                 spreadsheet shows it as text and does not run it as a formula.\n"
    "                 It is saved as the document is: all or nothing. \"--csv -\"\n"
    "                 writes it to standard output.\n"
    "  --audit AUDIT.csv\n"
    "                 also writes how each figure was counted, as CSV of the same\n"
    "                 form: one row per weekday or weekend segment of each shift\n"
    "                 with its report line, the running total, where it passed 40\n"
    "                 hours, and what went to Regular, Weekend, Regular OT and\n"
    "                 Weekend OT; a row of 0 hours once, as \"skipped\". \"--audit -\"\n"
    "                 writes it to standard output.\n"
    "  --strict   any report warning (below) is a failure: exit status 1, nothing\n"
    "             written.\n"
    "  -q, --quiet  no progress lines on standard error; warnings still appear.\n"
    "  -h, --help   shows this help and exits.\n"
    "  --version    shows the version and exits.\n"
    "  --           ends the options: a report named -dash.txt is \"-- -dash.txt\".\n"
    "At least one of --output and --csv is needed.\n"
    "\n"
    "Progress lines and warnings go to standard error; standard output holds only\n"
    "the CSV of \"--csv -\" or \"--audit -\".\n"
    "\n"
    "The report is also checked against itself. Each line that looks like a punch\n"
    "but was not read (an edit mark after the hours, \"am\" in small letters or as\n"
    "\"a\", no gap before AM, 24-hour times or seconds, hours as \"8:30\" or \".50\",\n"
    "a dash, a bar or a comma between the columns, an invisible character between\n"
    "its parts), each \"Employee Total\" that differs from the sum of the hours\n"
    "read since the previous total, and each punch line whose shift starts outside\n"
    "--start to --end, gives one line on standard error that begins\n"
    "\"warning:\" and names the report line (and the employee, for a total). The\n"
    "document is still written and the exit status stays 0, unless --strict is\n"
    "given. A range of more than seven days gives a note on standard error:\n"
    "overtime counts past 40 hours over the whole range, not per week. An employee\n"
    "whose overtime under a 40-hour line restarted every 7 days from the start date\n"
    "would differ gets a note line too; neither is a warning, and --strict does not\n"
    "fail.\n"
    "\n"
    "Exit status: 0 when the files were written, 1 when the report could not be\n"
    "read or a file not written (the message says why, and any file already at\n"
    "OUT.docx, OUT.csv or AUDIT.csv is left as it was), 2 for a command line that\n"
    "does not fit this usage.\n";

// Starts from the defaults in ConverterOptions, so an option that is not given keeps its default.
// A missing date or output is not refused here: its field stays empty, which lets --help or
// --version stand alone.
ConverterOptions parse_converter_options(const std::vector<std::string>& args) {
  ConverterOptions options;
  // Makes a handler that keeps a reference to one field of options, not a copy, so options must
  // outlive the rules. The handler assigns, so a second call for the same field replaces the first
  // value.
  const auto value_of = [](std::string& field) { return [&field](const std::string& value) { field = value; }; };
  // A flag's handler ignores the text it is passed and can only switch its field on.
  const auto flag = [](bool& field) { return [&field](const std::string&) { field = true; }; };
  // Each rule gives the long name, the short name or "" for none, whether a value follows, and the
  // handler. --strict has a handler of its own because it sets a FindingPolicy, not a bool.
  const std::vector<OptionRule> rules = {
      {"--start", "", true, value_of(options.start_date)},
      {"--end", "", true, value_of(options.end_date)},
      {"--output", "", true, value_of(options.output_path)},
      {"--csv", "", true, value_of(options.csv_path)},
      {"--audit", "", true, value_of(options.audit_path)},
      {"--strict", "", false, [&options](const std::string&) { options.findings = FindingPolicy::Fail; }},
      {"--quiet", "-q", false, flag(options.quiet)},
      {"--help", "-h", false, flag(options.help)},
      {"--version", "", false, flag(options.version)},
  };
  // This call fills options through the handlers. For "june.txt --start 03-04-2024 -q", start_date
  // becomes "03-04-2024", quiet becomes true, and operands holds just "june.txt".
  const std::vector<std::string> operands = read_command_line(args, rules);
  // The message names the second operand: "a.txt b.txt" is refused with b.txt at its end.
  if (operands.size() > 1) throw UsageError("only one report can be read at a time: " + operands[1]);
  // Without an operand the path stays "-", standard input, the same as when "-" is typed. Unlike
  // the other texts, this path is not trimmed later, so spaces in it count.
  if (!operands.empty()) options.report_path = operands.front();
  return options;
}

}  // namespace punchtally
