// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session_notice.h"

namespace punchtally::stand_in {

// Returns the notice as one HTML string, with its styles inline and its dismissal in the button's
// own onclick, so it needs nothing from the host page's style sheet or script. The handler finds
// the layer by id, so that id must be unique in the page.
std::string session_notice_layer() {
  return R"html(<div id="notice" role="dialog" aria-modal="true" aria-labelledby="noticeTitle"
 style="position:fixed;inset:0;z-index:100;background:rgba(20,30,40,.55);display:flex;align-items:center;justify-content:center">
<div style="background:#fff;padding:1.5rem 2rem;max-width:26rem;border-radius:6px">
<h2 id="noticeTitle">Session notice</h2>
<p>The back office will be down for maintenance on Sunday from 1 AM to 3 AM.</p>
<button type="button" id="noticeContinue" onclick="document.getElementById('notice').remove()">Continue</button>
</div></div>
)html";
}

}  // namespace punchtally::stand_in
