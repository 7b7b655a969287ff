// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_source.h"

#include <algorithm>
#include <utility>

namespace punchtally {

// Both functions keep a reference to the reading and copy no lines up front, which is why it must
// outlive the source. Line i and number i belong together, so the two lists must be equally long
// and in the same order.
ReportSource source_of(const ReportReading& reading, std::string name) {
  return ReportSource{[&reading](const ReportLineVisit& visit) {
                        for (std::size_t i = 0; i < reading.lines.size(); ++i) {
                          visit(reading.lines[i], reading.line_numbers[i]);
                        }
                      },
                      reading.lines.size(), reading.pages_not_read, std::move(name),
                      [&reading](std::size_t number) -> std::optional<std::string> {
                        // Searches from the front, so a repeated number yields its first line; the
                        // offset found indexes the lines.
                        const auto found = std::find(reading.line_numbers.begin(), reading.line_numbers.end(), number);
                        if (found == reading.line_numbers.end()) return std::nullopt;
                        return reading.lines[static_cast<std::size_t>(found - reading.line_numbers.begin())];
                      }};
}

}  // namespace punchtally
