// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/row_shifts.h"

#include <algorithm>

#include "error/value_error.h"
#include "hours/shift_times.h"

namespace punchtally {

// Reads every row's shift once, up front, and keeps either its span or the message of its
// ValueError, so one bad row does not stop the others. Each index has a span or exactly one entry
// in problems_, which read relies on when it throws the stored message again.
RowShifts::RowShifts(const std::vector<PunchRow>& rows) {
  spans_.resize(rows.size());
  ShiftTimeReader reader;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PunchRow& row = rows[i];
    try {
      const auto [start, end] = reader.read(row.day, row.shift_begin, row.shift_end);
      spans_[i] = ShiftSpan{start, end};
    } catch (const ValueError& error) {
      // Rows are visited in ascending order, which leaves problems_ sorted for the binary search
      // in read.
      problems_.emplace_back(i, error.what());
    }
  }
}

ShiftSpan RowShifts::read(std::size_t row) const {
  if (spans_[row]) return *spans_[row];
  const auto problem =
      std::lower_bound(problems_.begin(), problems_.end(), row,
                       [](const std::pair<std::size_t, std::string>& p, std::size_t r) { return p.first < r; });
  throw ValueError(problem->second);
}

std::optional<std::pair<std::size_t, std::string>> RowShifts::first_unreadable() const {
  if (problems_.empty()) return std::nullopt;
  return problems_.front();
}

}  // namespace punchtally
