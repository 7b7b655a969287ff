#pragma once

#include <string>
#include <vector>

#include "document/summary_table.h"

namespace punchtally {

// One finished export as the summary window shows it: the same table that
// was written to the document, and the findings of the report's check.
struct ExportOutcome {
  std::string start_date;
  std::string end_date;
  std::string output_path;
  SummaryTable table;
  std::vector<std::string> findings;  // each naming its report line
};

}  // namespace punchtally
