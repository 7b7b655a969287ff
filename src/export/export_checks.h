// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace punchtally {

// Whether a range whose end date comes before its start may be exported. The
// window lets it pass, as the portal answers such a range with whatever it
// holds; the converter, which has no portal to ask, refuses it.
enum class EndBeforeStart { Allowed, Refused };

// The inputs of an export as its front gives them, trimmed.
struct ExportInputs {
  std::string start_date;
  std::string end_date;
  // Whether the front was given any place to write to.
  bool has_output = false;
};

// The checks every export makes before it reads a report, in the order a
// person reads them: an output first, then the start and the end date.
// Raises ValueError with the message of the first that fails.
void check_export_inputs(const ExportInputs& inputs, EndBeforeStart end_before_start);

}  // namespace punchtally
