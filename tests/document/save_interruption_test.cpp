// Ends punchtally-report by a signal at random moments of a large save: the
// output must hold either the old bytes or the whole new document, and no
// temporary file may be left beside it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "converter_run.h"
#include "docx_readback.h"

namespace punchtally {
namespace {

namespace fs = std::filesystem;
using testing_support::ConverterLaunch;
using testing_support::TemporaryFolder;

// Enough employees for a document of about 1.4 MB.
constexpr int EMPLOYEES = 12000;
constexpr int RUNS = 28;
constexpr int SIGNALS[] = {SIGKILL, SIGTERM, SIGINT, SIGHUP};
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
  static const std::regex STAMP("Generated: \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d");
  return std::regex_replace(text, STAMP, "Generated: <time>");
}

struct TemporaryKind {
  const char* name;
  bool without_proc;  // then the file system's unnamed files cannot be named, and a named file is used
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
  testing_support::write_report(report, EMPLOYEES);
  const auto launch_for = [&](const fs::path& output) {
    return ConverterLaunch{
        {report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output", output.string()},
        root.path(),
        std::nullopt,
        GetParam().without_proc};
  };

  // One whole run gives the new document and the time a run takes.
  const fs::path reference = reference_folder / "summary.docx";
  const auto started = std::chrono::steady_clock::now();
  const auto whole = run_converter(launch_for(reference));
  const auto duration = std::chrono::steady_clock::now() - started;
  ASSERT_EQ(whole.exit_code, 0) << whole.err;
  const nlohmann::json read = testing_support::read_docx(reference);
  EXPECT_EQ(read["blocks"].back()["text"], "Verified Grand Total: 108000.00 hours");
  const std::string new_part = document_part(reference);
  ASSERT_FALSE(new_part.empty());
  std::cout << "whole run: " << std::chrono::duration_cast<std::chrono::milliseconds>(duration).count() << " ms, "
            << fs::file_size(reference) << " bytes\n";

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long> moment(0,
                                             std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
  const fs::path output = folder / "summary.docx";
  int interrupted = 0;
  int finished = 0;
  std::string leftovers;
  for (int run = 0; run < RUNS; ++run) {
    const int signal_number = SIGNALS[run % std::size(SIGNALS)];
    std::ofstream(output, std::ios::binary | std::ios::trunc) << OLD_BYTES;
    const ConverterLaunch launch = launch_for(output);
    const pid_t child = testing_support::start_converter(launch);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, signal_number);
    const auto ended = testing_support::finish_converter(child, launch);

    if (ended.signal == signal_number) {
      ++interrupted;
    } else {
      EXPECT_EQ(ended.exit_code, 0) << "run " << run << ": signal " << ended.signal << ", " << ended.err;
      ++finished;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path() != output) leftovers += "run " + std::to_string(run) + ": " + entry.path().string() + "\n";
    }
    const std::string content = testing_support::file_contents(output);
    if (content != OLD_BYTES) {
      EXPECT_EQ(testing_support::unzip_test(output), 0) << "run " << run;
      EXPECT_TRUE(document_part(output) == new_part) << "run " << run << ": neither the old nor the whole new";
    }
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  }
  EXPECT_EQ(leftovers, "") << "temporary files left";
  std::cout << interrupted << " runs ended by their signal, " << finished << " finished first\n";
  EXPECT_GE(interrupted, RUNS / 2);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveInterruption,
                         ::testing::Values(TemporaryKind{"UnnamedTemporary", false},
                                           TemporaryKind{"NamedTemporary", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace punchtally
