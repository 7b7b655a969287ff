#pragma once

#include <cstddef>
#include <ostream>

#include "converter_options.h"

namespace punchtally {

// Checks the options as the window's export checks its fields, reads and
// parses the report, and writes the document. The parser's log lines and
// then the result text go to out; the reconciliation's warnings and the note
// on a long range go to err. Failures are raised, among them the findings
// under FindingPolicy::Fail; the document is then not written.
void convert_report(const ConverterOptions& options, std::ostream& out, std::ostream& err);

}  // namespace punchtally
