// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace punchtally::test_support {

// The stand-in portal's demo account (its built-in defaults).
inline constexpr std::string_view DEMO_USER = "demo.manager";
inline constexpr std::string_view DEMO_PASSWORD = "punchtally-demo";
// The number the stand-in's code step accepts after the password.
inline constexpr std::string_view DEMO_CODE = "246810";

// Page variants by their query-string names (docs/stand-in-portal.md); an
// empty name is the page's default. The member initializers let designated
// initializers name only some of them without a warning.
struct PortalVariants {
  std::string login{};
  std::string code{};  // the code step after the password (docs/stand-in-portal.md)
  std::string fields{};
  std::string submit{};
  std::string result{};
  std::string design{};   // how the result page presents the report
  std::string periods{};  // "own": each period's report differs
  std::string prompt{};   // the browser prompts the pages raise (page_prompts.h)
  std::string account{};  // what the account asks of a sign-in (locked, password-expired, terms, quiet-refusal)
  std::string notice{};   // "session": the session notice over the sign-in and criteria pages
};

struct StandInPortalOptions {
  int port = 0;  // 0 picks a free port
  std::string user = std::string(DEMO_USER);
  std::string password = std::string(DEMO_PASSWORD);
  std::optional<std::string> report_file{};  // replaces the sample week
  int slow_assets_ms = 0;                    // above 0, every page is heavy (--slow-assets)
};

// A running punchtally-portal on an ephemeral loopback port, started without
// a shell and stopped (SIGTERM, then SIGKILL) when the object goes away. It
// also dies with the thread that started it, so a crashed test leaves no
// server behind.
class StandInPortal {
 public:
  StandInPortal();
  explicit StandInPortal(const StandInPortalOptions& options);
  ~StandInPortal();
  StandInPortal(const StandInPortal&) = delete;
  StandInPortal& operator=(const StandInPortal&) = delete;

  // "http://127.0.0.1:PORT/", as the server announced it.
  const std::string& base_url() const { return base_url_; }
  int port() const { return port_; }
  pid_t pid() const { return pid_; }

  // The sign-in page, with `?login=` and `?code=` when variants are named.
  std::string sign_in_url(std::string_view login_variant = "", std::string_view code_variant = "",
                          std::string_view prompt_variant = "", std::string_view account_variant = "",
                          std::string_view notice = "") const;
  // The criteria page with the fields, submit, result, design and periods
  // variants named.
  std::string criteria_url(const PortalVariants& variants = {}) const;

  // The portal's moods, switched from outside the browser: end_sessions
  // forgets every sign-in, as a portal does after its idle time;
  // stop_answering holds every later page request without an answer until
  // answer_again.
  void end_sessions() const;
  void stop_answering() const;
  void answer_again() const;

  // Stops the server now and returns its wait status; later calls return the
  // same status.
  int stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string base_url_;
  std::optional<int> wait_status_;
};

// The built punchtally-portal program.
std::string portal_binary_path();
// The sample week the program embeds, as the source tree holds it.
std::string sample_report_path();
std::string sample_report_text();

}  // namespace punchtally::test_support
