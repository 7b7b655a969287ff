#include "portal/page_scripts.h"

namespace punchtally::page_scripts {

// One call describes the whole page. Label texts are matched by comparing each
// label's for attribute with the id, so ids holding quotes or backslashes
// need no selector escaping. Ancestor texts are cached because neighbouring
// inputs share ancestors, and a large ancestor's text is costly to render.
// Texts are cut by code point so that no surrogate pair is split.
const std::string_view DESCRIBE_INPUTS = R"js(
const clean = (v) => (v === null || v === undefined ? '' : String(v)).replace(/\s+/g, ' ').trim();
const labels = Array.from(document.querySelectorAll('label'));
const labelText = (id) => {
  if (!id) return '';
  const label = labels.find((l) => l.getAttribute('for') === id);
  return label ? clean(label.innerText) : '';
};
const ancestorTexts = new Map();
const ancestorText = (node) => {
  if (!ancestorTexts.has(node)) {
    ancestorTexts.set(node, Array.from(clean(node.innerText)).slice(0, 160).join(''));
  }
  return ancestorTexts.get(node);
};
const nearbyText = (el) => {
  const parts = [];
  let node = el.parentElement;
  for (let step = 0; step < 3 && node; step++, node = node.parentElement) {
    const text = ancestorText(node);
    if (text) parts.push(text);
  }
  return parts.join(' | ');
};
const isVisible = (el) => {
  const style = window.getComputedStyle(el);
  const box = el.getBoundingClientRect();
  return style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0 && box.height > 0;
};
return Array.from(document.querySelectorAll('input, textarea')).map((el, idx) => ({
  idx: idx,
  tag: el.tagName.toLowerCase(),
  type: clean(el.type),
  name: clean(el.name),
  id: clean(el.id),
  placeholder: clean(el.placeholder),
  ariaLabel: clean(el.getAttribute('aria-label')),
  title: clean(el.title),
  value: clean(el.value),
  className: clean(el.getAttribute('class')),
  readOnly: !!el.readOnly,
  disabled: !!el.disabled,
  visible: isVisible(el),
  nearbyText: nearbyText(el),
  labelText: labelText(el.id),
}));
)js";

const std::string_view SCROLL_INTO_VIEW = "arguments[0].scrollIntoView({block:'center'});";

const std::string_view IS_DATE_INPUT = "return arguments[0].type === 'date';";

const std::string_view SIGN_IN_MARKS = R"js(
const box = document.getElementById(arguments[1]);
return [document.title.includes(arguments[0]), box !== null && box.getClientRects().length > 0];
)js";

const std::string_view SET_VALUE_AND_NOTIFY = R"js(
const field = arguments[0];
const value = arguments[1];
field.value = value;
field.setAttribute('value', value);
for (const type of ['input', 'change', 'blur']) {
  field.dispatchEvent(new Event(type, {bubbles: true}));
}
)js";

// One script finds and submits the form, so that the page sees the same
// submission as from two commands, one round trip sooner.
const std::string_view SUBMIT_FORM_OF_FIELD = R"js(
const form = arguments[0].form || arguments[0].closest('form');
if (!form) return false;
form.requestSubmit ? form.requestSubmit() : form.submit();
return true;
)js";

// document.URL and document.title are what the driver's Get Current URL and
// Get Title answer; one script spares a round trip.
const std::string_view READ_ADDRESS_AND_TITLE = "return {url: document.URL, title: document.title};";

// innerText is the browser's own rendering of the text, computed in one
// layout pass; the driver's element text walks the tree node by node and
// takes seconds on a page of many thousand table rows. Both give the same
// report lines, except that innerText separates table cells by tabs, which
// the report's grammar reads as the white space between fields.
const std::string_view READ_TAB = R"js(
const body = document.querySelector('body');
return {url: document.URL, title: document.title, text: body ? body.innerText : null};
)js";

const std::string_view BLUR_ACTIVE_ELEMENT =
    "document.activeElement && document.activeElement.blur && document.activeElement.blur();";

std::string text_at(const nlohmann::json& answer, const char* key) {
  if (!answer.is_object()) {
    return {};
  }
  const auto found = answer.find(key);
  return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace punchtally::page_scripts
