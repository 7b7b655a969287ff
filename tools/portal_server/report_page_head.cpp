// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_page_head.h"

namespace punchtally::stand_in {

// Joins the shared rules and the caller's in one style element, the caller's last, so that they
// win at equal specificity; `styles` goes in unescaped, as CSS.
std::string report_page_head(std::string_view styles) {
  std::string head = R"html(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<title>Employee Punch Report</title>
<style>
body { font-family: monospace; margin: 2rem; }
h1 { font-size: 1.2rem; }
.line { white-space: pre; }
)html";
  head += styles;
  return head + "</style></head>\n<body>\n";
}

}  // namespace punchtally::stand_in
