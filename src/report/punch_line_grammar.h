// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace punchtally {

// The fields of one punch line, each as printed (name and job trimmed). They
// view the matched line, which must outlive them.
struct PunchLineFields {
  std::string_view employee_name;
  std::string_view crew_job;
  std::string_view day;  // empty for a line without a day field
  std::string_view shift_begin;
  std::string_view shift_end;
  std::string_view hours;
};

// The line's reading with a day field when it has one, else its reading
// without; none when it is no punch line. One scan of the line's tail serves
// both readings.
std::optional<PunchLineFields> match_punch_line(std::string_view line);

// The line's reading without a day field, even where it has one. Each reading
// covers the whole line and takes the report's preferred split, in time
// linear in the line's length.
std::optional<PunchLineFields> match_punch_line_without_day(std::string_view line);

// The loose test of the result-page watch: a punch line without a day field
// (every punch line with a day field passes it too).
bool is_loose_punch_line(std::string_view line);

}  // namespace punchtally
