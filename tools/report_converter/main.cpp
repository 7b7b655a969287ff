// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// punchtally-report: the offline road from report text to the payroll summary
// document, for a report page read by other means than the window.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "command_line/program_conventions.h"
#include "command_line/usage_error.h"
#include "convert_report.h"
#include "converter_options.h"
#include "document/save_signals.h"

namespace {

constexpr const char* PROGRAM = "punchtally-report";

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  punchtally::prepare_process_for_saving();
  punchtally::StandardOutput standard_output;
  int status = 0;
  try {
    const punchtally::ConverterOptions options =
        punchtally::parse_converter_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << punchtally::CONVERTER_USAGE;
    } else if (options.version) {
      punchtally::write_version(std::cout, PROGRAM);
    } else {
      punchtally::convert_report(options, std::cout, std::cerr);
    }
  } catch (const punchtally::UsageError& error) {
    return punchtally::report_usage_error(std::cerr, PROGRAM, error.what());
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    status = 1;
  }
  return standard_output.finish(PROGRAM) ? status : 1;
}
