// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_files.h"

#include "document/audit_csv.h"
#include "document/export_to_word.h"
#include "document/save_target.h"
#include "document/summary_csv.h"

namespace punchtally {

// Sends one export result to as many as three places, in the order document, CSV, audit, which
// target_names also follows. For the CSV and the audit a set stream wins over a path.
std::vector<std::string> target_names(const ExportTargets& targets) {
  std::vector<std::string> names;
  if (!targets.document.empty()) names.push_back(targets.document);
  for (const ExportTarget* target : {&targets.csv, &targets.audit}) {
    if (target->wanted()) names.push_back(target->path);
  }
  return names;
}

void write_export_files(const ExportResult& result, const std::string& start_date, const std::string& end_date,
                        const ExportTargets& targets) {
  if (!targets.document.empty()) find_save_target(targets.document);
  for (const ExportTarget* target : {&targets.csv, &targets.audit}) {
    // With a stream set, the path is only its label in target_names, so it must not be looked up
    // as a file.
    if (target->stream == nullptr && !target->path.empty()) find_save_target(target->path);
  }
  // The writes run one after another with no rollback: an audit that fails to save leaves the
  // document and CSV already written in place.
  if (!targets.document.empty()) export_to_word(result.table, start_date, end_date, targets.document);
  if (targets.csv.stream != nullptr) {
    *targets.csv.stream << summary_csv(result.table);
  } else if (!targets.csv.path.empty()) {
    save_summary_csv(result.table, targets.csv.path);
  }
  if (targets.audit.stream != nullptr) {
    *targets.audit.stream << audit_csv(result.audit, result.rows, result.line_numbers);
  } else if (!targets.audit.path.empty()) {
    save_audit_csv(result.audit, result.rows, result.line_numbers, targets.audit.path);
  }
}

}  // namespace punchtally
