// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "document/summary_table.h"

namespace punchtally {

// The export's last step: writes the payroll summary document of the table
// at output_path, replacing any file there only once the new one is complete.
// The table is the one the export's other outputs show. A table without
// employees gives the document's "No employee rows were summarized." instead
// of a table.
void export_to_word(const SummaryTable& table, const std::string& start_date, const std::string& end_date,
                    const std::string& output_path);

}  // namespace punchtally
