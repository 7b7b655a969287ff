// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

#include "narration/log_sink.h"

#include "portal/rosnet_automation.h"
#include "report/report_parser.h"
#include "report/report_reading.h"
#include "report/report_source.h"

namespace punchtally::test_support {

// The result page's report read as the export's first step reads it: its
// lines through scrape_visible_table, parsed with the tab's inputs as the
// source of fallback dates, the narration going to log.
inline PunchReportReader::Result read_result_rows(RosnetAutomation& automation, ResultPage page, const LogSink& log) {
  const ReportReading reading = automation.scrape_visible_table(std::move(page));
  return parse_punch_report_lines(source_of(reading), log, [&automation] { return automation.current_input_values(); });
}

}  // namespace punchtally::test_support
