// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <ostream>

#include "converter_options.h"

namespace punchtally {

// Checks the options as the window's export checks its fields, reads and
// parses the report, and writes the document. Standard output (out) gets only
// the CSV of "--csv -"; the progress lines (unless quiet), the
// reconciliation's warnings and the note on a long range go to err. Options
// that do not fit raise UsageError; other failures are raised too, among them
// the findings under FindingPolicy::Fail; the document is then not written.
void convert_report(const ConverterOptions& options, std::ostream& out, std::ostream& err);

}  // namespace punchtally
