// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a realistic punch report of the given number of lines, for timing
// punchtally-report on large input: make_punch_report LINES OUT.txt

#include <cstdio>
#include <cstdlib>
#include <string>

#include "realistic_report.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: make_punch_report LINES OUT.txt\n");
    return 1;
  }
  const std::string text = punchtally::realistic_report(std::strtoull(argv[1], nullptr, 10));
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
