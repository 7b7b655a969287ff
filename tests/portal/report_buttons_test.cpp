/*
 * Pins the XPath expressions used to find the button that runs a report, both near a given element
 * and across the whole page. Each test compares the complete list as a vector, so a changed
 * character, a missing entry or a different order fails it.
 */
#include "portal/report_buttons.h"

#include <gtest/gtest.h>

namespace punchtally {
namespace {

// The expressions as the portal receives them, written out in full.
TEST(ReportButtons, NearbyCandidatesKeepTheirExactTextAndOrder) {
  // The leading dot keeps a search below the element it starts from. XPath's translate swaps the
  // listed capitals for small letters one by one, so "Run" is compared as "run". The entry for
  // "view report" stands before "view", which would match the same button and others too.
  const std::vector<std::string> expected{
      ".//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'run')]",
      ".//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'view report')]",
      ".//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'view')]",
      ".//input[@type='submit']",
      ".//"
      "input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'run')]",
      ".//input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),"
      "'view')]",
  };
  EXPECT_EQ(nearby_button_candidates(), expected);
}

TEST(ReportButtons, PageWideCandidatesKeepTheirExactTextAndOrder) {
  // Without the leading dot the search covers the whole document. This list also accepts search,
  // apply and generate buttons, a search input and, last of all, a link containing "run".
  const std::vector<std::string> expected{
      "//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'run')]",
      "//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'view report')]",
      "//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'view')]",
      "//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'search')]",
      "//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'apply')]",
      "//button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'generate')]",
      "//input[@type='submit']",
      "//"
      "input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'run')]",
      "//"
      "input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'view')]",
      "//input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),"
      "'search')]",
      "//a[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT',"
      "'runviewsearchapplygeneratesubmit'),'run')]",
  };
  EXPECT_EQ(page_wide_button_candidates(), expected);
}

}  // namespace
}  // namespace punchtally
