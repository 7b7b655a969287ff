// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "document/xml_text.h"
#include "hours/case_name.h"

namespace punchtally {
namespace {

// Runs xml_safe_text over a table of byte strings and compares each result with the bytes that
// should remain. The cases go from markup and control characters through the edges of the allowed
// ranges to malformed UTF-8. What cannot stand is dropped without a replacement character, and the
// text around it stays as it was.
struct SafeTextCase {
  // case_name turns this into the test name with an underscore for every byte that is not a letter
  // or digit, so two descriptions must differ in more than punctuation.
  const char* what;
  // A std::string and not a C string, because a case can hold a zero byte. The C0 case passes its
  // length, 8, for the same reason: a, six controls and b.
  std::string text;
  std::string safe;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description in place
// of the struct's raw bytes.
void PrintTo(const SafeTextCase& safe_text_case, std::ostream* out) { *out << safe_text_case.what; }

class XmlSafeText : public ::testing::TestWithParam<SafeTextCase> {};

TEST_P(XmlSafeText, LeavesOutOnlyWhatXmlCannotHold) {
  EXPECT_EQ(xml_safe_text(GetParam().text), GetParam().safe) << GetParam().what;
}

// Literals are split before a letter such as b because a hex escape takes in every hex digit that
// follows it. When a valid character cuts a sequence short, the started bytes go but the character
// that interrupted them stays, so the A and the B survive.
INSTANTIATE_TEST_SUITE_P(
    Characters, XmlSafeText,
    ::testing::Values(SafeTextCase{"markup characters are text", "&<>\"'", "&<>\"'"},
                      SafeTextCase{"tab, line feed and carriage return", "a\tb\nc\rd", "a\tb\nc\rd"},
                      SafeTextCase{"other C0 controls",
                                   std::string("a\x00\x01\x08\x0b\x0c\x1f"
                                               "b",
                                               8),
                                   "ab"},
                      SafeTextCase{"DEL and C1 controls are allowed",
                                   "a\x7f\xc2\x80\xc2\x9f"
                                   "b",
                                   "a\x7f\xc2\x80\xc2\x9f"
                                   "b"},
                      SafeTextCase{"two, three and four byte characters", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
                                   "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
                      SafeTextCase{"edges of the allowed ranges",
                                   "\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd\xf4\x8f\xbf\xbf",
                                   "\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd\xf4\x8f\xbf\xbf"},
                      SafeTextCase{"U+FFFE and U+FFFF",
                                   "a\xef\xbf\xbe\xef\xbf\xbf"
                                   "b",
                                   "ab"},
                      SafeTextCase{"encoded surrogates",
                                   "a\xed\xa0\x80\xed\xbf\xbf"
                                   "b",
                                   "ab"},
                      SafeTextCase{"above U+10FFFF",
                                   "a\xf4\x90\x80\x80"
                                   "b",
                                   "ab"},
                      SafeTextCase{"overlong forms",
                                   "a\xc0\xaf\xe0\x80\xaf\xf0\x80\x80\xaf"
                                   "b",
                                   "ab"},
                      SafeTextCase{"stray continuation and invalid bytes",
                                   "a\x80\xbf\xf5\xff"
                                   "b",
                                   "ab"},
                      SafeTextCase{"sequence cut by a valid character",
                                   "\xe2\x82"
                                   "A\xf0\x9f"
                                   "B",
                                   "AB"},
                      SafeTextCase{"sequence cut by the end", "ab\xf0\x9f\x98", "ab"}),
    [](const ::testing::TestParamInfo<SafeTextCase>& tested) { return case_name(tested.param.what); });

}  // namespace
}  // namespace punchtally
