// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "portal/data_url.h"
#include "portal/signed_in_browser.h"

namespace punchtally::test_support {
namespace {

// The browser, the automation and the log are shared through static members of the base, so a test
// that counts log lines after opening a page has to mind what was logged before.
class DateFields : public SignedInBrowser {
 protected:
  // Sets value into the start field that the automation finds on a criteria
  // page of the given design (field f1), and returns what f1 then shows: its
  // value, its value attribute, the focused element's id and the events its
  // listeners recorded.
  static nlohmann::json enter_start_date(const char* fields, const std::string& value) {
    open_criteria({.fields = fields});
    const auto found = find_date_inputs();
    // An ASSERT cannot be used in a function that returns a value. The check is therefore recorded
    // as a failure, and the empty object returned next makes the caller's first at() throw instead
    // of letting a missing field be used.
    EXPECT_TRUE(found.start);
    if (!found.start) return nlohmann::json::object();
    shared_automation->units->criteria.set_input_value(*found.start, value);
    // Everything is read in one script after the value is set, so the value, the focus and the
    // events belong to the same moment. Events of other fields are filtered out.
    return run_script(
        "const f = document.getElementById('f1');"
        "return {value: f.value, attribute: f.getAttribute('value'), active: document.activeElement.id,"
        " events: window.__recordedEvents.filter((e) => e.id === 'f1')};");
  }
};

TEST_F(DateFields, ChoosesTheDateFieldsInEveryVariant) {
  for (const char* fields : {"label", "placeholder", "nearby", "decoys", "prefilled"}) {
    SCOPED_TRACE(fields);
    open_criteria({.fields = fields});
    // Cleared after the page is open, so that the first line checked below comes from the scan and
    // not from opening the page.
    shared_log.clear();
    const auto found = find_date_inputs();
    ASSERT_TRUE(found.start && found.end);
    EXPECT_EQ(id_of(*found.start), "f1");
    EXPECT_EQ(id_of(*found.end), "f2");
    EXPECT_EQ(shared_log.front(), "Scanning page for report date fields...");
    // Also holds for the design with decoys: inputs that are ruled out get no candidate line.
    EXPECT_EQ(logged_starting_with("Input candidate ").size(), 2u);
    // GoogleTest calls TearDown only once, after the whole test, so each turn of the loop calls it
    // to end its own page. After the last turn it runs twice in a row and must put up with that.
    TearDown();
  }
}

// Small pages of text inputs described by their placeholders (a class or a
// value where named); the words decide which input takes the start date
// (first) and which the end date (second). Unmarked inputs take them in page
// order.
TEST_F(DateFields, TheWordsOfEachInputDecideWhichWins) {
  // The scores behind some rows: "date" has 2 and "labor date" 3, so the latter takes the start.
  // "start date start date" has 10 and loses to "start date punch" with 11, which it would beat if
  // repeats counted. If "toward" counted as "to", it would tie with "calendar" for the end and win
  // by coming first. "address" takes the start with its 2, and the end then falls to the first
  // input without any words.
  const PagePicks pages[] = {
      {"UnmarkedInputsInPageOrder", R"(<div><input id="a"></div><div><input id="b"></div>)", "a", "b"},
      {"EndBeforeStartInThePage",
       R"(<div><input id="a" placeholder="End date"></div><div><input id="b" placeholder="Start date"></div>)", "b",
       "a"},
      {"FromAndThru", R"(<div><input id="a" placeholder="from"></div><div><input id="b" placeholder="thru"></div>)",
       "a", "b"},
      {"ThroughBeforeBegin",
       R"(<div><input id="a" placeholder="through"></div><div><input id="b" placeholder="begin"></div>)", "b", "a"},
      {"ToBetweenWords",
       R"(<div><input id="a" placeholder="valid to here"></div><div><input id="b" placeholder="start"></div>)", "b",
       "a"},
      {"TowardIsNoTo",
       R"(<div><input id="a" placeholder="toward"></div><div><input id="b" placeholder="start"></div>)"
       R"(<div><input id="c" placeholder="calendar"></div>)",
       "b", "c"},
      {"ToDateIsAnEnd",
       R"(<div><input id="a" placeholder="to date"></div><div><input id="b" placeholder="start"></div>)", "b", "a"},
      {"CalendarIsAnEnd", R"(<div><input id="a" placeholder="calendar"></div><div><input id="b"></div>)", "b", "a"},
      {"AddressHoldsADateHint",
       R"(<div><input id="a"></div><div><input id="b" placeholder="address"></div><div><input id="c"></div>)", "b",
       "a"},
      {"ClassHoldsADateHint",
       R"(<div><input id="a"></div><div><input id="b" class="form-control"></div><div><input id="c"></div>)", "b", "a"},
      {"FormatHint",
       R"(<div><input id="a" placeholder="mm/dd/yyyy"></div><div><input id="b" placeholder="start"></div>)", "b", "a"},
      {"ShortYearHint",
       R"(<div><input id="a"></div><div><input id="b" placeholder="yy"></div><div><input id="c"></div>)", "b", "a"},
      {"DateShapedValueBeatsTheWordDate",
       R"(<div><input id="a" placeholder="date"></div><div><input id="b" value="01-05-2024"></div>)", "b", "a"},
      {"ReportWordsBreakATie",
       R"(<div><input id="a" placeholder="date"></div><div><input id="b" placeholder="labor date"></div>)", "b", "a"},
      {"EqualWordsEarlierWins",
       R"(<div><input id="a" placeholder="date"></div><div><input id="b" placeholder="date"></div>)", "a", "b"},
      {"RepeatedWordsCountOnce",
       R"(<div><input id="a" placeholder="start date start date"></div>)"
       R"(<div><input id="b" placeholder="start date punch"></div>)",
       "b", "a"},
      {"FirstOnBothBecomesStart",
       R"(<div><input id="a" placeholder="start end date punch 1/2/24"></div>)"
       R"(<div><input id="b" placeholder="start date"></div>)",
       "a", "b"},
  };
  // One tab serves all the pages: the loop shows each in turn and does not tear down between them.
  open_tab("about:blank");
  for (const PagePicks& page : pages) {
    SCOPED_TRACE(page.name);
    show_page(page);
    const auto found = find_date_inputs();
    // Stops before the two picks are dereferenced, since either may be missing.
    ASSERT_TRUE(found.start && found.end);
    EXPECT_EQ(id_of(*found.start), page.first);
    EXPECT_EQ(id_of(*found.end), page.second);
  }
}

TEST_F(DateFields, LogsEveryCandidateWithItsScores) {
  open_criteria({.fields = "label"});
  // Called for what it logs; the fields it finds are checked in other tests.
  find_date_inputs();
  // Comparing the whole list checks the order and the number of lines too. "Start Date" gives 8
  // for "start" and 2 for "date" on the start side but only the 2 on the end side; "End Date"
  // mirrors it.
  EXPECT_EQ(logged_starting_with("Input candidate "),
            (std::vector<std::string>{
                "Input candidate idx=0 type=text name=c1 id=f1 placeholder= value= label=Start Date "
                "scores(start=10, end=2)",
                "Input candidate idx=1 type=text name=c2 id=f2 placeholder= value= label=End Date "
                "scores(start=2, end=10)",
            }));
}

TEST_F(DateFields, DecoysAreDescribedButNeverCandidates) {
  open_criteria({.fields = "decoys"});
  const auto found = find_date_inputs();
  // The result holds each input that was described, ruled out or not, because the error about
  // missing fields lists them from here.
  ASSERT_EQ(found.inputs.size(), 11u);
  // Gives back a copy. For an unknown id it records a failure and returns an empty descriptor, so
  // the remaining checks still run.
  const auto by_id = [&](const std::string& id) {
    for (const InputDescriptor& input : found.inputs) {
      if (input.id == id) return input;
    }
    ADD_FAILURE() << "no input " << id;
    return InputDescriptor{};
  };
  EXPECT_EQ(by_id("shiftNotes").tag, "textarea");
  EXPECT_EQ(by_id("shiftNotes").type, "textarea");
  EXPECT_TRUE(by_id("periodStart").read_only);
  EXPECT_EQ(by_id("periodStart").label_text, "Start Date (pay period)");
  EXPECT_EQ(by_id("periodStart").value, "02-26-2024");
  EXPECT_TRUE(by_id("periodEnd").disabled);
  EXPECT_FALSE(by_id("legacyStart").visible);
  EXPECT_EQ(by_id("startDateDefault").type, "hidden");
  EXPECT_TRUE(by_id("f1").visible);
  // The ids of these four hold words such as "end", "from" and "start" that would score, and being
  // visible they are not kept out for being hidden from view.
  for (const char* decoy : {"endDatePin", "fromPayPeriod", "endOffset", "startDateTime"}) {
    EXPECT_TRUE(by_id(decoy).visible) << decoy;
  }
  // The spaces around the id keep a longer one such as f10 from passing as f1. With no lines at
  // all this loop would pass, but the test of the designs checks that there are two.
  for (const std::string& line : logged_starting_with("Input candidate ")) {
    EXPECT_TRUE(line.find(" id=f1 ") != std::string::npos || line.find(" id=f2 ") != std::string::npos) << line;
  }
  // idx is the place in the full list, so a candidate's log line leads back to its descriptor.
  for (std::size_t i = 0; i < found.inputs.size(); ++i) {
    EXPECT_EQ(found.inputs[i].idx, static_cast<long long>(i));
  }
}

TEST_F(DateFields, DescribesInputsAsThePageShowsThem) {
  // Followed by " tail" this makes 164 characters. The text of an ancestor is cut at 160, which
  // falls just after the space, so the expected text ends in that space.
  const std::string tail(159, 'x');
  open_tab("about:blank");
  // The id holds a quote and a backslash, which would break a selector for its label if they were
  // put in unescaped. The attributes carry stray spaces to show that runs are squeezed to one and
  // the ends trimmed; the no-break space in the nearby text is treated alike.
  driver().navigate(data_url(
      "<html><body>"
      "<div>Outer words<div>Mid&nbsp; text  <span>Inner <input id='a\"b\\c' name=' n  1 ' placeholder='  P  h '"
      " aria-label='Aria' title='Tip' class=' x  y ' value='  v  1 '></span></div></div>"
      "<label for='a\"b\\c'>  Quoted\n id  </label><label for='a\"b\\c'>Second</label>"
      "<input id='faded' style='opacity:0'><div style='display:none'><input id='gone'></div>"
      "<div><p>" +
      tail +
      " tail</p><div><span><input id='cut'></span></div></div>"
      "<textarea id='notes'></textarea><input id='kind' type='bogus' readonly disabled>"
      "<input id='far' style='margin-top:3000px'>"
      "</body></html>"));

  const std::vector<InputDescriptor> inputs = find_date_inputs().inputs;
  ASSERT_EQ(inputs.size(), 7u);
  const InputDescriptor& quoted = inputs[0];
  EXPECT_EQ(quoted.idx, 0);
  EXPECT_EQ(quoted.tag, "input");
  // No type is written on this input, and the browser reports "text" then, as it does for the
  // unknown type "bogus" further down.
  EXPECT_EQ(quoted.type, "text");
  EXPECT_EQ(quoted.id, "a\"b\\c");
  EXPECT_EQ(quoted.name, "n 1");
  EXPECT_EQ(quoted.placeholder, "P h");
  EXPECT_EQ(quoted.aria_label, "Aria");
  EXPECT_EQ(quoted.title, "Tip");
  EXPECT_EQ(quoted.class_name, "x y");
  EXPECT_EQ(quoted.value, "v 1");
  // Two labels name this input; the first in the page is taken, with its line break turned into a
  // space.
  EXPECT_EQ(quoted.label_text, "Quoted id");
  // The three nearest ancestors, innermost first. An outer element's text includes that of the
  // inner ones, so "Inner" comes three times. Ancestors without text add nothing, not even a
  // separator, as inputs[3] shows.
  EXPECT_EQ(quoted.nearby_text, "Inner | Mid text Inner | Outer words Mid text Inner");
  EXPECT_TRUE(quoted.visible);

  EXPECT_TRUE(inputs[1].visible) << "opacity 0 keeps its box";
  EXPECT_FALSE(inputs[2].visible) << "inside display:none";
  EXPECT_EQ(inputs[3].nearby_text, tail + " ") << "the third ancestor's text is cut, not trimmed again";
  EXPECT_EQ(inputs[4].tag, "textarea");
  EXPECT_EQ(inputs[4].type, "textarea");
  EXPECT_EQ(inputs[5].type, "text");
  EXPECT_TRUE(inputs[5].read_only);
  EXPECT_TRUE(inputs[5].disabled);
  EXPECT_EQ(inputs[5].label_text, "");
  EXPECT_TRUE(inputs[6].visible) << "scrolled out of view";
}

// A pair is reported whole or not at all: a lone candidate is not handed out as the start, but its
// line is still logged and the full list of inputs still returned.
TEST_F(DateFields, NoPairIsReportedWithTheWholeList) {
  struct Case {
    const char* what;
    std::function<void()> open;
    std::size_t inputs;
    std::size_t candidates;
  };
  const Case cases[] = {
      {"single candidate", [] { open_criteria({.fields = "none"}); }, 3, 1},
      {"no candidate",
       [] {
         // Each of these inputs holds a date or the words "Start date", yet each is ruled out for
         // its own reason: hidden, a textarea, read-only. That leaves three inputs and no
         // candidate.
         open_tab("about:blank");
         driver().navigate(
             data_url("<input type='hidden' value='1/5/2024'><textarea>Start date</textarea>"
                      "<input readonly placeholder='Start date'>"));
       },
       3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    shared_log.clear();
    const auto found = find_date_inputs();
    EXPECT_FALSE(found.start);
    EXPECT_FALSE(found.end);
    EXPECT_EQ(found.inputs.size(), c.inputs);
    EXPECT_EQ(logged_starting_with("Input candidate ").size(), c.candidates);
    EXPECT_TRUE(logged("Scanning page for report date fields..."));
    TearDown();
  }
}

TEST_F(DateFields, MissingFieldsStopTheExportWithAnInputSample) {
  open_criteria({.fields = "none", .submit = "nothing"});
  // Brings the page from 3 inputs to 28, more than the 20 that the error message shows.
  run_script(
      "for (let i = 0; i < 25; i++) document.body.insertAdjacentHTML('beforeend',"
      " `<input type=\"hidden\" name=\"extra${i}\">`);");
  std::string expected =
      "Could not automatically find both date fields on the Employee Punch criteria page.\n\nVisible input sample:\n"
      "idx=0 type=search name=q id=q placeholder=Search reports value= label=Find a report\n"
      "idx=1 type=hidden name=reportId id= placeholder= value=115 label=\n"
      "idx=2 type=hidden name=defaultStart id= placeholder= value=03-04-2024 label=";
  for (int i = 3; i < 20; ++i) {
    expected += "\nidx=" + std::to_string(i) + " type=hidden name=extra" + std::to_string(i - 3) +
                " id= placeholder= value= label=";
  }
  try {
    shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024");
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), expected);
  }
  // The export stops before it types anything, so the log has no line about a filled field.
  EXPECT_TRUE(logged_starting_with("Filled ").empty());

  // With no inputs the heading remains and the sample under it is empty.
  driver().navigate(data_url("<p>No inputs here</p>"));
  try {
    shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024");
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Could not automatically find both date fields on the Employee Punch criteria page.\n\n"
              "Visible input sample:\n");
  }
}

TEST_F(DateFields, TypedValueReachesThePageListeners) {
  // This design starts with text already in the field, so the test also shows that the old text is
  // removed before typing.
  const nlohmann::json seen = enter_start_date("prefilled", "03-04-2024");
  EXPECT_EQ(seen.at("value"), "03-04-2024");
  // Typing changes an input's value but not its attribute, so equality here shows that the
  // attribute was set as well.
  EXPECT_EQ(seen.at("attribute"), "03-04-2024");
  // The field keeps the focus although its last recorded event is a blur: that event is sent by
  // script and does not move the focus.
  EXPECT_EQ(seen.at("active"), "f1");

  const nlohmann::json& events = seen.at("events");
  ASSERT_GT(events.size(), 3u) << "typing shows as input events before the scripted ones";
  for (const auto& event : events) {
    const std::string value = event.at("value").get<std::string>();
    // Each recorded value must be a beginning of the typed date: "03-04" passes, as does the empty
    // text left by clearing, while old text with new digits after it fails.
    EXPECT_EQ(std::string("03-04-2024").rfind(value, 0), 0u) << "the old text was not cleared first: " << value;
  }
  // The number of typing events is left open, so the three scripted ones are counted from the end.
  // By then each must carry the full date.
  const std::size_t n = events.size();
  const char* scripted[] = {"input", "change", "blur"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(events.at(n - 3 + i).at("type"), scripted[i]);
    EXPECT_EQ(events.at(n - 3 + i).at("value"), "03-04-2024");
  }
}

// A date input takes only YYYY-MM-DD as its value; the portal's required date
// inputs leave a form unsent while they are empty. The page's listeners see
// the date input's own form, the log the date as the user typed it.
TEST_F(DateFields, DateInputsTakeTheirOwnFormAndTheReportRuns) {
  struct Page {
    const char* fields;
    const char* end_value;  // what the end field sends
  };
  // In the second design only the start is a date input. The end field is plain text and sends the
  // date as typed, hence the two forms in one address.
  for (const Page& page : {Page{"date-inputs", "2024-03-17"}, Page{"date-and-text", "03-17-2024"}}) {
    SCOPED_TRACE(page.fields);
    open_criteria({.fields = page.fields});
    shared_log.clear();
    shared_automation->fill_report_dates_and_run("03-04-2024", "03-17-2024");

    // The form puts its fields into the address, so this shows what was really sent. An empty
    // required date input would have kept the form from being sent.
    EXPECT_NE(driver().current_url().find(std::string("?start=2024-03-04&end=") + page.end_value), std::string::npos)
        << driver().current_url();
    EXPECT_NE(run_script("return document.body.innerText;").get<std::string>().find("for 3/4/2024 - 3/17/2024"),
              std::string::npos);
    // The log keeps the form the user typed even where the field was given YYYY-MM-DD.
    EXPECT_TRUE(logged("Filled start date: 03-04-2024"));
    EXPECT_TRUE(logged("Filled end date: 03-17-2024"));
    TearDown();
  }
}

TEST_F(DateFields, ADateInputSeesItsValueInEveryScriptedEvent) {
  // Typed without leading zeros, to show that month and day are padded: 3-4-2024 becomes
  // 2024-03-04.
  const nlohmann::json seen = enter_start_date("date-inputs", "3-4-2024");
  EXPECT_EQ(seen.at("value"), "2024-03-04");
  EXPECT_EQ(seen.at("active"), "f1");
  const nlohmann::json expected = nlohmann::json::parse(
      R"([{"type": "input", "id": "f1", "value": "2024-03-04"}, {"type": "change", "id": "f1", "value": "2024-03-04"},)"
      R"( {"type": "blur", "id": "f1", "value": "2024-03-04"}])");
  // Comparing the whole list shows that there are exactly three events. The value is set in one
  // go, without the typing events a text field records, so listeners never see a half-entered
  // date.
  EXPECT_EQ(seen.at("events"), expected);
}

}  // namespace
}  // namespace punchtally::test_support
