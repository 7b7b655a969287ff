#pragma once

#include <string_view>

namespace punchtally::page_scripts {

// Describes every input and text area of the page in document order, as the
// list of objects that input_descriptors_from_json reads.
extern const std::string_view DESCRIBE_INPUTS;

// Scrolls arguments[0] to the middle of the view.
extern const std::string_view SCROLL_INTO_VIEW;

// Sets arguments[0]'s value property and attribute to arguments[1], then lets
// the page's own listeners see it through bubbling input, change and blur.
extern const std::string_view SET_VALUE_AND_NOTIFY;

// The form owner of field arguments[0], else its nearest enclosing form.
extern const std::string_view FORM_OF_FIELD;

// Submits form arguments[0] as its submit button would, where the browser can.
extern const std::string_view SUBMIT_FORM;

// Takes the focus from whatever element holds it.
extern const std::string_view BLUR_ACTIVE_ELEMENT;

}  // namespace punchtally::page_scripts
