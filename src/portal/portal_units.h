// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stop_token>

#include "narration/log_sink.h"
#include "narration/task_step.h"
#include "portal/browser_session.h"
#include "portal/criteria_page.h"
#include "portal/portal_addresses.h"
#include "portal/portal_narration.h"
#include "portal/portal_sign_in.h"
#include "portal/report_submission.h"
#include "portal/result_reader.h"
#include "portal/result_watch.h"
#include "portal/window_captions.h"

namespace punchtally {

// The portal units wired to one browser session, each as its own face: the
// automation carries out the window's tasks with them, and work that drives
// one unit alone uses it here. The units refer to each other, so they stay
// where they are made.
struct PortalUnits {
  // captions are the window's words for its controls, which the messages
  // name. steps, when given, hears each step of sign-in and export as it
  // begins. A stop requested through stop ends every wait of the browser
  // sessions that the units launch.
  PortalUnits(LogSink logger, WindowCaptions captions, PortalAddresses addresses = default_portal_addresses(),
              PortalLimits limits = {}, StepSink steps = {}, std::stop_token stop = {});
  PortalUnits(const PortalUnits&) = delete;
  PortalUnits& operator=(const PortalUnits&) = delete;

  PortalNarration narration;
  BrowserSession browser;
  PortalSignIn sign_in;
  CriteriaPage criteria;
  ResultWatch watch;
  ReportSubmission submission;
  ResultReader reader;
};

}  // namespace punchtally
