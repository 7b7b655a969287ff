// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace punchtally::page_scripts {

// Describes every input and text area of the page in document order, as the
// list of objects that input_descriptors_from_json reads; each also holds the
// element itself under "element", which the driver gives as its reference.
extern const std::string DESCRIBE_INPUTS;

// Scrolls arguments[0] to the middle of the view.
extern const std::string_view SCROLL_INTO_VIEW;

// Whether arguments[0] is an input of type "date", whose value property
// takes only the form YYYY-MM-DD.
extern const std::string_view IS_DATE_INPUT;

// Sets arguments[0]'s value property and attribute to arguments[1], then lets
// the page's own listeners see it through bubbling input, change and blur.
extern const std::string_view SET_VALUE_AND_NOTIFY;

// Submits the form owner of field arguments[0], else its nearest enclosing
// form, as its submit button would where the browser can; true when there
// was a form to submit.
extern const std::string_view SUBMIT_FORM_OF_FIELD;

// The current tab's address and title, as the WebDriver commands for them
// give them: {url, title}.
extern const std::string_view READ_ADDRESS_AND_TITLE;

// The same once the page has a body element, as the driver's Find Element
// for the tag name "body" would find it; null until then.
extern const std::string_view READ_ADDRESS_AND_TITLE_OF_BODY;

// The address, the title and the rendered text of the page and of its
// same-origin frames, the page's own text first and then each shown frame's
// in document order, depth first (text is null when the page has no body
// element): {url, title, text, fresh, added, frames, unreadable, quietMs,
// changes, drawing}. fresh is false while the page is the document that MARK_TAB
// marked with the token arguments[0] and its text is what it was then; when
// that document's text has changed since, added holds its lines that the
// marked text did not have (200 at the most), else it is null; frames counts the
// frames read; unreadable lists the addresses of shown frames whose document
// the page may not read (another site's). The call starts to watch the page
// and its frames for changes: changes counts those seen so far, and quietMs
// is how long nothing has changed, counted from the start of the watch at
// the earliest. drawing is false only when no document read may change its
// text any more by itself: each has loaded and not changed since, and holds
// no script, event handler attribute, refresh, plug-in or running animation.
extern const std::string READ_TAB;

// Marks the page with the token arguments[0] and its text as READ_TAB reads
// it, so that READ_TAB tells whether the page changed or was replaced since.
extern const std::string MARK_TAB;

// The watch of READ_TAB, without reading the text: {changes, quietMs,
// drawing}. A
// frame that has come since counts as a change.
extern const std::string CHANGES_SINCE_READ;

// Clicks the page's control to its next page, in the page or in one of its
// same-origin frames: first an element with rel="next", then a shown, enabled
// link or button named "Next" (or "Next page", with or without an arrow),
// then one named "›", "»" or ">" in that order. Answers the name of the
// control clicked, or null when there is none.
extern const std::string FOLLOW_NEXT_PAGE;

// The current tab's address and title, whether the page asks for a
// verification code, the text of its alert-like elements, and, when it asks
// for something else (a new password, terms to accept), its main text, as
// read_sign_in_answer reads them: {url, title, code, message, asks}.
// arguments[0] is the sign-in page's title marker.
extern const std::string READ_SIGN_IN_ANSWER;

// The page's own message: {alert, main}, the text of its shown alert-like
// elements and its main text without navigation, header, footer, dialogs
// and the form's labels and buttons, each cut to a few lines.
extern const std::string READ_PAGE_MESSAGE;

// The text (cut to a few lines) of the layer that covers the middle of
// element arguments[0], or null when the element itself is there.
extern const std::string DESCRIBE_COVER;

// Gives element arguments[0] the focus.
extern const std::string_view FOCUS_ELEMENT;

// Runs element arguments[0]'s click as a script: the page's handlers see a
// click, wherever the pointer would land.
extern const std::string_view CLICK_ELEMENT;

// Two marks of a page: whether its title holds the text arguments[0], and
// whether an element with the id arguments[1] is shown (has a box).
extern const std::string SIGN_IN_MARKS;

// Opens the address arguments[0] in a new tab of the page's browsing
// context, which shares the page's sign-in.
extern const std::string_view OPEN_TAB;

// The same once the page has a body element, as the driver's Find Element
// for the tag name "body" would find it; null until then.
extern const std::string SIGN_IN_MARKS_OF_BODY;

// Takes the focus from whatever element holds it.
extern const std::string_view BLUR_ACTIVE_ELEMENT;

// The text under key in a script's answer object; a missing value, or one
// that is no text, counts as empty text.
std::string text_at(const nlohmann::json& answer, const char* key);

}  // namespace punchtally::page_scripts
