// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_source.h"

namespace punchtally {

ReportSource source_of(const ReportReading& reading) {
  return ReportSource{[&reading](const ReportLineVisit& visit) {
                        for (std::size_t i = 0; i < reading.lines.size(); ++i) {
                          visit(reading.lines[i], reading.line_numbers[i]);
                        }
                      },
                      reading.lines.size(), reading.pages_not_read};
}

}  // namespace punchtally
