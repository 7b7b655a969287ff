// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Texts are cut by code point, as the input descriptions are; an ancestor's
// text beyond the first few lines is no longer near the box.
const std::string_view READ_SIGN_IN_ANSWER = R"js(
const CODE_WORDS = /\b(verification|security|one[\s-]?time|authentication|authenticator)\s+(\S+\s+)?(pass)?codes?\b/i;
const TEXT_TYPES = ['', 'text', 'tel', 'number', 'password', 'search'];
const clean = (v) => (v === null || v === undefined ? '' : String(v)).replace(/\s+/g, ' ').trim();
const cut = (v) => Array.from(clean(v)).slice(0, 200).join('');
const isVisible = (el) => {
  const style = window.getComputedStyle(el);
  const box = el.getBoundingClientRect();
  return style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0 && box.height > 0;
};
const labelsOf = (el) => {
  const texts = Array.from(el.labels || []).map((label) => label.innerText);
  for (const id of clean(el.getAttribute('aria-labelledby')).split(' ')) {
    const named = id ? document.getElementById(id) : null;
    if (named) texts.push(named.innerText);
  }
  texts.push(el.getAttribute('aria-label'), el.placeholder, el.title);
  return texts;
};
const nearbyTexts = (el) => {
  const texts = [];
  let node = el.parentElement;
  for (let step = 0; step < 3 && node; step++, node = node.parentElement) texts.push(cut(node.innerText));
  return texts;
};
const asksForCode = (el) => {
  if (el.tagName !== 'INPUT' || !TEXT_TYPES.includes(el.type) || el.disabled || el.readOnly || !isVisible(el)) {
    return false;
  }
  const tokens = clean(el.getAttribute('autocomplete')).toLowerCase().split(' ');
  if (tokens.includes('one-time-code')) return true;
  if (el.type === 'password') return false;
  return labelsOf(el).concat(nearbyTexts(el)).some((text) => CODE_WORDS.test(clean(text)));
};
return {
  url: document.URL,
  title: document.title,
  code: Array.from(document.querySelectorAll('input')).some(asksForCode),
};
)js";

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
//
// The page's own documents are read in the one call: switching into each
// frame with the driver's frame commands costs two more round trips a frame
// and a third to come back. A frame whose element has no box is not shown to
// a person, so its text is no part of the page. Each document read gets a
// MutationObserver, whose times use Date.now() because every frame counts
// performance.now() from its own start.
namespace {

const std::string_view COLLECT_TEXT = R"js(
const watchOf = (doc) => {
  if (!doc.__punchtallyWatch) {
    const watch = {changes: 0, since: Date.now()};
    const observer = new MutationObserver(() => { watch.changes += 1; watch.since = Date.now(); });
    observer.observe(doc, {subtree: true, childList: true, characterData: true});
    doc.__punchtallyWatch = watch;
  }
  return doc.__punchtallyWatch;
};
const collect = (withText) => {
  const pieces = [];
  const unreadable = [];
  let frames = 0;
  let changes = 0;
  let since = 0;
  let hasBody = false;
  const visit = (doc, top) => {
    const watch = watchOf(doc);
    changes += watch.changes;
    since = Math.max(since, watch.since);
    if (doc.body) {
      if (top) hasBody = true;
      if (withText && doc.body.tagName !== 'FRAMESET') pieces.push(doc.body.innerText);
    }
    for (const frame of doc.querySelectorAll('iframe, frame')) {
      if (frame.getClientRects().length === 0) continue;
      let inner = null;
      try {
        inner = frame.contentDocument;
      } catch (error) {
        inner = null;
      }
      if (!inner) {
        unreadable.push(frame.src || frame.getAttribute('src') || '');
        continue;
      }
      frames += 1;
      visit(inner, false);
    }
  };
  visit(document, true);
  return {text: hasBody ? pieces.join('\n') : null, frames, unreadable, changes, quietMs: Date.now() - since};
};
)js";

std::string with_collect(std::string_view body) {
  std::string script(COLLECT_TEXT);
  script += body;
  return script;
}

}  // namespace

const std::string READ_TAB = with_collect(R"js(
const seen = collect(true);
const mark = document.__punchtallyMark;
const marked = !!mark && mark.token === arguments[0];
const fresh = !marked || mark.text !== seen.text;
let added = null;
if (marked && fresh) {
  const before = new Set((mark.text || '').split('\n'));
  added = (seen.text || '').split('\n').filter((line) => !before.has(line)).slice(0, 200);
}
return {url: document.URL, title: document.title, text: seen.text, fresh, added, frames: seen.frames,
        unreadable: seen.unreadable, quietMs: seen.quietMs, changes: seen.changes};
)js");

const std::string MARK_TAB = with_collect(R"js(
document.__punchtallyMark = {token: arguments[0], text: collect(true).text};
)js");

const std::string CHANGES_SINCE_READ = with_collect(R"js(
const seen = collect(false);
return {changes: seen.changes, quietMs: seen.quietMs};
)js");

const std::string FOLLOW_NEXT_PAGE = R"js(
const docs = [];
const gather = (doc) => {
  docs.push(doc);
  for (const frame of doc.querySelectorAll('iframe, frame')) {
    if (frame.getClientRects().length === 0) continue;
    try {
      if (frame.contentDocument) gather(frame.contentDocument);
    } catch (error) {
      // Another site's frame holds no control of this page.
    }
  }
};
gather(document);
const shown = (el) => el.getClientRects().length > 0 &&
    el.ownerDocument.defaultView.getComputedStyle(el).visibility !== 'hidden';
const usable = (el) => !el.disabled && el.getAttribute('aria-disabled') !== 'true' && shown(el);
const nameOf = (el) => (el.getAttribute('aria-label') || el.textContent || el.value || el.title || '')
    .replace(/\s+/g, ' ').trim();
const ARROWS = /^[\u203a\u00bb>\s]+|[\u203a\u00bb>\s]+$/g;
const SIGNS = ['\u203a', '\u00bb', '>'];
const rank = (el) => {
  const name = nameOf(el);
  const word = name.replace(ARROWS, '').toLowerCase();
  if (word === 'next' || word === 'next page') return 1;
  const sign = SIGNS.indexOf(name);
  return sign >= 0 ? 2 + sign : -1;
};
for (const doc of docs) {
  for (const el of doc.querySelectorAll('a[rel~="next" i], link[rel~="next" i], area[rel~="next" i]')) {
    if (el.tagName === 'LINK') {
      if (!el.href) continue;
      doc.defaultView.location.assign(el.href);
      return 'rel="next"';
    }
    if (!usable(el)) continue;
    el.click();
    return 'rel="next"';
  }
}
let best = null;
let bestRank = 99;
for (const doc of docs) {
  const controls = doc.querySelectorAll(
      'a, button, input[type="button"], input[type="submit"], [role="button"], [role="link"]');
  for (const el of controls) {
    const r = rank(el);
    if (r < 0 || r >= bestRank || !usable(el)) continue;
    best = el;
    bestRank = r;
  }
}
if (!best) return null;
const name = nameOf(best);
best.click();
return name;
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
