// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own message as the tool reads it, on pages generated from every
// mix of the parts around it (navigation, header, footer, a form with its
// labels and buttons, a notice laid over the page) and every place a portal
// puts its message (the main region, a body without one, an alert, an
// element named as an error): only the message is read, cut to a few lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "portal/page_scripts.h"
#include "portal/signed_in_browser.h"
#include "webdriver_support/test_page.h"

namespace punchtally::test_support {
namespace {

constexpr const char* MESSAGE = "No punches found\nNo punches were recorded for 01-01-2024 \u2013 01-07-2024.";
constexpr const char* MESSAGE_HTML =
    "<h1>No punches found</h1><p>No punches were recorded for 01-01-2024 \u2013 01-07-2024.</p>";

// The parts around the message, each one bit of a mix.
const std::vector<std::string> PARTS{
    "<nav><a href='#'>Back Office</a> <a href='#'>Reports</a></nav>",
    "<header><strong>ROSNET</strong> Signed in as demo.manager</header>",
    "<footer>\u00a9 2024 ROSNET. Privacy</footer>",
    "<form><label for='s'>Start Date</label><input id='s'><button type='button'>Run Report</button></form>",
    "<div role='dialog' style='position:fixed;inset:0'><p>Session notice</p><button>Continue</button></div>",
};

enum class Place { Main, Body, Alert, ErrorClass };

std::string page(unsigned mix, Place place) {
  std::string around_before;
  std::string around_after;
  for (std::size_t part = 0; part < PARTS.size(); ++part) {
    if ((mix & (1U << part)) == 0) continue;
    // The footer and the notice come after the message, the others before.
    (part == 2 || part == 4 ? around_after : around_before) += PARTS[part];
  }
  switch (place) {
    case Place::Main:
      return around_before + "<main>" + MESSAGE_HTML + "</main>" + around_after;
    case Place::Body:
      return around_before + MESSAGE_HTML + around_after;
    case Place::Alert:
      return around_before + "<main><p>Employee Punch Report</p><div role='alert'>" + MESSAGE_HTML + "</div></main>" +
             around_after;
    case Place::ErrorClass:
      return around_before + "<main><p>Employee Punch Report</p><div class='form-error'>" + MESSAGE_HTML +
             "</div></main>" + around_after;
  }
  return "";
}

class PageMessage : public SignedInBrowser {
 protected:
  static nlohmann::json read(const std::string& html) {
    driver().navigate(testing_support::data_page("<!DOCTYPE html><html><body>" + html + "</body></html>"));
    return run_script(std::string(page_scripts::READ_PAGE_MESSAGE));
  }
};

TEST_F(PageMessage, ReadsOnlyTheMessageWhereverThePortalPutsIt) {
  for (unsigned mix = 0; mix < (1U << PARTS.size()); ++mix) {
    for (const Place place : {Place::Main, Place::Body, Place::Alert, Place::ErrorClass}) {
      SCOPED_TRACE("mix " + std::to_string(mix) + ", place " + std::to_string(static_cast<int>(place)));
      const nlohmann::json message = read(page(mix, place));
      const bool alerting = place == Place::Alert || place == Place::ErrorClass;
      EXPECT_EQ(page_scripts::text_at(message, "alert"), alerting ? MESSAGE : "");
      EXPECT_EQ(page_scripts::text_at(message, "main"),
                alerting ? std::string("Employee Punch Report\n") + MESSAGE : std::string(MESSAGE));
    }
  }
}

TEST_F(PageMessage, ALongMessageIsCutToAFewLinesWithoutSplittingACharacter) {
  std::string html = "<main>";
  for (int line = 1; line <= 10; ++line) html += "<p>Line " + std::to_string(line) + "</p>";
  html += "</main>";
  EXPECT_EQ(page_scripts::text_at(read(html), "main"), "Line 1\nLine 2\nLine 3\nLine 4\nLine 5\nLine 6");
  // 300 characters outside the basic plane, each two UTF-16 units: the cut
  // counts characters.
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "\U0001F552";
  const std::string cut = page_scripts::text_at(read("<main><p>" + wide + "</p><p>" + wide + "</p></main>"), "main");
  EXPECT_EQ(cut, wide + "\n" + wide.substr(0, 100 * std::string("\U0001F552").size()));
}

}  // namespace
}  // namespace punchtally::test_support
