// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>

#include "account_pages.h"
#include "result_designs.h"
#include "result_page.h"
#include "session_store.h"
#include "slow_assets.h"

namespace punchtally::stand_in {

struct PortalAccount {
  std::string user;
  std::string password;
};

// The stand-in portal's pages and their routes. It must outlive the server
// it is installed on.
class PortalSite {
 public:
  // With an asset delay above zero, every page is heavy (see SlowAssets).
  PortalSite(PortalAccount account, std::vector<std::string> report,
             std::chrono::milliseconds asset_delay = std::chrono::milliseconds(0));
  void install(httplib::Server& server);
  // Lets every held request go, and holds no more: called before the server
  // stops, whose workers would otherwise wait for them.
  void release_held_requests();
  // Lets every asset still held back go, so that the server can stop.
  void release_assets() { assets_.release(); }

 private:
  void sign_in(const httplib::Request& request, httplib::Response& response);
  void log_in(const httplib::Request& request, httplib::Response& response);
  // The code step after the password, when the sign-in asked for one.
  void code_step(const httplib::Request& request, httplib::Response& response);
  void verify(const httplib::Request& request, httplib::Response& response);
  // Opens a signed-in session and sends the browser to the back office.
  // Signs in and leads to the home page, which raises the prompt design named.
  void open_session(httplib::Response& response, const std::string& prompt_name);
  // The page between the password and the back office, and its answer.
  void account_step(AccountVariant account, const httplib::Request& request, httplib::Response& response);
  void home(const httplib::Request& request, httplib::Response& response);
  void criteria(const httplib::Request& request, httplib::Response& response);
  void result(const httplib::Request& request, httplib::Response& response);

  void serve_designed_result(const httplib::Request& request, httplib::Response& response, const DesignChoice& design,
                             const std::vector<std::string>& report, const ReportDate& start, const ReportDate& end,
                             ResultLayout layout);
  static std::string address_with(const httplib::Request& request, std::string_view key, const std::string& value);

  // While the portal is told to stop answering, holds a page request
  // without an answer until it is told to answer again or the server stops.
  void hold_while_silent();
  void set_silent(bool silent);

  // True when the request belongs to a signed-in session; otherwise the
  // response is made a redirect to the sign-in page.
  bool signed_in(const httplib::Request& request, httplib::Response& response) const;
  void serve_page(httplib::Response& response, std::string page) const;

  PortalAccount account_;
  std::vector<std::string> report_;
  SessionStore sessions_;
  // Sign-ins whose password was right and whose code is still asked for.
  SessionStore awaiting_code_;
  // Sign-ins whose account page (a new password, terms) is not answered yet.
  SessionStore awaiting_answer_;
  std::mutex silence_mutex_;
  std::condition_variable silence_changed_;
  bool silent_ = false;
  bool stopping_ = false;
  SlowAssets assets_;
};

}  // namespace punchtally::stand_in
