// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/sign_in_page.h"

#include <gtest/gtest.h>

namespace punchtally {
namespace {

TEST(SignInPage, EitherMarkIsTheSignInPage) {
  struct Case {
    bool marker_in_title;
    bool user_name_box_shown;
    bool sign_in_page;
  };
  // All four combinations of the two marks: either one alone is enough, and only the absence of
  // both gives false.
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  for (const Case& c : cases) {
    // The braces fill the marks by position, title first, so the order matters.
    EXPECT_EQ(is_sign_in_page({c.marker_in_title, c.user_name_box_shown}), c.sign_in_page)
        << "title " << c.marker_in_title << ", box " << c.user_name_box_shown;
  }
}

}  // namespace
}  // namespace punchtally
