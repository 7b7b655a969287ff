#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace punchtally::page_scripts {

// Describes every input and text area of the page in document order, as the
// list of objects that input_descriptors_from_json reads.
extern const std::string_view DESCRIBE_INPUTS;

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

// The address, the title and the body's rendered text (null when the page
// has no body element): {url, title, text}.
extern const std::string_view READ_TAB;

// Two marks of a page: whether its title holds the text arguments[0], and
// whether an element with the id arguments[1] is shown (has a box).
extern const std::string_view SIGN_IN_MARKS;

// Takes the focus from whatever element holds it.
extern const std::string_view BLUR_ACTIVE_ELEMENT;

// The text under key in a script's answer object; a missing value, or one
// that is no text, counts as empty text.
std::string text_at(const nlohmann::json& answer, const char* key);

}  // namespace punchtally::page_scripts
