// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends punchtally-report by a signal at chosen moments of a large save (the
// report read, the new file made, its first write, its sync, its naming, the
// rename, the folder's sync): the output must hold either the old bytes or the
// whole new document, and no temporary file may be left beside it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "converter_run.h"
#include "docx_readback.h"

namespace punchtally {
namespace {

namespace fs = std::filesystem;
using testing_support::ConverterLaunch;
using testing_support::RunPoint;
using testing_support::TemporaryFolder;
using testing_support::Tracing;

// Long random names make a document of about 130 kB with few rows: more than
// one small write, and quick to make, as the moments are chosen rather than
// hit by timing.
constexpr int EMPLOYEES = 100;
constexpr std::size_t NAME_LENGTH = 2000;
constexpr int SIGNALS[] = {SIGKILL, SIGTERM, SIGINT};
const std::string OLD_BYTES = "the old document";

// The document part of a .docx, the time it was made blanked; empty when the
// package cannot be read.
std::string document_part(const fs::path& docx) {
  FILE* pipe = ::popen(("unzip -p '" + docx.string() + "' word/document.xml 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return "";
  std::string text;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  if (::pclose(pipe) != 0) return "";
  // "Generated: MM-DD-YYYY HH:MM:SS"
  const std::size_t stamp = text.find("Generated: ");
  if (stamp != std::string::npos) text.replace(stamp + 11, 19, "<time>");
  return text;
}

const char* signal_name(int signal_number) {
  switch (signal_number) {
    case SIGKILL:
      return "SIGKILL";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "SIGINT";
  }
}

const char* point_name(RunPoint point) {
  switch (point) {
    case RunPoint::ReportOpened:
      return "report opened";
    case RunPoint::TemporaryOpened:
      return "new file opened";
    case RunPoint::FirstWrite:
      return "first write";
    case RunPoint::FileSynced:
      return "file synced";
    case RunPoint::TemporaryNamed:
      return "new file named";
    case RunPoint::Renamed:
      return "renamed";
    case RunPoint::FolderSynced:
      return "folder synced";
  }
  return "?";
}

// From the rename on the output is the new document.
bool replaced_at(RunPoint point) { return point == RunPoint::Renamed || point == RunPoint::FolderSynced; }

// Where a named temporary file stands when the point is passed; SIGKILL,
// which no handler sees, leaves it for the next save to remove.
bool named_temporary_at(RunPoint point, bool without_proc) {
  switch (point) {
    case RunPoint::TemporaryOpened:
    case RunPoint::FirstWrite:
    case RunPoint::FileSynced:
      return without_proc;
    case RunPoint::TemporaryNamed:
      return true;
    default:
      return false;
  }
}

struct TemporaryKind {
  const char* name;
  bool without_proc;  // then the file system's unnamed files cannot be named, and a named file is used
  std::vector<RunPoint> points;
};

class SaveInterruption : public ::testing::TestWithParam<TemporaryKind> {};

TEST_P(SaveInterruption, OutputIsOldOrWholeNewAndNoTemporaryIsLeft) {
  if (GetParam().without_proc) {
    if (const auto reason = testing_support::why_not_without_proc()) GTEST_SKIP() << *reason;
  }
  TemporaryFolder root;
  const fs::path folder = root.path() / "out";
  const fs::path reference_folder = root.path() / "reference";
  fs::create_directory(folder);
  fs::create_directory(reference_folder);
  const fs::path report = root.path() / "report.txt";
  testing_support::write_report(report, EMPLOYEES, NAME_LENGTH);
  const auto launch_for = [&](const fs::path& output, Tracing tracing) {
    return ConverterLaunch{
        {report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output", output.string()},
        root.path(),
        std::nullopt,
        GetParam().without_proc,
        tracing};
  };

  // One whole run gives the new document.
  const fs::path reference = reference_folder / "summary.docx";
  const auto whole = run_converter(launch_for(reference, Tracing::None));
  ASSERT_EQ(whole.exit_code, 0) << whole.err;
  // python-docx takes minutes over a table this long; the package check and
  // the closing paragraph show the document whole.
  ASSERT_EQ(testing_support::unzip_test(reference), 0);
  const std::string new_part = document_part(reference);
  ASSERT_NE(new_part.find("Verified Grand Total: " + std::to_string(9 * EMPLOYEES) + ".00 hours"), std::string::npos);

  const fs::path output = folder / "summary.docx";
  const auto others = [&] {
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path() != output) names += " " + entry.path().filename().string();
    }
    return names;
  };
  for (const RunPoint point : GetParam().points) {
    for (const int signal_number : SIGNALS) {
      SCOPED_TRACE(std::string(signal_name(signal_number)) + " once " + point_name(point));
      std::ofstream(output, std::ios::binary | std::ios::trunc) << OLD_BYTES;
      const auto ended = testing_support::run_converter_until(launch_for(output, Tracing::ByTest), point, folder,
                                                              report, signal_number);
      ASSERT_TRUE(ended.point_reached) << "exit " << ended.run.exit_code << ", " << ended.run.err;
      EXPECT_EQ(ended.run.signal, signal_number) << ended.run.err;

      const std::string content = testing_support::file_contents(output);
      if (replaced_at(point)) {
        EXPECT_EQ(testing_support::unzip_test(output), 0);
        EXPECT_TRUE(document_part(output) == new_part) << "not the whole new document";
      } else {
        EXPECT_EQ(content, OLD_BYTES);
      }
      if (signal_number == SIGKILL && named_temporary_at(point, GetParam().without_proc)) {
        EXPECT_NE(others(), "") << "no temporary file where one was made";
        // A save elsewhere leaves it; the next save in the folder removes it,
        // as no live process holds it.
        const auto next = run_converter(launch_for(reference_folder / "next.docx", Tracing::None));
        EXPECT_EQ(next.exit_code, 0) << next.err;
        const auto sweeping = run_converter(launch_for(output, Tracing::None));
        EXPECT_EQ(sweeping.exit_code, 0) << sweeping.err;
      }
      EXPECT_EQ(others(), "") << "temporary files left";
      for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    }
  }
}

constexpr RunPoint NAMED_FILE_POINTS[] = {RunPoint::ReportOpened, RunPoint::TemporaryOpened, RunPoint::FirstWrite,
                                          RunPoint::FileSynced,   RunPoint::Renamed,         RunPoint::FolderSynced};

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveInterruption,
    ::testing::Values(TemporaryKind{"UnnamedTemporary",
                                    false,
                                    {RunPoint::ReportOpened, RunPoint::TemporaryOpened, RunPoint::FirstWrite,
                                     RunPoint::FileSynced, RunPoint::TemporaryNamed, RunPoint::Renamed,
                                     RunPoint::FolderSynced}},
                      TemporaryKind{"NamedTemporary", true,
                                    std::vector<RunPoint>(std::begin(NAMED_FILE_POINTS), std::end(NAMED_FILE_POINTS))}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace punchtally
