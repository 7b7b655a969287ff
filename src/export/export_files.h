// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "export/export_road.h"

namespace punchtally {

// Where one written form of an export goes: nowhere (neither set), a file
// (path), or a stream such as standard output (stream, and path names it).
struct ExportTarget {
  std::string path;
  std::ostream* stream = nullptr;

  bool wanted() const { return stream != nullptr || !path.empty(); }
};

// The forms an export writes: the summary document, its table as CSV and the
// audit of each figure. The document goes to a file only.
struct ExportTargets {
  std::string document;
  ExportTarget csv{};
  ExportTarget audit{};
};

// The places written to, the document first, as the done message names them.
std::vector<std::string> target_names(const ExportTargets& targets);

// Writes each wanted form of the export of start_date to end_date. Every file
// target is looked at before any is written, so that a path that cannot take
// its file leaves all of them as they were; each file is saved whole or not
// at all. Raises DocumentError naming the path that failed.
void write_export_files(const ExportResult& result, const std::string& start_date, const std::string& end_date,
                        const ExportTargets& targets);

}  // namespace punchtally
