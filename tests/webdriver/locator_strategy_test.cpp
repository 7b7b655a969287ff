// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/locator_strategy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace punchtally::webdriver {
namespace {

// Checks the two steps that turn a locator into what the driver is sent. css_string quotes a text
// as a CSS string, and locator_strategy gives the JSON object with "using" and "value". The two
// meet in the id locator, whose value is a CSS attribute selector with the id in quotes. Each
// suite runs one comparison over a table of named cases.
struct CssStringCase {
  const char* name;
  std::string text;
  std::string expected;
};

void PrintTo(const CssStringCase& c, std::ostream* out) { *out << c.name; }

class CssString : public testing::TestWithParam<CssStringCase> {};

TEST_P(CssString, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(css_string(GetParam().text), GetParam().expected);
}

// The line break becomes "\a " with a space that ends the escape; without it the b of "break"
// would be read as another hex digit. A NUL becomes U+FFFD, the bytes EF BF BD, and its input
// needs the explicit length 5, or the string would end at "nul". Other non-ASCII bytes pass
// unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, CssString,
                         testing::Values(CssStringCase{"Plain", "floatingInput", R"("floatingInput")"},
                                         CssStringCase{"Empty", "", R"("")"},
                                         CssStringCase{"Quote", R"(a"b)", R"("a\"b")"},
                                         CssStringCase{"Backslash", R"(back\slash)", R"("back\\slash")"},
                                         CssStringCase{"LineBreak", "line\nbreak", "\"line\\a break\""},
                                         CssStringCase{"Nul", std::string("nul\0x", 5), "\"nul\xEF\xBF\xBDx\""},
                                         CssStringCase{"NonAscii", "caf\xC3\xA9 #1.x", "\"caf\xC3\xA9 #1.x\""}),
                         [](const testing::TestParamInfo<CssStringCase>& tested) {
                           return std::string(tested.param.name);
                         });

struct StrategyCase {
  const char* name;
  Locator locator;
  // Compared as JSON, so the order of the keys does not matter.
  nlohmann::json expected;
};

void PrintTo(const StrategyCase& c, std::ostream* out) { *out << c.name; }

class LocatorStrategy : public testing::TestWithParam<StrategyCase> {};

TEST_P(LocatorStrategy, GivesTheW3CStrategy) { EXPECT_EQ(locator_strategy(GetParam().locator), GetParam().expected); }

// An id has no strategy of its own here: by_id("floatingPassword") goes out as the css selector
// [id="floatingPassword"]. The quoted form also takes ids that a # selector would need escaped,
// such as one starting with a digit. The other three pass their text on unchanged.
INSTANTIATE_TEST_SUITE_P(
    Locators, LocatorStrategy,
    testing::Values(StrategyCase{"Id",
                                 by_id("floatingPassword"),
                                 {{"using", "css selector"}, {"value", R"([id="floatingPassword"])"}}},
                    StrategyCase{"TagName", by_tag_name("body"), {{"using", "tag name"}, {"value", "body"}}},
                    StrategyCase{"Css", by_css("form input"), {{"using", "css selector"}, {"value", "form input"}}},
                    StrategyCase{"XPath",
                                 by_xpath("//button[contains(.,'Next')]"),
                                 {{"using", "xpath"}, {"value", "//button[contains(.,'Next')]"}}}),
    [](const testing::TestParamInfo<StrategyCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace punchtally::webdriver
