// punchtally-report: the offline road from report text to the payroll summary
// document, for a report page read by other means than the window.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "convert_report.h"
#include "converter_options.h"
#include "document/save_signals.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  punchtally::prepare_process_for_saving();
  try {
    const punchtally::ConverterOptions options =
        punchtally::parse_converter_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << punchtally::CONVERTER_USAGE;
      return 0;
    }
    punchtally::convert_report(options, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? 0 : 1;
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << error.what() << '\n';
    return 1;
  }
}
