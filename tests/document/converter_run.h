#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace punchtally::testing_support {

// How to start punchtally-report in a child process of the test.
struct ConverterLaunch {
  std::vector<std::string> args;
  std::filesystem::path log_folder;       // receives its standard output and error
  std::optional<rlim_t> file_size_limit;  // ulimit -f, in bytes
  bool without_proc = false;              // in a mount namespace whose /proc is empty
};

struct ConverterRun {
  int exit_code = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string out;
  std::string err;
};

pid_t start_converter(const ConverterLaunch& launch);
ConverterRun finish_converter(pid_t child, const ConverterLaunch& launch);
ConverterRun run_converter(const ConverterLaunch& launch);

// Whether this test may run the converter with an empty /proc (root, with
// mount namespaces, and a program that starts without /proc), or why not.
std::optional<std::string> why_not_without_proc();

// A report of the given number of employees, one punch line of 9 hours each.
// Names longer than four letters are filled up with random letters, which
// keep the document large once compressed.
void write_report(const std::filesystem::path& path, int employees, std::size_t name_length = 4);

// Waits until the running child has a file open in the folder, true, or has
// ended, false; the child is not reaped.
bool wait_for_open_file_in(pid_t child, const std::filesystem::path& folder);

std::string file_contents(const std::filesystem::path& path);

}  // namespace punchtally::testing_support
