#include "webdriver/locator_strategy.h"

#include <gtest/gtest.h>

#include "webdriver/command_table.h"
#include "webdriver/errors.h"

namespace punchtally::webdriver {
namespace {

TEST(CssString, EscapesQuotesBackslashesAndControlCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"floatingInput", R"("floatingInput")"},
      {"", R"("")"},
      {R"(a"b)", R"("a\"b")"},
      {R"(back\slash)", R"("back\\slash")"},
      {"line\nbreak", "\"line\\a break\""},
      {std::string("nul\0x", 5), "\"nul\xEF\xBF\xBDx\""},
      {"caf\xC3\xA9 #1.x", "\"caf\xC3\xA9 #1.x\""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(css_string(text), expected);
  }
}

TEST(LocatorStrategy, GivesTheW3CStrategyOfEachLocator) {
  const std::pair<Locator, nlohmann::json> cases[] = {
      {by_id("floatingPassword"), {{"using", "css selector"}, {"value", R"([id="floatingPassword"])"}}},
      {by_tag_name("body"), {{"using", "tag name"}, {"value", "body"}}},
      {by_css("form input"), {{"using", "css selector"}, {"value", "form input"}}},
      {by_xpath("//button[contains(.,'Next')]"), {{"using", "xpath"}, {"value", "//button[contains(.,'Next')]"}}},
  };
  for (const auto& [locator, expected] : cases) {
    EXPECT_EQ(locator_strategy(locator), expected);
  }
}

TEST(CommandTable, FillsTheRoutePlaceholders) {
  EXPECT_EQ(command_path(find_command("Find Elements From Element"), "s1", {"e7"}), "/session/s1/element/e7/elements");
  EXPECT_EQ(find_command("Is Element Displayed").method, "GET");
  EXPECT_EQ(find_command("Delete Session").method, "DELETE");
  EXPECT_THROW(command_path(find_command("Element Click"), "s1", {}), WebDriverError);
  EXPECT_THROW(find_command("Get Cookies Of Another Kind"), WebDriverError);
}

}  // namespace
}  // namespace punchtally::webdriver
