// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When a result page may be read the moment it is seen: only when nothing on
// it can draw any more and its report ends every block with its total. Each
// sign that a page may still draw is put on an otherwise whole page of its
// own; each must keep the reading waiting for the page to stand still.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "portal/data_url.h"
#include "portal/signed_in_browser.h"
#include "portal/tab_reading.h"

namespace punchtally::test_support {
namespace {

const std::vector<std::string> WHOLE_REPORT = {
    "Employee Punch Report for 3/4/2024 - 3/10/2024",
    "Employee Job Day Shift Begin Shift End Hours",
    "Alvarez, Maria Line Cook Mon 3/4/24 6:00 AM 2:30 PM 8.50",
    "Alvarez, Maria Line Cook Tue 3/5/24 6:00 AM 2:30 PM 8.50",
    "Employee Total 17.00",
    "Brooks, Daniel Server Tue 3/5/24 4:30 PM 10:15 PM 5.75",
    "Employee Total 5.75",
};

// A result page of the report's lines, with `head` in its head and `extra`
// after the lines.
std::string result_page(const std::vector<std::string>& lines, const std::string& head = "",
                        const std::string& extra = "") {
  std::string html = "<!DOCTYPE html><html><head><title>Employee Punch Report</title>" + head + "</head><body>";
  for (const std::string& line : lines) html += "<div>" + line + "</div>";
  return html + extra + "</body></html>";
}

std::string framed_page(const std::string& frame_body) {
  std::string srcdoc;
  for (const char c : frame_body) srcdoc += c == '"' ? std::string("&quot;") : std::string(1, c);
  return result_page(WHOLE_REPORT, "", "<iframe srcdoc=\"" + srcdoc + "\"></iframe>");
}

struct PageCase {
  const char* name;
  std::string html;
  bool may_draw;
};

class SettleEvidence : public SignedInBrowser {
 protected:
  // Opens the page and reads it once the frames it has are read too.
  static TabReading open_and_read(const std::string& html) {
    open_tab("about:blank");
    driver().navigate(data_url(html));
    webdriver::Waiter(shared_automation->units->browser.driver(), std::chrono::seconds(10))
        .until(
            [](webdriver::Session& session) {
              return session.execute_script("return document.readyState;") == "complete";
            },
            "the page to load");
    return read_tab(driver(), "evidence");
  }

  // Adds a line to the page's report, as a page that draws on would.
  static void draw_one_more_line(const std::string& line) {
    run_script(
        "const div = document.createElement('div'); div.textContent = arguments[0];"
        "document.body.appendChild(div);",
        nlohmann::json::array({line}));
  }
};

TEST_F(SettleEvidence, EverySignThatThePageMayStillDrawIsSeen) {
  const std::string frame_report = "<div>Employee Total 1.00</div>";
  const PageCase cases[] = {
      {"a page as the server sent it", result_page(WHOLE_REPORT), false},
      {"a script that does nothing", result_page(WHOLE_REPORT, "", "<script>const unused = 1;</script>"), true},
      {"a script in the head", result_page(WHOLE_REPORT, "<script>window.x = 1;</script>"), true},
      {"an event handler attribute on the body",
       "<!DOCTYPE html><html><body onload=\"window.x = 1\"><div>" + WHOLE_REPORT.back() + "</div></body></html>", true},
      {"a button with a click handler", result_page(WHOLE_REPORT, "", "<button onclick=\"window.x = 1\">Go</button>"),
       true},
      {"a refresh", result_page(WHOLE_REPORT, "<meta http-equiv=\"refresh\" content=\"3600\">"), true},
      {"a running animation",
       result_page(WHOLE_REPORT,
                   "<style>@keyframes s { to { opacity: .5; } } div { animation: s 1s infinite; }</style>"),
       true},
      {"a plug-in", result_page(WHOLE_REPORT, "", "<object data=\"about:blank\"></object>"), true},
      {"a javascript: frame", result_page(WHOLE_REPORT, "", "<iframe src=\"javascript:''\"></iframe>"), true},
      {"a frame as the server sent it", framed_page(frame_report), false},
      {"a frame with a script", framed_page(frame_report + "<script>window.x = 1;</script>"), true},
  };
  for (const PageCase& page : cases) {
    SCOPED_TRACE(page.name);
    const TabReading reading = open_and_read(page.html);
    EXPECT_FALSE(reading.lines.empty());
    EXPECT_EQ(reading.may_draw, page.may_draw);
    TearDown();
  }
}

TEST_F(SettleEvidence, APageThatChangedOrIsLoadingAgainMayStillDraw) {
  EXPECT_FALSE(open_and_read(result_page(WHOLE_REPORT)).may_draw);
  draw_one_more_line(WHOLE_REPORT.back());
  EXPECT_TRUE(read_tab(driver(), "evidence").may_draw);
  TearDown();

  open_and_read(result_page(WHOLE_REPORT));
  // An open document is still being written: it loads until it is closed.
  run_script("document.open(); document.write(arguments[0]);", nlohmann::json::array({result_page(WHOLE_REPORT)}));
  EXPECT_TRUE(read_tab(driver(), "evidence").may_draw);
}

// The line drawn after the first reading shows in the settled reading
// exactly when the reading waited for the page to stand still.
TEST_F(SettleEvidence, OnlyAWholeReportOnAPageThatCannotDrawIsReadAtOnce) {
  std::vector<std::string> without_last_total(WHOLE_REPORT.begin(), WHOLE_REPORT.end() - 1);
  std::vector<std::string> without_totals;
  for (const std::string& line : WHOLE_REPORT) {
    if (line.rfind("Employee Total", 0) != 0) without_totals.push_back(line);
  }
  struct SettleCase {
    const char* name;
    std::string html;
    bool waits;
  };
  const SettleCase cases[] = {
      {"a whole report on a page that cannot draw", result_page(WHOLE_REPORT), false},
      {"the last block without its total", result_page(without_last_total), true},
      {"a report without totals", result_page(without_totals), true},
      {"a whole report on a page with a script", result_page(WHOLE_REPORT, "<script>window.x = 1;</script>"), true},
  };
  const std::string drawn_later = "Chen, Wei Host Wed 3/6/24 5:00 PM 9:00 PM 4.00";
  for (const SettleCase& page : cases) {
    SCOPED_TRACE(page.name);
    TabReading first = open_and_read(page.html);
    const std::size_t lines_first = first.lines.size();
    draw_one_more_line(drawn_later);
    const TabReading settled = settled_reading(driver(), std::move(first), "evidence",
                                               std::chrono::steady_clock::now() + std::chrono::seconds(20),
                                               PortalNarration({}, {}, window_captions()));
    const bool waited = page.waits;
    EXPECT_EQ(settled.lines.size(), lines_first + (waited ? 1 : 0));
    EXPECT_EQ(!settled.lines.empty() && settled.lines.back() == drawn_later, waited);
    TearDown();
  }
}

}  // namespace
}  // namespace punchtally::test_support
