// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace punchtally::testing_support {

// Whether the test traces the child's system calls; a traced child stops
// at its start, before its first instruction.
enum class Tracing { None, ByTest };

// How to start punchtally-report in a child process of the test.
struct ConverterLaunch {
  std::vector<std::string> args;
  std::filesystem::path log_folder;       // receives its standard output and error
  std::optional<rlim_t> file_size_limit;  // ulimit -f, in bytes
  bool without_proc = false;              // in a mount namespace whose /proc is empty
  Tracing tracing = Tracing::None;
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

// The moments of a run at which a test may stop it: each right after the
// system call that makes it has returned, so the same moment on any machine.
enum class RunPoint {
  ReportOpened,     // the report is open for reading; nothing is saved yet
  TemporaryOpened,  // the new file exists in the output's folder, empty
  FirstWrite,       // the first write into the new file is done
  FileSynced,       // the new file is on disk, not yet named or renamed
  TemporaryNamed,   // an unnamed new file got its temporary name
  Renamed,          // the new file stands at the output's name
  FolderSynced,     // the folder is synced too, the save is over
};

struct InterruptedRun {
  bool point_reached = false;  // false when the run ended before the point
  ConverterRun run;
};

// Runs the converter (its launch traced by the test) up to the point, whose
// files are those in the folder and the report, sends it the signal there and
// lets it go on to its end.
InterruptedRun run_converter_until(const ConverterLaunch& launch, RunPoint point, const std::filesystem::path& folder,
                                   const std::filesystem::path& report, int signal_number);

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
