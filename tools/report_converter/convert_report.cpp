// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert_report.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>
#include <system_error>

#include "command_line/usage_error.h"
#include "error/value_error.h"
#include "export/export_checks.h"
#include "export/export_files.h"
#include "export/export_road.h"
#include "export/export_wording.h"
#include "hours/date_forms.h"
#include "hours/report_date.h"
#include "hours/shift_audit.h"
#include "report_input.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

// The shortest punch line, its line break included ("a, b c 1:00 AM 1:00 AM
// 1"): no report holds more rows than its size over this.
constexpr std::size_t SHORTEST_PUNCH_LINE_BYTES = 25;

std::string trimmed(std::string_view text) { return std::string(trim_whitespace(text)); }

// A checked MM-DD-YYYY date the way the report writes a long date:
// 03-04-2024 gives 3/4/2024.
std::string as_long_date(const std::string& date) { return long_date_text(*report_day(date)); }

// Whether the two paths name one file, so that the second save would replace
// the first: the same text once links and "." or ".." are resolved.
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ignored_a, ignored_b;
  const std::filesystem::path resolved_a = std::filesystem::weakly_canonical(a, ignored_a);
  const std::filesystem::path resolved_b = std::filesystem::weakly_canonical(b, ignored_b);
  return a == b || (!resolved_a.empty() && resolved_a == resolved_b);
}

// "-" for --csv and --audit: the CSV goes to standard output.
constexpr std::string_view STANDARD_OUTPUT = "-";

// A stream that drops what it is given, for the progress lines under --quiet.
class NullStream : public std::ostream {
 public:
  NullStream() : std::ostream(nullptr) {}
};

std::string not_written(const std::vector<std::string>& paths) {
  std::string text;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == paths.size() ? " and " : ", ") + paths[i];
  }
  return text + (paths.size() == 1 ? " was not written." : " were not written.");
}

// The option texts as the run uses them, trimmed as the window trims its
// fields.
struct TrimmedOptions {
  std::string output_path;
  std::string csv_path;
  std::string audit_path;
  std::string start_date;
  std::string end_date;
};

TrimmedOptions trimmed_options(const ConverterOptions& options) {
  return {trimmed(options.output_path), trimmed(options.csv_path), trimmed(options.audit_path),
          trimmed(options.start_date), trimmed(options.end_date)};
}

// Each output to a place that can take it, and no two saves to one file:
// what a command line can name that the window's one field cannot.
void check_paths(const TrimmedOptions& run) {
  if (run.output_path == STANDARD_OUTPUT) {
    throw UsageError(
        "--output -: a .docx document cannot be written to standard output; give a file name (./- for a file named -)");
  }
  if (!run.output_path.empty() && !run.csv_path.empty() && same_file(run.output_path, run.csv_path)) {
    throw UsageError("--output and --csv name the same file: " + run.csv_path);
  }
  if (!run.audit_path.empty()) {
    if (!run.output_path.empty() && same_file(run.output_path, run.audit_path)) {
      throw UsageError("--output and --audit name the same file: " + run.audit_path);
    }
    if (!run.csv_path.empty() && same_file(run.csv_path, run.audit_path)) {
      throw UsageError("--csv and --audit name the same file: " + run.audit_path);
    }
  }
}

// The export's own checks, and the converter's, are a command line that
// does not fit. The converter has no portal to ask for a range that runs
// backwards, so it refuses one.
void check_command_line(const TrimmedOptions& run) {
  try {
    check_export_inputs({run.start_date, run.end_date, !run.output_path.empty() || !run.csv_path.empty()},
                        EndBeforeStart::Refused);
  } catch (const ValueError& error) {
    throw UsageError(error.what());
  }
  check_paths(run);
}

// Where each form goes: "-" is standard output.
ExportTarget target(const std::string& path, std::ostream& out) {
  if (path == STANDARD_OUTPUT) return {"standard output", &out};
  return {path};
}

// The export road's request: progress lines to progress, warnings and notes
// to err, and under --strict a gate that names the files left unwritten.
ExportRequest export_request(const ConverterOptions& options, const TrimmedOptions& run,
                             const std::vector<std::string>& paths, std::ostream& progress, std::ostream& err) {
  ExportRequest request{run.start_date, run.end_date,
                        [&progress](const std::string& line) { progress << line << '\n'; },
                        [&run] {
                          return std::vector<std::string>{as_long_date(run.start_date), as_long_date(run.end_date)};
                        },
                        run.audit_path.empty() ? AuditDetail::WeeksOnly : AuditDetail::Shifts};
  request.warning = [&err](const std::string& warning) { err << "warning: " << warning << '\n'; };
  request.note = [&err](const std::string& note) { err << note << '\n'; };
  if (options.findings == FindingPolicy::Fail) {
    request.findings_gate = [&paths](const std::vector<std::string>& warnings) {
      if (!warnings.empty()) {
        throw ValueError("--strict: the report gave " + std::to_string(warnings.size()) + " warning(s); " +
                         not_written(paths));
      }
    };
  }
  return request;
}

// The report file as the export's source.
ReportSource source_of(ReportInput& input) {
  return ReportSource{[&input](const ReportLineVisit& visit) { input.for_each_line(visit); },
                      input.size_hint() / SHORTEST_PUNCH_LINE_BYTES, std::nullopt, "report " + input.name(),
                      [&input](std::size_t number) { return input.reread_line(number); }};
}

}  // namespace

void convert_report(const ConverterOptions& options, std::ostream& out, std::ostream& err) {
  const TrimmedOptions run = trimmed_options(options);
  check_command_line(run);
  const ExportTargets targets{run.output_path, target(run.csv_path, out), target(run.audit_path, out)};
  const std::vector<std::string> paths = target_names(targets);
  NullStream silence;
  std::ostream& progress = options.quiet ? static_cast<std::ostream&>(silence) : err;

  ReportInput input(options.report_path);
  const ExportResult result = export_report(source_of(input), export_request(options, run, paths, progress, err));
  err.flush();
  write_export_files(result, run.start_date, run.end_date, targets);
  // Data that did not reach standard output is no success: the program's
  // end names the failure, and "Done" is not said.
  if (!out.flush()) return;
  progress << export_done_text(result.rows.size(), paths) << '\n';
}

}  // namespace punchtally
