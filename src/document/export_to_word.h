// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "document/summary_table.h"
#include "hours/punch_row.h"

namespace punchtally {

// Sums up the rows per employee and writes the payroll summary document at
// output_path, replacing any file there only once the new one is complete.
void export_to_word(const std::vector<PunchRow>& rows, const std::string& start_date, const std::string& end_date,
                    const std::string& output_path);

// Writes the document of a summary already made, for a caller that shows the
// same table elsewhere too. A table without employees gives the document's
// "No employee rows were summarized." instead of a table.
void write_summary_document(const SummaryTable& table, const std::string& start_date, const std::string& end_date,
                            const std::string& output_path);

}  // namespace punchtally
