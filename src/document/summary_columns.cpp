// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/summary_columns.h"

namespace punchtally {

std::string cell_text(const SummaryLine& line, const SummaryColumn& column) {
  return column.field == ColumnField::Name ? line.name : figure_in(line, column).to_string();
}

}  // namespace punchtally
