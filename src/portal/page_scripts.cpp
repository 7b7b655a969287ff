// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/page_scripts.h"

#include <initializer_list>

namespace punchtally::page_scripts {

namespace {

// The helpers that several scripts use, each written once. A script is its
// helpers, each after the ones it uses, and then its body; they are joined
// once, when the program starts.
constexpr std::string_view CLEAN = R"js(
const clean = (v) => (v === null || v === undefined ? '' : String(v)).replace(/\s+/g, ' ').trim();
)js";

// Texts are cut by code point so that no surrogate pair is split.
constexpr std::string_view CUT = R"js(
const cut = (v, length) => Array.from(clean(v)).slice(0, length).join('');
)js";

constexpr std::string_view IS_VISIBLE = R"js(
const isVisible = (el) => {
  const style = window.getComputedStyle(el);
  const box = el.getBoundingClientRect();
  return style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0 && box.height > 0;
};
)js";

// An element without a box is not shown to a person.
constexpr std::string_view HAS_BOX = R"js(
const hasBox = (el) => el.getClientRects().length > 0;
)js";

// The nearest count ancestors of el, nearest first.
constexpr std::string_view ANCESTORS_OF = R"js(
const ancestorsOf = (el, count) => {
  const found = [];
  for (let node = el.parentElement; node && found.length < count; node = node.parentElement) found.push(node);
  return found;
};
)js";

// Calls visit(doc, top) for the page and then for each shown frame whose
// document the page may read, in document order, depth first; unreadable
// hears the address of each shown frame whose document it may not read
// (another site's).
constexpr std::string_view WALK_FRAMES = R"js(
const walkFrames = (visit, unreadable) => {
  const walk = (doc, top) => {
    visit(doc, top);
    for (const frame of doc.querySelectorAll('iframe, frame')) {
      if (!hasBox(frame)) continue;
      let inner = null;
      try {
        inner = frame.contentDocument;
      } catch (error) {
        inner = null;
      }
      if (inner) {
        walk(inner, false);
      } else {
        unreadable(frame.src || frame.getAttribute('src') || '');
      }
    }
  };
  walk(document, true);
};
)js";

std::string script(std::initializer_list<std::string_view> helpers, std::string_view body) {
  std::string joined;
  for (const std::string_view helper : helpers) {
    joined += helper;
  }
  joined += body;
  return joined;
}

}  // namespace

// One call describes the whole page. Label texts are matched by comparing each
// label's for attribute with the id, so ids holding quotes or backslashes
// need no selector escaping. Ancestor texts are cached because neighbouring
// inputs share ancestors, and a large ancestor's text is costly to render.
const std::string DESCRIBE_INPUTS = script({CLEAN, CUT, IS_VISIBLE, ANCESTORS_OF}, R"js(
const labels = Array.from(document.querySelectorAll('label'));
const labelText = (id) => {
  if (!id) return '';
  const label = labels.find((l) => l.getAttribute('for') === id);
  return label ? clean(label.innerText) : '';
};
const ancestorTexts = new Map();
const ancestorText = (node) => {
  if (!ancestorTexts.has(node)) {
    ancestorTexts.set(node, cut(node.innerText, 160));
  }
  return ancestorTexts.get(node);
};
const nearbyText = (el) => ancestorsOf(el, 3).map(ancestorText).filter((text) => text).join(' | ');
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
  element: el,
}));
)js");

const std::string_view SCROLL_INTO_VIEW = "arguments[0].scrollIntoView({block:'center'});";

const std::string_view IS_DATE_INPUT = "return arguments[0].type === 'date';";

// The page's own message: the text of its shown alert-like elements (alert
// roles, assertive live regions, elements named as errors), and its main
// text, the main region's (else the body's) rendered lines less those of its
// navigation, header, footer, dialogs and the form's own labels and
// buttons. Each is cut to a few lines, by code point so that no surrogate
// pair is split. What is left out of the main text is taken off its lines,
// whole or at either end (a label and a button share the line of their
// inline field), since innerText already leaves out what is not rendered.
namespace {

constexpr std::string_view PAGE_MESSAGE = R"js(
const MESSAGE_LINES = 6;
const MESSAGE_LENGTH = 400;
const ALERT_LIKE = '[role="alert"], [role="alertdialog"], [aria-live="assertive"], .alert, ' +
    '.validation-summary-errors, [class*="error" i], [id*="error" i]';
const LEFT_OUT = 'nav, header, footer, [role="navigation"], [role="banner"], [role="contentinfo"], ' +
    '[role="dialog"], [role="alertdialog"], [aria-modal="true"], [aria-hidden="true"], label, button, ' +
    'select, option, script, style, noscript';
const messageLines = (text) => String(text || '').split('\n').map((line) => line.replace(/\s+/g, ' ').trim())
    .filter((line) => line !== '');
const cutLines = (lines) => {
  const kept = [];
  let room = MESSAGE_LENGTH;
  for (const line of lines.slice(0, MESSAGE_LINES)) {
    if (room <= 0) break;
    const piece = Array.from(line).slice(0, room);
    kept.push(piece.join(''));
    room -= piece.length;
  }
  return kept.join('\n');
};
const isShown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
const alertText = () => {
  const lines = [];
  for (const el of document.querySelectorAll(ALERT_LIKE)) {
    if (!isShown(el) || (el.parentElement && el.parentElement.closest(ALERT_LIKE))) continue;
    for (const line of messageLines(el.innerText)) if (!lines.includes(line)) lines.push(line);
  }
  return cutLines(lines);
};
const mainText = () => {
  const root = document.querySelector('main, [role="main"]') || document.body;
  if (!root) return '';
  const dropped = new Set();
  for (const el of root.querySelectorAll(LEFT_OUT)) {
    for (const line of messageLines(el.innerText)) dropped.add(line);
  }
  const pieces = Array.from(dropped).sort((a, b) => b.length - a.length);
  const strip = (line) => {
    let rest = line;
    for (let again = true; again && rest !== '';) {
      again = false;
      for (const piece of pieces) {
        if (rest.startsWith(piece)) {
          rest = rest.slice(piece.length).trim();
          again = true;
        } else if (rest.endsWith(piece)) {
          rest = rest.slice(0, rest.length - piece.length).trim();
          again = true;
        }
      }
    }
    return rest;
  };
  return cutLines(messageLines(root.innerText).map(strip).filter((line) => line !== ''));
};
)js";

}  // namespace

const std::string READ_PAGE_MESSAGE = script({PAGE_MESSAGE}, "return {alert: alertText(), main: mainText()};");

// A layer is the outermost element at the field's middle that does not hold
// the field: the whole notice, not the paragraph that happens to lie there.
const std::string DESCRIBE_COVER = script({PAGE_MESSAGE}, R"js(
const field = arguments[0];
const box = field.getBoundingClientRect();
let layer = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
if (!layer || layer === field || field.contains(layer)) return null;
while (layer.parentElement && !layer.parentElement.contains(field)) layer = layer.parentElement;
return cutLines(messageLines(layer.innerText).slice(0, 3));
)js");

const std::string_view FOCUS_ELEMENT = "arguments[0].focus();";

const std::string_view CLICK_ELEMENT = "arguments[0].click();";

// Texts are cut by code point, as the input descriptions are; an ancestor's
// text beyond the first few lines is no longer near the box. A page asks for
// a new password when it shows a box for one, or two password boxes (a new
// one and its confirmation); it asks to accept terms when, no longer titled
// as the sign-in page (arguments[0]), it shows a control to accept or agree
// and speaks of terms, conditions or a policy: a sign-in page may ask to
// agree to its terms beside the password.
const std::string READ_SIGN_IN_ANSWER = script({CLEAN, CUT, IS_VISIBLE, ANCESTORS_OF, PAGE_MESSAGE}, R"js(
const CODE_WORDS = /\b(verification|security|one[\s-]?time|authentication|authenticator)\s+(\S+\s+)?(pass)?codes?\b/i;
const TEXT_TYPES = ['', 'text', 'tel', 'number', 'password', 'search'];
const labelsOf = (el) => {
  const texts = Array.from(el.labels || []).map((label) => label.innerText);
  for (const id of clean(el.getAttribute('aria-labelledby')).split(' ')) {
    const named = id ? document.getElementById(id) : null;
    if (named) texts.push(named.innerText);
  }
  texts.push(el.getAttribute('aria-label'), el.placeholder, el.title);
  return texts;
};
const nearbyTexts = (el) => ancestorsOf(el, 3).map((node) => cut(node.innerText, 200));
const tokensOf = (el) => clean(el.getAttribute('autocomplete')).toLowerCase().split(' ');
const usable = (el) => !el.disabled && !el.readOnly && isVisible(el);
const asksForCode = (el) => {
  if (el.tagName !== 'INPUT' || !TEXT_TYPES.includes(el.type) || !usable(el)) return false;
  if (tokensOf(el).includes('one-time-code')) return true;
  if (el.type === 'password') return false;
  return labelsOf(el).concat(nearbyTexts(el)).some((text) => CODE_WORDS.test(clean(text)));
};
const inputs = Array.from(document.querySelectorAll('input'));
const passwordBoxes = inputs.filter((el) => el.type === 'password' && usable(el));
const asksForNewPassword = passwordBoxes.length > 1 ||
    passwordBoxes.some((el) => tokensOf(el).includes('new-password'));
const ACCEPT_WORDS = /\b(accept|agree)\b/i;
const acceptControl = Array.from(document.querySelectorAll('input[type="checkbox"], button, input[type="submit"]'))
    .some((el) => usable(el) && labelsOf(el).concat([el.innerText, el.value]).some((text) => ACCEPT_WORDS.test(clean(text))));
const asksToAccept = acceptControl && !document.title.includes(arguments[0]) && /\b(terms|conditions|agreement|policy)\b/i.test(document.body ? document.body.innerText : '');
const code = inputs.some(asksForCode);
return {
  url: document.URL,
  title: document.title,
  code: code,
  message: alertText(),
  asks: !code && (asksForNewPassword || asksToAccept) ? mainText() : null,
};
)js");

const std::string SIGN_IN_MARKS = script({HAS_BOX}, R"js(
const box = document.getElementById(arguments[1]);
return [document.title.includes(arguments[0]), box !== null && hasBox(box)];
)js");

const std::string SIGN_IN_MARKS_OF_BODY =
    "if (!document.querySelector('body')) return null;\n" + std::string(SIGN_IN_MARKS);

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

const std::string_view READ_ADDRESS_AND_TITLE_OF_BODY =
    "return document.querySelector('body') ? {url: document.URL, title: document.title} : null;";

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

constexpr std::string_view COLLECT_TEXT = R"js(
const watchOf = (doc) => {
  if (!doc.__punchtallyWatch) {
    const watch = {changes: 0, since: Date.now(), changed: 0};
    const observer = new MutationObserver(() => {
      watch.changes += 1;
      watch.since = Date.now();
      watch.changed = watch.since;
    });
    observer.observe(doc, {subtree: true, childList: true, characterData: true});
    doc.__punchtallyWatch = watch;
  }
  return doc.__punchtallyWatch;
};
// What may still change a page's text after it has loaded: a script (also
// one that a refresh, a javascript: frame or a plug-in brings, or one in an
// event handler attribute), a running animation, or the document itself while
// it loads or once it has changed since. A timer that a script set, or a
// request it keeps open, shows in no API, so a page with a script may be
// drawing whatever its text says.
const DRAWERS = 'script, meta[http-equiv="refresh" i], iframe[src^="javascript:" i], frame[src^="javascript:" i], ' +
    'object, embed';
const HANDLERS = "boolean(//@*[starts-with(name(), 'on')])";
const mayDraw = (doc, watch) => {
  if (doc.readyState !== 'complete') return true;
  const timing = doc.defaultView && doc.defaultView.performance;
  const load = timing && timing.getEntriesByType('navigation')[0];
  if (!load || load.loadEventEnd === 0 || watch.changed > timing.timeOrigin + load.loadEventEnd) return true;
  if (doc.querySelector(DRAWERS) !== null) return true;
  if (doc.getAnimations && doc.getAnimations().length > 0) return true;
  return doc.evaluate(HANDLERS, doc, null, XPathResult.BOOLEAN_TYPE, null).booleanValue;
};
const collect = (withText, withSigns) => {
  const pieces = [];
  const unreadable = [];
  let frames = 0;
  let changes = 0;
  let since = 0;
  let hasBody = false;
  let drawing = false;
  walkFrames((doc, top) => {
    if (!top) frames += 1;
    const watch = watchOf(doc);
    changes += watch.changes;
    since = Math.max(since, watch.since);
    drawing = drawing || (withSigns && mayDraw(doc, watch));
    if (doc.body) {
      if (top) hasBody = true;
      if (withText && doc.body.tagName !== 'FRAMESET') pieces.push(doc.body.innerText);
    }
  }, (address) => unreadable.push(address));
  return {text: hasBody ? pieces.join('\n') : null, frames, unreadable, changes, quietMs: Date.now() - since,
          drawing};
};
)js";

std::string with_collect(std::string_view body) { return script({HAS_BOX, WALK_FRAMES, COLLECT_TEXT}, body); }

}  // namespace

const std::string READ_TAB = with_collect(R"js(
const seen = collect(true, true);
const mark = document.__punchtallyMark;
const marked = !!mark && mark.token === arguments[0];
const fresh = !marked || mark.text !== seen.text;
let added = null;
if (marked && fresh) {
  const before = new Set((mark.text || '').split('\n'));
  added = (seen.text || '').split('\n').filter((line) => !before.has(line)).slice(0, 200);
}
return {url: document.URL, title: document.title, text: seen.text, fresh, added, frames: seen.frames,
        unreadable: seen.unreadable, quietMs: seen.quietMs, changes: seen.changes, drawing: seen.drawing};
)js");

const std::string MARK_TAB = with_collect(R"js(
document.__punchtallyMark = {token: arguments[0], text: collect(true, false).text};
)js");

const std::string CHANGES_SINCE_READ = with_collect(R"js(
const seen = collect(false, true);
return {changes: seen.changes, quietMs: seen.quietMs, drawing: seen.drawing};
)js");

// Another site's frame holds no control of this page, so the unreadable
// frames are passed over.
const std::string FOLLOW_NEXT_PAGE = script({CLEAN, HAS_BOX, WALK_FRAMES}, R"js(
const docs = [];
walkFrames((doc) => docs.push(doc), () => {});
const shown = (el) => hasBox(el) && el.ownerDocument.defaultView.getComputedStyle(el).visibility !== 'hidden';
const usable = (el) => !el.disabled && el.getAttribute('aria-disabled') !== 'true' && shown(el);
const nameOf = (el) => clean(el.getAttribute('aria-label') || el.textContent || el.value || el.title);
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
)js");

const std::string_view OPEN_TAB = "window.open(arguments[0], '_blank');";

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
