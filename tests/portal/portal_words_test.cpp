// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the tool passes on the portal's words: what to do is said only where
// the words leave no doubt, and a page says it found nothing in the words
// portals use for it, in any case of letters.
#include <gtest/gtest.h>

#include <string>

#include "app/captions.h"
#include "portal/portal_words.h"

namespace punchtally {
namespace {

constexpr const char* CHECK_THEM = "\n\nCheck the user name and password and press \"1) Login\" again.";

struct RefusalCase {
  const char* words;
  bool advised;
};

class RefusedSignIn : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedSignIn, QuotesThePortalAndAdvisesOnlyOnCredentialsNotAccepted) {
  const RefusalCase& tried = GetParam();
  const std::string quoted =
      "The portal did not sign in. The portal said: \u201c" + std::string(tried.words) + "\u201d";
  EXPECT_EQ(refused_sign_in_message(tried.words, window_captions()), tried.advised ? quoted + CHECK_THEM : quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Words, RefusedSignIn,
    testing::Values(RefusalCase{"The user name or password is not correct.", true},
                    RefusalCase{"Invalid username or password", true}, RefusalCase{"WRONG PASSWORD.", true},
                    RefusalCase{"The password you entered did not match our records.", true},
                    // Locked or disabled: the password again would not mend it.
                    RefusalCase{"This account is locked after too many failed sign-ins. Contact your administrator "
                                "to unlock it.",
                                false},
                    RefusalCase{"Invalid password. Your account has been disabled.", false},
                    // Words that name neither the password nor the user name.
                    RefusalCase{"The service is not available right now. Try again later.", false},
                    RefusalCase{"Invalid request", false}, RefusalCase{"Your password expires in 3 days.", false}));

TEST(NothingFound, TheWordsOfPortalsThatFoundNothingInAnyCase) {
  for (const char* words :
       {"No punches found", "No punches were recorded for 01-01-2024 \u2013 01-07-2024.", "NO RECORDS FOUND",
        "No data available for the selected range", "No results.", "There is nothing to show for these dates."}) {
    EXPECT_TRUE(says_nothing_found(words)) << words;
  }
  for (const char* words : {"Loading report...", "Employee Punch Report for 3/4/2024 - 3/10/2024",
                            "Session expires in 14:59", "Punch Detail", "Nobody", ""}) {
    EXPECT_FALSE(says_nothing_found(words)) << words;
  }
}

TEST(NothingFound, TheMessageNamesTheDatesAskedForAndQuotesThePortal) {
  EXPECT_EQ(nothing_found_message("No punches found\nNone for this week.", "01-01-2024 to 01-07-2024"),
            "The portal has no report for the dates asked for, 01-01-2024 to 01-07-2024. The portal said: "
            "\u201cNo punches found\nNone for this week.\u201d");
}

}  // namespace
}  // namespace punchtally
