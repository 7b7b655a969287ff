// punchtally-report: the offline road from report text to the payroll summary
// document, for a report page read by other means than the window.

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "convert_report.h"
#include "converter_options.h"

namespace {

// A large report becomes a few hundred megabytes of small rows, and touching
// that much fresh memory page by page can cost more than reading the report.
// glibc backs its heap with transparent huge pages only when told so at start,
// so the program starts itself once more with that setting. Should that fail,
// it runs on as it is.
void start_again_with_huge_pages(char** argv) {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (tunables != nullptr && std::strstr(tunables, "glibc.malloc.hugetlb") != nullptr) return;
  const std::string setting = "glibc.malloc.hugetlb=1";
  const std::string value = tunables != nullptr && *tunables != '\0' ? std::string(tunables) + ":" + setting : setting;
  if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
}

}  // namespace

int main(int argc, char** argv) {
  start_again_with_huge_pages(argv);
  std::ios::sync_with_stdio(false);
  try {
    const punchtally::ConverterOptions options =
        punchtally::parse_converter_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << punchtally::CONVERTER_USAGE;
      return 0;
    }
    punchtally::convert_report(options, std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << error.what() << '\n';
    return 1;
  }
}
