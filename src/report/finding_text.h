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

// The sentences of all findings, in the order of their lines.
std::vector<std::string> finding_texts(const ReportFindings& findings);

}  // namespace punchtally
