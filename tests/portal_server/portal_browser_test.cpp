// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stand-in portal's pages in headless Chromium: what the sign-in, the
// criteria and the result pages offer a browser in each variant.
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "raw_webdriver.h"
#include "support/stand_in_portal.h"

namespace punchtally::test_support {
namespace {

using nlohmann::json;

const std::vector<std::string> NEXT_STEP_XPATHS{"//button[contains(.,'Next')]", "//button[contains(.,'Continue')]",
                                                "//button[contains(.,'Sign in')]"};
// XPath's contains() is case-sensitive, so this "Sign In" does not match the step button "Sign in"
// above.
const std::string SIGN_IN_XPATH = "//button[contains(.,'Sign In') or contains(.,'Login') or contains(.,'Log In')]";
// The ancestor axis counts outwards, so [1] is the nearest enclosing form, div, td or tr. A path
// such as "//button" is appended to search inside it.
const std::string NEAREST_CONTAINER = "ancestor::*[self::form or self::div or self::td or self::tr][1]";
// XPath 1.0 has no lower-case function, so translate() maps letter by letter, for just the letters
// listed. O is not among them: "RUN" becomes "run", but "VIEW REPORT" becomes "view repOrt" and
// does not contain "view report".
const std::string FOLD =
    "translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit')";

// For each expression: whether its first match is displayed, or null without a match.
const std::string FIRST_MATCH_DISPLAYED = R"js(
return arguments[0].map((xpath) => {
  const found = document.evaluate(xpath, arguments[1] || document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null);
  const element = found.singleNodeValue;
  if (!element) return null;
  return element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
});)js";

// Every input and text area with the texts a date-field search would weigh.
const std::string DESCRIBE_INPUTS = R"js(
const clean = (text) => (text || '').replace(/\s+/g, ' ').trim();
return Array.from(document.querySelectorAll('input, textarea')).map((element) => {
  const box = element.getBoundingClientRect();
  const style = getComputedStyle(element);
  const nearby = [];
  for (let parent = element.parentElement, i = 0; parent && i < 3; parent = parent.parentElement, ++i) {
    const text = clean(parent.innerText).slice(0, 160);
    if (text) nearby.push(text);
  }
  const label = element.id ? document.querySelector('label[for="' + element.id + '"]') : null;
  return {
    id: element.id, type: clean(element.type), disabled: element.disabled, readOnly: element.readOnly,
    visible: style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0 && box.height > 0,
    sources: {name: clean(element.name), id: clean(element.id), placeholder: clean(element.placeholder),
              ariaLabel: clean(element.getAttribute('aria-label')), title: clean(element.title),
              labelText: label ? clean(label.innerText) : '', nearbyText: nearby.join(' | '),
              className: clean(element.getAttribute('class')), value: clean(element.value)},
  };
});)js";

// What a script that fills a field does after typing: set it, then announce it.
const std::string SET_VALUE_AND_ANNOUNCE = R"js(
const [element, value] = arguments;
element.value = value;
element.setAttribute('value', value);
for (const type of ['input', 'change', 'blur']) element.dispatchEvent(new Event(type, {bubbles: true}));)js";

// WebDriver takes special keys as characters from Unicode's private use area, written here as
// their UTF-8 bytes.
const std::string TAB_KEY = "\xEE\x80\x84";
const std::string ENTER_KEY = "\xEE\x80\x87";

std::vector<std::string> body_lines(RawWebDriver& browser) {
  std::vector<std::string> lines;
  std::istringstream text(browser.execute("return document.body.innerText;").get<std::string>());
  for (std::string line; std::getline(text, line);) {
    // On a line of blanks alone the first search gives npos, so everything is erased; the second
    // then also gives npos, and npos + 1 wraps to 0, which is harmless on an empty string.
    line.erase(0, line.find_first_not_of(" \t\r"));
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Looks first and sleeps after, so a condition that already holds costs no delay. Once the 10 s
  // are over it is looked at one last time before false is returned.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return true;
}

bool contains_any(const std::string& text, const std::vector<std::string>& words) {
  std::string lower = text;
  // The text is folded to lower case and the words are not, so they must be given in lower case.
  // The unsigned char matters: tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& word) { return lower.find(word) != std::string::npos; });
}

const std::vector<std::string> START_WORDS{"start", "from", "begin"};
// The blanks around " to " keep it from matching inside words such as "store".
const std::vector<std::string> END_WORDS{"end", " to ", "to date", "thru", "through"};

class PortalBrowserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    portal = std::make_unique<StandInPortal>();
    browser = std::make_unique<RawWebDriver>();
  }
  static void TearDownTestSuite() {
    browser.reset();
    portal.reset();
  }

  // Signs in on the one-page variant and leaves the tab on the back office.
  static void sign_in() {
    browser->navigate(portal->sign_in_url("one-page"));
    browser->send_keys(browser->find_css("#floatingInput"), std::string(DEMO_USER));
    browser->send_keys(browser->find_css("#floatingPassword"), std::string(DEMO_PASSWORD));
    browser->click(browser->find_xpath(SIGN_IN_XPATH));
    // ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(eventually([] { return browser->title() == "ROSNET Back Office"; }));
  }

  static void fill_dates() {
    // Typing adds to what a field holds, so the fields must be empty: a "7" typed after "1/5/2024"
    // gives "1/5/20247".
    browser->send_keys(browser->find_css("#f1"), "03-04-2024");
    browser->send_keys(browser->find_css("#f2"), "03-10-2024");
  }

  static bool on_result_page() { return browser->url().find("/pyrPunch.cfm?") != std::string::npos; }

  static inline std::unique_ptr<StandInPortal> portal;
  static inline std::unique_ptr<RawWebDriver> browser;
};

TEST_F(PortalBrowserTest, EverySignInVariantOffersItsStepsAndSignsIn) {
  struct Case {
    std::string login;
    int step;  // the first Next-step expression whose first match is displayed; -1 for none
  };
  for (const Case& c : {Case{"", 0}, Case{"next", 0}, Case{"continue", 1}, Case{"signin-step", 2}, Case{"one-page", -1},
                        Case{"hidden-next", 1}}) {
    SCOPED_TRACE("login=" + c.login);
    browser->navigate(portal->sign_in_url(c.login));
    EXPECT_EQ(browser->title(), "ROSNET Login");
    const auto password_shown = [] {
      return browser->execute(FIRST_MATCH_DISPLAYED, {{"//*[@id='floatingPassword']"}}).at(0);
    };
    // Gives one entry for each expression: true or false for its first match, null without a
    // match.
    const auto displayed = browser->execute(FIRST_MATCH_DISPLAYED, {NEXT_STEP_XPATHS});
    const auto first_shown = std::find(displayed.begin(), displayed.end(), json(true));
    // The distance to the first true is the step, and 3, the distance to the end, means none. For
    // hidden-next the first "Next" button is hidden, so the list starts with false and the answer
    // is 1, Continue.
    ASSERT_EQ(first_shown - displayed.begin(), c.step == -1 ? 3 : c.step) << displayed.dump();
    EXPECT_EQ(password_shown(), json(c.step == -1));

    if (c.login == "hidden-next") {
      // The visible "Next" further down is no sign-in step.
      browser->click(browser->find_xpath("//button[contains(.,'Next tip')]"));
      EXPECT_EQ(password_shown(), json(false));
    }
    browser->send_keys(browser->find_css("#floatingInput"), std::string(DEMO_USER));
    if (c.step != -1) browser->click(browser->find_xpath(NEXT_STEP_XPATHS[static_cast<std::size_t>(c.step)]));
    EXPECT_EQ(password_shown(), json(true));
    browser->send_keys(browser->find_css("#floatingPassword"), std::string(DEMO_PASSWORD));
    browser->click(browser->find_xpath(SIGN_IN_XPATH));
    EXPECT_TRUE(eventually([] { return browser->title().find("Login") == std::string::npos; }));
  }

  browser->navigate(portal->sign_in_url("no-user-box"));
  EXPECT_EQ(browser->find_css("#floatingInput"), "");
  browser->navigate(portal->sign_in_url());
  browser->send_keys(browser->find_css("#floatingInput"), std::string(DEMO_USER));
  browser->click(browser->find_xpath(NEXT_STEP_XPATHS[0]));
  browser->send_keys(browser->find_css("#floatingPassword"), "wrong");
  browser->click(browser->find_xpath(SIGN_IN_XPATH));
  // A wrong password also ends on a new title, but one that still contains "Login", so the check
  // at the end of the loop would not take it for a sign-in.
  EXPECT_TRUE(eventually([] { return browser->title() == "ROSNET Login - Invalid password"; }));
}

TEST_F(PortalBrowserTest, DateFieldsDifferOnlyByTheVariantsNamedMeans) {
  sign_in();
  struct Case {
    std::string fields;
    std::string source;  // where the start and end words may appear
  };
  for (const Case& c : {Case{"", "labelText"}, Case{"placeholder", "placeholder"}, Case{"nearby", "nearbyText"},
                        Case{"decoys", "labelText"}, Case{"prefilled", "labelText"}}) {
    SCOPED_TRACE("fields=" + c.fields);
    browser->navigate(portal->criteria_url({.fields = c.fields}));
    EXPECT_EQ(browser->title(), "Employee Punch Report");
    std::vector<json> candidates;
    for (const json& input : browser->execute(DESCRIBE_INPUTS)) {
      const std::string type = input.at("type");
      // Keeps the fields a date could be typed into; hidden, disabled and read-only ones and other
      // input types drop out.
      if (input.at("visible") && !input.at("disabled") && !input.at("readOnly") &&
          (type == "text" || type == "search" || type == "date")) {
        candidates.push_back(input);
      }
    }
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].at("id"), "f1");
    EXPECT_EQ(candidates[1].at("id"), "f2");
    for (const auto& [source, text] : candidates[0].at("sources").items()) {
      // The equality checks both ways: a start word must appear in the variant's own source and be
      // absent from the others. With "placeholder", a "start" in the label or nearby text would
      // fail too.
      EXPECT_EQ(contains_any(text, START_WORDS), source == c.source) << source << ": " << text;
      EXPECT_FALSE(contains_any(text, END_WORDS)) << source << ": " << text;
    }
    for (const auto& [source, text] : candidates[1].at("sources").items()) {
      EXPECT_FALSE(contains_any(text, START_WORDS)) << source << ": " << text;
      EXPECT_EQ(contains_any(text, END_WORDS), source == c.source) << source << ": " << text;
    }
  }

  browser->navigate(portal->criteria_url({.fields = "none"}));
  std::vector<std::string> usable;
  for (const json& input : browser->execute(DESCRIBE_INPUTS)) {
    if (input.at("visible") && input.at("type") != "hidden") usable.push_back(input.at("id"));
  }
  EXPECT_EQ(usable, std::vector<std::string>{"q"});
}

TEST_F(PortalBrowserTest, EachSubmitVariantRunsOnlyThroughItsOwnControl) {
  sign_in();
  // Starting with "//", these search the whole page when used alone and the container when
  // NEAREST_CONTAINER stands in front.
  const std::string run_anywhere = "//button[contains(" + FOLD + ",'run')]";
  const std::string view_anywhere = "//button[contains(" + FOLD + ",'view')]";
  const std::string view_report_anywhere = "//button[contains(" + FOLD + ",'view report')]";
  const auto nearby = [&](const std::string& field, const std::string& xpath) {
    // The field is the context node, so the relative ancestor path starts there. null means no
    // match, false a hidden one, true a displayed one.
    return browser->execute(FIRST_MATCH_DISPLAYED, {{xpath}, RawWebDriver::reference(browser->find_css(field))}).at(0);
  };
  const auto in_form = [] { return browser->execute("return !!document.getElementById('f1').form;").get<bool>(); };
  // Tab first, as the tool does: the Enter must reach the field even after the focus left it.
  const auto press_enter = [] {
    const std::string end_field = browser->find_css("#f2");
    browser->send_keys(end_field, TAB_KEY);
    browser->send_keys(end_field, ENTER_KEY);
  };

  struct Case {
    std::string submit;
    std::function<void()> check_and_run;
  };
  const std::vector<Case> cases{
      {"form",
       [&] {
         ASSERT_TRUE(in_form());
         // requestSubmit() goes through the form's submit event as a button press would; submit()
         // would bypass it.
         browser->execute("document.getElementById('f1').form.requestSubmit();");
       }},
      {"nearby-button",
       [&] {
         EXPECT_FALSE(in_form());
         EXPECT_EQ(nearby("#f1", NEAREST_CONTAINER + run_anywhere), json(nullptr));
         EXPECT_EQ(nearby("#f2", NEAREST_CONTAINER + run_anywhere), json(true));
         browser->click(browser->find_xpath(run_anywhere));
       }},
      {"page-button",
       [&] {
         EXPECT_FALSE(in_form());
         EXPECT_EQ(nearby("#f1", NEAREST_CONTAINER + "//button"), json(nullptr));
         EXPECT_EQ(nearby("#f2", NEAREST_CONTAINER + "//button"), json(nullptr));
         // The button's folded text has "view" in it, but neither "run" nor "view report", so just
         // the last expression finds it.
         EXPECT_EQ(browser->execute(FIRST_MATCH_DISPLAYED, {{run_anywhere, view_report_anywhere, view_anywhere}}),
                   json({nullptr, nullptr, true}));
         browser->click(browser->find_xpath(view_anywhere));
       }},
      {"hidden-first",
       [&] {
         EXPECT_FALSE(in_form());
         EXPECT_EQ(nearby("#f2", NEAREST_CONTAINER + run_anywhere), json(false));
         EXPECT_EQ(browser->execute(FIRST_MATCH_DISPLAYED, {{run_anywhere}}), json({false}));
         // The parentheses make [2] count over the whole page, which picks the Run button after
         // the hidden one. Without them it would count within each parent.
         browser->click(browser->find_xpath("(" + run_anywhere + ")[2]"));
       }},
      {"caps-view-report",
       [&] {
         EXPECT_FALSE(in_form());
         // The capital O of "REPORT" is not folded, so the search for "view report" misses this
         // button and the one for "view" finds it.
         EXPECT_EQ(nearby("#f2", NEAREST_CONTAINER + view_report_anywhere), json(nullptr));
         EXPECT_EQ(nearby("#f2", NEAREST_CONTAINER + view_anywhere), json(true));
         browser->click(browser->find_xpath(view_anywhere));
       }},
      {"enter-only",
       [&] {
         EXPECT_FALSE(in_form());
         EXPECT_EQ(browser->find_css("button"), "");
         press_enter();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("submit=" + c.submit);
    browser->navigate(portal->criteria_url({.submit = c.submit}));
    fill_dates();
    c.check_and_run();
    ASSERT_TRUE(eventually(on_result_page));
    EXPECT_EQ(browser->url(), portal->base_url() + "pyrPunch.cfm?start=03-04-2024&end=03-10-2024&submit=" + c.submit);
    const auto lines = body_lines(*browser);
    ASSERT_FALSE(lines.empty());
    // The heading drops the leading zeros: 03-04-2024 is printed as 3/4/2024.
    EXPECT_EQ(lines.front(), "Employee Punch Report for 3/4/2024 - 3/10/2024");
  }

  browser->navigate(portal->criteria_url({.submit = "nothing"}));
  fill_dates();
  EXPECT_EQ(browser->find_css("button"), "");
  EXPECT_FALSE(in_form());
  press_enter();
  // That nothing happens cannot be polled for, so the page gets half a second in which it could
  // still react.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(on_result_page());
}

TEST_F(PortalBrowserTest, ResultPageReadsLineForLineAsTheReport) {
  sign_in();
  browser->navigate(portal->base_url() + "pyrPunch.cfm?start=03-04-2024&end=03-10-2024");
  // The page shows one heading above the sample text. body_lines trims lines and drops blank ones,
  // so the sample must have neither outer blanks nor empty lines to match.
  std::vector<std::string> expected{"Employee Punch Report for 3/4/2024 - 3/10/2024"};
  std::istringstream sample(sample_report_text());
  for (std::string line; std::getline(sample, line);) expected.push_back(line);
  EXPECT_EQ(body_lines(*browser), expected);

  browser->navigate(portal->criteria_url({.result = "no-header"}));
  fill_dates();
  browser->execute("document.getElementById('f1').form.requestSubmit();");
  ASSERT_TRUE(eventually(on_result_page));
  const auto lines = body_lines(*browser);
  // One line is missing compared with the full page, while the dates can still be read from the
  // values of the inputs.
  ASSERT_EQ(lines.size(), expected.size() - 1);
  EXPECT_EQ(lines[2], "Alvarez, Maria Line Cook 6:00 AM 2:30 PM 8.50");
  EXPECT_EQ(browser->execute("return Array.from(document.querySelectorAll('input, textarea'), (e) => e.value);"),
            json({"3/4/2024", "3/10/2024"}));
}

TEST_F(PortalBrowserTest, ResultVariantsChooseWhereAndWhenTheResultAppears) {
  sign_in();
  const std::string home = browser->window_handle();
  const auto submit = [] { browser->execute("document.getElementById('f1').form.requestSubmit();"); };

  // The criteria tab is opened by the signed-in page itself, as the tool does,
  // so that the page may close it.
  const auto open_criteria_tab = [&](const std::string& result) {
    browser->execute("window.open(arguments[0], '_blank');", {portal->criteria_url({.result = result})});
    // Counts on the home tab being the sole one open, so the tabs of one use must be closed before
    // the next.
    ASSERT_TRUE(eventually([] { return browser->window_handles().size() == 2; }));
    for (const std::string& handle : browser->window_handles()) {
      if (handle != home) browser->switch_to(handle);
    }
    ASSERT_TRUE(eventually([] { return browser->title() == "Employee Punch Report"; }));
    fill_dates();
  };

  open_criteria_tab("new-tab");
  const std::string criteria = browser->window_handle();
  submit();
  ASSERT_TRUE(eventually([] { return browser->window_handles().size() == 3; }));
  // A WebDriver session does not follow a new tab by itself, so the current tab is still the
  // criteria page.
  EXPECT_EQ(browser->title(), "Employee Punch Report");
  EXPECT_FALSE(on_result_page());
  for (const std::string& handle : browser->window_handles()) {
    if (handle != home && handle != criteria) browser->switch_to(handle);
  }
  EXPECT_TRUE(eventually(on_result_page));
  EXPECT_NE(browser->url().find("result=new-tab"), std::string::npos);
  // Closing a tab leaves the session without a current one, so a switch follows each close; in the
  // end home alone is open, as the next opening needs.
  browser->close_window();
  browser->switch_to(criteria);
  browser->close_window();
  browser->switch_to(home);

  open_criteria_tab("close-tab");
  submit();
  EXPECT_TRUE(eventually([] { return browser->window_handles().size() == 1; }));
  // The page closed its own tab, so the session must move to one that exists before the next
  // command.
  browser->switch_to(home);

  browser->navigate(portal->criteria_url({.result = "delay-1500"}));
  fill_dates();
  submit();
  // Looked at once, without waiting: the criteria page must still be there, with its running
  // notice as the last line.
  EXPECT_FALSE(on_result_page());
  EXPECT_EQ(body_lines(*browser).back(), "Running report...");
  EXPECT_TRUE(eventually(on_result_page));
}

TEST_F(PortalBrowserTest, DateFieldEventsAreRecordedInOrder) {
  sign_in();
  browser->navigate(portal->criteria_url({.fields = "prefilled"}));
  const std::string start = browser->find_css("#f1");
  // The key lands after the prefilled "1/5/2024", hence "1/5/20247" in the first event.
  browser->send_keys(start, "7");
  // The script replaces the value before announcing it, so input, change and blur all record the
  // same new date. The typing itself adds no change or blur, as the field keeps the focus.
  browser->execute(SET_VALUE_AND_ANNOUNCE, {RawWebDriver::reference(start), "03-04-2024"});
  EXPECT_EQ(browser->execute("return window.__recordedEvents;"),
            json::parse(R"([{"type":"input","id":"f1","value":"1/5/20247"},
                            {"type":"input","id":"f1","value":"03-04-2024"},
                            {"type":"change","id":"f1","value":"03-04-2024"},
                            {"type":"blur","id":"f1","value":"03-04-2024"}])"));
}

}  // namespace
}  // namespace punchtally::test_support
