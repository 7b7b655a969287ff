// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "portal/portal_narration.h"
#include "webdriver/element.h"
#include "webdriver/session.h"

namespace punchtally {

// Clicks that a layer of the portal's may intercept: a notice laid over the
// whole page, as maintenance and cookie notices are. Neither ever clicks a
// control of the layer: the notice is the person's to answer. Each names
// what covers the page in the log.

// Clicks the field; when a layer would receive the click, gives the field
// the focus instead, so that typing reaches it.
void click_or_focus_beneath_layer(webdriver::Session& driver, const webdriver::Element& field,
                                  const PortalNarration& narration);

// Clicks the button; when a layer would receive the click, runs the button's
// click as a script, which the page's handlers see as a click.
void click_beneath_layer(webdriver::Session& driver, const webdriver::Element& button,
                         const PortalNarration& narration);

}  // namespace punchtally
