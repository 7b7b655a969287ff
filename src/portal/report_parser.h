#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hours/punch_row.h"
#include "log_sink.h"

namespace punchtally {

// Candidates for the report day, in order of preference; called at most once,
// only when the report carries no usable date of its own.
using FallbackDateSource = std::function<std::vector<std::string>()>;

// Turns report lines into punch rows in report order, never empty. Raises
// ReportError with the report's diagnostic messages, or the ValueError
// of an impossible date.
std::vector<PunchRow> parse_punch_report_lines(const std::vector<std::string>& lines, const LogSink& log,
                                               const FallbackDateSource& fallback_date_values);

}  // namespace punchtally
