// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hours/date_time.h"
#include "hours/punch_row.h"

namespace punchtally {

// A shift's start and end as its day and clock texts give them.
struct ShiftSpan {
  DateTime start;
  DateTime end;
};

// The shift of every row, each read once for an export: the range check, the
// count and the message that names an unreadable row all take it from here.
class RowShifts {
 public:
  explicit RowShifts(const std::vector<PunchRow>& rows);

  std::size_t size() const { return spans_.size(); }

  // The shift of rows[row]; none when its texts do not read.
  const std::optional<ShiftSpan>& of(std::size_t row) const { return spans_[row]; }

  // The shift of rows[row]; raises the ValueError of its reading when its
  // texts do not read.
  ShiftSpan read(std::size_t row) const;

  // The first row whose texts do not read, and why; none when every row reads.
  std::optional<std::pair<std::size_t, std::string>> first_unreadable() const;

 private:
  std::vector<std::optional<ShiftSpan>> spans_;
  std::vector<std::pair<std::size_t, std::string>> problems_;  // in row order
};

}  // namespace punchtally
