// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "home_page.h"

#include "html.h"

namespace punchtally::stand_in {

// Joins the escaped user name between two fixed pieces of HTML, so a name with a < in it shows as
// text. The link's path must stay the one PortalSite::install registers for the criteria page.
std::string home_page(std::string_view user) {
  std::string page = R"html(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<title>ROSNET Back Office</title>
<style>body { font-family: sans-serif; margin: 2rem; }</style></head>
<body>
<h1>ROSNET Back Office</h1>
<p>Signed in as )html";
  page += html_escape(user);
  page += R"html(.</p>
<h2>Labor reports</h2>
<ul><li><a href="/Report/Select/115">Employee Punch Report</a></li></ul>
</body></html>
)html";
  return page;
}

}  // namespace punchtally::stand_in
