// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "report/report_findings.h"

namespace punchtally {

// Each finding as one sentence without a prefix, the window and the
// converter putting their own before it: "line 12 looks like a punch but
// was not read: ..." or "line 14: the Employee Total of Doe, Mary is 16.00
// hours, but the rows read for it add up to 8.00 hours", or "line 30 is
// dated 03/21/24, outside 03-04-2024 to 03-17-2024".
std::string finding_text(const UnreadPunchLine& line);
std::string finding_text(const TotalMismatch& mismatch);
std::string finding_text(const LineOutsideRange& line);
// "only pages 1 to 2 of 3 were read", or "only page 1 of 3 was read".
std::string finding_text(const PagesNotRead& pages);
std::string finding_text(const BlockWithoutTotal& block);

// The sentences of all findings: the pages not read first, as they concern
// the whole report, then the others in the order of their lines.
std::vector<std::string> finding_texts(const ReportFindings& findings);

}  // namespace punchtally
