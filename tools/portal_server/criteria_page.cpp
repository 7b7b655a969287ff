// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "criteria_page.h"

#include <string_view>

#include "session_notice.h"

namespace punchtally::stand_in {
namespace {

// Builds the report's criteria page, varying how the date fields can be recognised, how the report
// is started and how its result opens. The markup and the fixed script meet through the ids f1,
// f2, criteria and status and the data-run attribute, so a change to one needs the other. A click
// on a data-run button, a submit of the form or, where enabled, Enter in the end field leads to
// runReport. That function joins the typed dates with the page's own query into the result
// address, then opens it in the way the mode says, or closes the tab instead.
constexpr std::string_view STYLE = R"css(
body { font-family: sans-serif; margin: 2rem; }
th { text-align: left; font-weight: normal; padding-right: 1rem; }
td { padding: .3rem 0; }
.field { display: inline-block; }
#status { color: #555; }
)css";

// Runs the report the way the result variant asks: the result page's address
// carries the dates as typed plus every variant of this page's own query.
constexpr std::string_view SCRIPT = R"js(
window.__recordedEvents = [];
const startField = document.getElementById('f1');
const endField = document.getElementById('f2');
for (const field of [startField, endField]) {
  if (!field) continue;
  for (const type of ['input', 'change', 'blur']) {
    field.addEventListener(type, () => {
      window.__recordedEvents.push({type: type, id: field.id, value: field.value});
    });
  }
}
function resultAddress() {
  const query = new URLSearchParams();
  query.append('start', startField ? startField.value : '');
  query.append('end', endField ? endField.value : '');
  for (const [key, value] of new URLSearchParams(location.search)) {
    if (key !== 'start' && key !== 'end') query.append(key, value);
  }
  return '/pyrPunch.cfm?' + query.toString();
}
function runReport() {
  const address = resultAddress();
  document.getElementById('status').textContent = 'Running report...';
  if (RESULT_MODE === 'new-tab') {
    window.open(address, '_blank');
  } else if (RESULT_MODE === 'close-tab') {
    window.close();
  } else if (RESULT_MODE === 'delay') {
    setTimeout(() => location.assign(address), RESULT_DELAY_MS);
  } else {
    location.assign(address);
  }
}
document.querySelectorAll('[data-run]').forEach((button) => button.addEventListener('click', runReport));
const criteria = document.getElementById('criteria');
if (criteria.tagName === 'FORM') {
  criteria.addEventListener('submit', (event) => {
    event.preventDefault();
    runReport();
  });
}
if (ENTER_RUNS && endField) {
  endField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') runReport();
  });
}
)js";

// One criteria row. The input sits three private levels deep (span, div, td),
// so its nearby text holds only what `before` and `after` add, and the row
// heading (a label, when there is one) is never part of it.
struct FieldRow {
  // The four parts are finished HTML that goes into the page unescaped, so text with special
  // characters must be escaped beforehand.
  std::string head;
  std::string before;
  std::string input;
  // Lands inside the div but outside the span, so a button placed here shares the input's nearest
  // div.
  std::string after;
};

std::string row(const FieldRow& field) {
  return "<tr><th>" + field.head + "</th><td>" + field.before + "<div class=\"field\"><span>" + field.input +
         "</span>" + field.after + "</div></td></tr>\n";
}

// The extra attributes are pasted right after a closing quote, so they must begin with a space, as
// " required" does.
std::string typed_input(std::string_view type, std::string_view id, std::string_view name, std::string_view extra) {
  return "<input id=\"" + std::string(id) + "\" name=\"" + std::string(name) + "\" type=\"" + std::string(type) +
         "\" class=\"entry\"" + std::string(extra) + ">";
}

std::string date_input(std::string_view id, std::string_view name, std::string_view extra) {
  return typed_input("text", id, name, extra);
}

// Inputs that mention dates loudly but must never be taken for the date
// fields. They come first so that a choice which forgot to skip them would
// pick them over the real fields.
constexpr std::string_view DECOY_ROWS =
    R"html(<tr><th><label for="shiftNotes">Start date notes</label></th><td><div class="field"><span><textarea id="shiftNotes" name="shiftNotes" placeholder="Start date notes (MM-DD-YYYY)"></textarea></span></div></td></tr>
<tr><th><label for="periodStart">Start Date (pay period)</label></th><td><div class="field"><span><input id="periodStart" name="periodStart" type="text" readonly value="02-26-2024"></span></div></td></tr>
<tr><th><label for="periodEnd">End Date (pay period)</label></th><td><div class="field"><span><input id="periodEnd" name="periodEnd" type="text" disabled value="03-10-2024"></span></div></td></tr>
<tr><th><label for="endDatePin">End date PIN</label></th><td><div class="field"><span><input id="endDatePin" name="endDatePin" type="password" placeholder="End date PIN"></span></div></td></tr>
<tr><th><label for="fromPayPeriod">Start from the pay period start date</label></th><td><div class="field"><span><input id="fromPayPeriod" name="fromPayPeriod" type="checkbox"></span></div></td></tr>
<tr><th><label for="endOffset">End date offset (days)</label></th><td><div class="field"><span><input id="endOffset" name="endOffset" type="number" value="6"></span></div></td></tr>
<tr><th><label for="startDateTime">Start date and time</label></th><td><div class="field"><span><input id="startDateTime" name="startDateTime" type="datetime-local"></span></div></td></tr>
<tr style="display:none"><th><label for="legacyStart">Start date</label></th><td><div class="field"><span><input id="legacyStart" name="legacyStart" type="text" placeholder="Start date (MM-DD-YYYY)"></span></div></td></tr>
)html";

constexpr std::string_view DECOY_HIDDEN =
    R"(<input id="startDateDefault" name="startDateDefault" type="hidden" value="03-04-2024">)";

// This row has neither f1 nor f2. The script therefore checks both fields for null and sends empty
// dates when they are missing.
constexpr std::string_view SEARCH_ONLY_ROW =
    R"html(<tr><th><label for="q">Find a report</label></th><td><div class="field"><span><input id="q" name="q" type="search" placeholder="Search reports"></span></div></td></tr>
)html";

constexpr std::string_view SEARCH_ONLY_HIDDEN =
    R"(<input name="reportId" type="hidden" value="115"><input name="defaultStart" type="hidden" value="03-04-2024">)";

// The buttons placed beside the end field, inside its nearest div.
std::string buttons_beside_end_field(SubmitVariant submit) {
  switch (submit) {
    case SubmitVariant::NearbyButton:
      return R"(<button type="button" data-run>Run Report</button>)";
    // Both buttons would run the report, but the first in the page is not displayed, so taking the
    // first match without looking at visibility picks one that a user cannot click.
    case SubmitVariant::HiddenFirst:
      return R"(<button type="button" data-run style="display:none">Run</button>)"
             R"(<button type="button" data-run>Run</button>)";
    case SubmitVariant::CapsViewReport:
      return R"(<button type="button" data-run>VIEW REPORT</button>)";
    // Nothing goes beside the field here: Form and PageButton get their button from criteria_page,
    // EnterOnly relies on the key listener, and Nothing offers no way to run the report.
    case SubmitVariant::Form:
    case SubmitVariant::PageButton:
    case SubmitVariant::EnterOnly:
    case SubmitVariant::Nothing:
      return "";
  }
  return "";
}

std::string criteria_rows(FieldsVariant fields, SubmitVariant submit) {
  // Only the end row receives these buttons. The None fields have no such row, so a submit variant
  // that puts its button there leaves that page without one.
  const std::string after_end = buttons_beside_end_field(submit);
  const auto labelled = [&](const std::string& start_input, const std::string& end_input) {
    return row({R"(<label for="f1">Start Date</label>)", "", start_input, ""}) +
           row({R"(<label for="f2">End Date</label>)", "", end_input, after_end});
  };
  // Despite their names, the two parameters hold a whole attribute with its leading space, such as
  // value="1/5/2024", or nothing.
  const auto labelled_text = [&](std::string_view start_value, std::string_view end_value) {
    return labelled(date_input("f1", "c1", start_value), date_input("f2", "c2", end_value));
  };
  switch (fields) {
    case FieldsVariant::Label:
      return labelled_text("", "");
    case FieldsVariant::Prefilled:
      // The boxes are already filled, so typing without clearing them first would add to these
      // dates. They have no leading zeros and use slashes, unlike the placeholders' MM-DD-YYYY.
      return labelled_text(R"( value="1/5/2024")", R"( value="1/11/2024")");
    case FieldsVariant::Decoys:
      return std::string(DECOY_ROWS) + labelled_text("", "");
    case FieldsVariant::Placeholder:
      // The raw strings need the x delimiter because the placeholder ends in a parenthesis and a
      // quote, which would close a plain raw string early.
      return row({"", "", date_input("f1", "c1", R"x( placeholder="From (MM-DD-YYYY)")x"), ""}) +
             row({"", "", date_input("f2", "c2", R"x( placeholder="Through (MM-DD-YYYY)")x"), after_end});
    case FieldsVariant::Nearby:
      // With no label and no placeholder, the bare word in the same cell is all that tells the two
      // boxes apart.
      return row({"", "Begin", date_input("f1", "c1", ""), ""}) +
             row({"", "Thru", date_input("f2", "c2", ""), after_end});
    case FieldsVariant::None:
      return std::string(SEARCH_ONLY_ROW);
    // Required, as portals with date inputs make them: a form whose date
    // input was left empty does not submit.
    case FieldsVariant::DateInputs:
      // The browser checks required fields before it fires the submit event, so an empty box keeps
      // runReport from being called. That holds for the form only: in the section layout a
      // button's click handler runs without this check.
      return labelled(typed_input("date", "f1", "c1", " required"), typed_input("date", "f2", "c2", " required"));
    case FieldsVariant::DateAndText:
      // The two dates reach the result address in different shapes: a date input's value reads
      // like 2024-01-05, while the text box passes on exactly what was typed.
      return labelled(typed_input("date", "f1", "c1", " required"), date_input("f2", "c2", " required"));
  }
  return "";
}

std::string hidden_inputs(FieldsVariant fields) {
  if (fields == FieldsVariant::Decoys) return std::string(DECOY_HIDDEN);
  if (fields == FieldsVariant::None) return std::string(SEARCH_ONLY_HIDDEN);
  return "";
}

// These names must match the strings that runReport compares; a name it does not know falls
// through to opening in the same tab.
std::string_view result_mode_name(ResultMode mode) {
  switch (mode) {
    case ResultMode::NewTab:
    case ResultMode::NewTabTable:
      return "new-tab";
    case ResultMode::CloseTab:
      return "close-tab";
    case ResultMode::Delay:
      return "delay";
    // These modes do not differ in how the result is opened, so this page treats them alike.
    case ResultMode::SameTab:
    case ResultMode::NoHeader:
    case ResultMode::NarrowNoBreakSpace:
    case ResultMode::Table:
      return "same-tab";
  }
  return "same-tab";
}

}  // namespace

std::string criteria_page(FieldsVariant fields, SubmitVariant submit, ResultVariant result, bool notice) {
  // Decides the opening tag, the submit button and the closing tag together, so that the container
  // is closed by the element that opened it.
  const bool in_form = submit == SubmitVariant::Form;

  std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n";
  page += "<title>Employee Punch Report</title>\n<style>";
  page += STYLE;
  page += "</style></head>\n<body>\n<h1>Employee Punch Report</h1>\n";
  // The script cancels the form's own submit and builds the address itself. A native submit would
  // send the dates under the inputs' names, c1 and c2, and not as start and end.
  page += in_form ? "<form id=\"criteria\" method=\"get\" action=\"/pyrPunch.cfm\">\n" : "<section id=\"criteria\">\n";
  page += "<table><tbody>\n" + criteria_rows(fields, submit) + "</tbody></table>\n";
  page += hidden_inputs(fields);
  if (in_form) {
    page += "\n<p><button type=\"submit\">Run Report</button></p>\n</form>\n";
  } else {
    page += "\n</section>\n";
  }
  // Outside every container of the date fields, so only a page-wide search finds it.
  if (submit == SubmitVariant::PageButton)
    page += "<p class=\"actions\"><button type=\"button\" data-run>View</button></p>\n";
  page += "<p id=\"status\"></p>\n";
  if (notice) page += session_notice_layer();
  // The script stands after all the elements it uses, because it looks them up as soon as it runs;
  // placed earlier, it would find no criteria element and fail on reading its tag name.
  page += "<script>\n";
  // The three constants must precede the fixed script, which reads ENTER_RUNS while it is still
  // loading and the other two when the report is run.
  page += "const RESULT_MODE = '" + std::string(result_mode_name(result.mode)) + "';\n";
  page += "const RESULT_DELAY_MS = " + std::to_string(result.delay_ms) + ";\n";
  // The EnterOnly page has no button and no form, so this flag switches on the one thing that can
  // start its report.
  page += std::string("const ENTER_RUNS = ") + (submit == SubmitVariant::EnterOnly ? "true" : "false") + ";\n";
  page += SCRIPT;
  page += "</script>\n</body></html>\n";
  return page;
}

}  // namespace punchtally::stand_in
