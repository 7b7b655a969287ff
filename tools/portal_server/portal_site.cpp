// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal_site.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "account_pages.h"
#include "code_step_page.h"
#include "criteria_page.h"
#include "home_page.h"
#include "page_prompts.h"
#include "report_by_period.h"
#include "result_designs.h"
#include "result_page.h"
#include "sign_in_page.h"
#include "variants.h"

namespace punchtally::stand_in {
namespace {

// Answers the portal's requests: a sign-in of one or two steps, then the home, criteria and report
// pages, each shaped by variant names in the query. log_in checks the password and either opens
// the session or sends the browser to an account or code step that opens it later. Each stage has
// its own cookie and its own store of open values, and signed_in guards the pages behind the
// sign-in. Handlers run on several server threads, and requests other than the switches first pass
// hold_while_silent, which can park them.
constexpr std::string_view SESSION_COOKIE = "rosnet_session";
// Shows only that the password was accepted. It opens no report page, because signed_in looks for
// SESSION_COOKIE alone.
constexpr std::string_view CODE_STEP_COOKIE = "rosnet_code_step";
constexpr std::string_view ACCOUNT_STEP_COOKIE = "rosnet_account_step";
constexpr const char* HTML = "text/html; charset=utf-8";
// The switches that tests and demos use to play a portal's moods; they are
// never held.
constexpr std::string_view SWITCH_PREFIX = "/stand-in/";
// A held request is answered at the latest after this, so that a test that
// forgot to lift the silence does not park the server's workers for good.
constexpr auto LONGEST_HOLD = std::chrono::minutes(2);

// Returns the first cookie of that name with its value as sent, or an empty string when there is
// none. In "a=1; rosnet_session=x" the second pair starts with a space, which is dropped before
// the name is compared.
std::string cookie_value(const httplib::Request& request, std::string_view name) {
  const std::string cookies = request.get_header_value("Cookie");
  std::string_view rest = cookies;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    std::string_view pair = rest.substr(0, end);
    while (pair.starts_with(' ')) pair.remove_prefix(1);
    // The = must follow the name directly, or a cookie called rosnet_session2 would pass for
    // rosnet_session.
    if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) {
      return std::string(pair.substr(name.size() + 1));
    }
    // Must come before the next line: npos + 1 wraps to 0, so nothing would be removed and the
    // loop would never end.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return "";
}

// The name comes from the request and is echoed unescaped, which is why the answer is plain text
// and not HTML.
void unknown_variant(httplib::Response& response, std::string_view kind, std::string_view name) {
  response.status = 400;
  response.set_content("Unknown " + std::string(kind) + " variant: " + std::string(name) + "\n", "text/plain");
}

}  // namespace

PortalSite::PortalSite(PortalAccount account, std::vector<std::string> report, std::chrono::milliseconds asset_delay)
    : account_(std::move(account)), report_(std::move(report)), assets_(asset_delay) {}

// The handlers keep a pointer to this object, so the site must outlive the server's serving; the
// program creates it before the server for that reason. Call this before the server starts to
// listen.
void PortalSite::install(httplib::Server& server) {
  // Runs ahead of routing, on the worker that has the request. The switches skip the hold because
  // answer-again would otherwise be held by the very silence it is meant to lift. Unhandled lets
  // the normal routing go on.
  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    if (!request.path.starts_with(SWITCH_PREFIX)) hold_while_silent();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // Browsers keep their cookies, but the next guarded page finds no session and redirects to the
  // sign-in page. Sign-ins waiting at a code or account step are not touched.
  server.Post("/stand-in/end-sessions", [this](const httplib::Request&, httplib::Response& response) {
    sessions_.clear();
    response.status = 204;
  });
  server.Post("/stand-in/stop-answering", [this](const httplib::Request&, httplib::Response& response) {
    set_silent(true);
    response.status = 204;
  });
  server.Post("/stand-in/answer-again", [this](const httplib::Request&, httplib::Response& response) {
    set_silent(false);
    response.status = 204;
  });
  assets_.install(server);
  server.Get("/", [this](const httplib::Request& request, httplib::Response& response) { sign_in(request, response); });
  server.Post("/login",
              [this](const httplib::Request& request, httplib::Response& response) { log_in(request, response); });
  server.Get("/verify",
             [this](const httplib::Request& request, httplib::Response& response) { code_step(request, response); });
  server.Post("/verify",
              [this](const httplib::Request& request, httplib::Response& response) { verify(request, response); });
  // Only these two account variants get a page of their own; Locked and QuietRefusal are played on
  // the sign-in page by log_in. The handler copies account, since the loop variable is gone by the
  // time a request comes, and account_step tells GET from POST itself.
  for (const AccountVariant account : {AccountVariant::PasswordExpired, AccountVariant::Terms}) {
    const std::string path(account_page_path(account));
    const auto handler = [this, account](const httplib::Request& request, httplib::Response& response) {
      account_step(account, request, response);
    };
    server.Get(path, handler);
    server.Post(path, handler);
  }
  server.Get("/home",
             [this](const httplib::Request& request, httplib::Response& response) { home(request, response); });
  server.Get("/Report/Select/115",
             [this](const httplib::Request& request, httplib::Response& response) { criteria(request, response); });
  server.Get("/pyrPunch.cfm",
             [this](const httplib::Request& request, httplib::Response& response) { result(request, response); });
}

// Checks each choice before building anything, so the first unknown name is answered with status
// 400. A missing parameter reads as an empty name.
void PortalSite::sign_in(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.get_param_value("login");
  const auto variant = parse_login_variant(name);
  if (!variant) return unknown_variant(response, "login", name);
  const std::string code_name = request.get_param_value("code");
  // Parsed only to be checked here; the page gets the name, and log_in parses it again from its
  // own request.
  if (!parse_code_variant(code_name)) return unknown_variant(response, "code", code_name);
  const std::string account_name = request.get_param_value("account");
  if (!parse_account_variant(account_name)) return unknown_variant(response, "account", account_name);
  const std::string notice = request.get_param_value("notice");
  if (!notice.empty() && notice != "session") return unknown_variant(response, "notice", notice);
  const std::string prompt_name = request.get_param_value("prompt");
  const auto prompt = parse_prompt_variant(prompt_name);
  if (!prompt) return unknown_variant(response, "prompt", prompt_name);
  std::string page = sign_in_page({*variant, name, code_name, account_name, !notice.empty()}, SignInMessage::None);
  // The form carries the design on to the page after the sign-in; a known
  // name needs no escaping.
  if (const std::size_t form_end = page.find("</form>");
      *prompt != PromptVariant::None && form_end != std::string::npos) {
    // Placed inside the first form so that it is sent along with the user name and password.
    // Without a prompt no field is added, and log_in reads an empty name.
    page.insert(form_end, "<input type=\"hidden\" name=\"prompt\" value=\"" + prompt_name + "\">\n");
  }
  serve_page(response, with_script(std::move(page), sign_in_prompt_script(*prompt)));
}

// The order of the checks decides the outcome: a locked account first, then the password, then an
// account step, then a code step, and only then a session. When both an account step and a code
// are chosen, the account step wins and the code is not asked for.
void PortalSite::log_in(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.get_param_value("login");
  const auto variant = parse_login_variant(name);
  if (!variant) return unknown_variant(response, "login", name);
  const std::string code_name = request.get_param_value("code");
  const auto code = parse_code_variant(code_name);
  if (!code) return unknown_variant(response, "code", code_name);
  const std::string account_name = request.get_param_value("account");
  const auto account = parse_account_variant(account_name);
  if (!account) return unknown_variant(response, "account", account_name);
  const SignInChoices choices{*variant, name, code_name, account_name, false};
  // Comes before the password check, so even the right password is answered with the locked
  // message.
  if (*account == AccountVariant::Locked) return serve_page(response, sign_in_page(choices, SignInMessage::Locked));
  if (request.get_param_value("username") != account_.user ||
      request.get_param_value("password") != account_.password) {
    // A quiet refusal shows the form again with no message, so nothing on the page says the
    // password was wrong.
    const bool quiet = *account == AccountVariant::QuietRefusal;
    serve_page(response, sign_in_page(choices, quiet ? SignInMessage::None : SignInMessage::WrongPassword));
    return;
  }
  // An empty path means that this variant has no step of its own.
  if (const std::string_view asked = account_page_path(*account); !asked.empty()) {
    response.set_header("Set-Cookie", std::string(ACCOUNT_STEP_COOKIE) + "=" + awaiting_answer_.open() +
                                          "; Path=/; HttpOnly; SameSite=Lax");
    // Status 303 makes the browser fetch the next page with GET, so reloading it does not send the
    // password again.
    response.set_redirect(std::string(asked), 303);
    return;
  }
  if (*code == CodeVariant::None) return open_session(response, request.get_param_value("prompt"));
  response.set_header("Set-Cookie",
                      std::string(CODE_STEP_COOKIE) + "=" + awaiting_code_.open() + "; Path=/; HttpOnly; SameSite=Lax");
  // code_name has passed parse_code_variant above, so it goes into the address without encoding.
  response.set_redirect("/verify?code=" + code_name, 303);
}

// Serves both the showing and the answering of an account page. The step cookie is checked for
// either method, so opening the address directly leads back to the sign-in page.
void PortalSite::account_step(AccountVariant account, const httplib::Request& request, httplib::Response& response) {
  if (!awaiting_answer_.contains(cookie_value(request, ACCOUNT_STEP_COOKIE))) return response.set_redirect("/", 302);
  if (request.method != "POST") return serve_page(response, account_page(account, false));
  // A ticked checkbox without a value of its own is sent as "on". For an expired password the new
  // one must be non-empty and match its confirmation, so abc with abd shows the page again with
  // the flag set.
  const bool answered = account == AccountVariant::Terms
                            ? request.get_param_value("accept") == "on"
                            : !request.get_param_value("new").empty() &&
                                  request.get_param_value("new") == request.get_param_value("confirm");
  if (!answered) return serve_page(response, account_page(account, true));
  // The new password is not stored: account_ stays as it was, so the next sign-in still takes the
  // old one.
  open_session(response, "");
}

// The variant is checked before the cookie, so an unknown name gets status 400 even from a browser
// that is not at this step.
void PortalSite::code_step(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.get_param_value("code");
  const auto variant = parse_code_variant(name);
  if (!variant) return unknown_variant(response, "code", name);
  if (!awaiting_code_.contains(cookie_value(request, CODE_STEP_COOKIE))) return response.set_redirect("/", 302);
  serve_page(response, code_step_page(*variant, name, false));
}

void PortalSite::verify(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.get_param_value("code");
  const auto variant = parse_code_variant(name);
  if (!variant) return unknown_variant(response, "code", name);
  if (!awaiting_code_.contains(cookie_value(request, CODE_STEP_COOKIE))) return response.set_redirect("/", 302);
  // Compared as text, so a space typed around the code makes it wrong. A wrong code leaves the
  // waiting entry in place, and the user can try again.
  if (request.get_param_value("otp") != VERIFICATION_CODE) {
    serve_page(response, code_step_page(*variant, name, true));
    return;
  }
  open_session(response, "");
}

// The last step of each way in. The prompt name may be unchecked form input, so it is encoded for
// the address and left for home to check; an empty one gives plain /home.
void PortalSite::open_session(httplib::Response& response, const std::string& prompt_name) {
  response.set_header("Set-Cookie",
                      std::string(SESSION_COOKIE) + "=" + sessions_.open() + "; Path=/; HttpOnly; SameSite=Lax");
  response.set_redirect(
      prompt_name.empty() ? std::string("/home") : "/home?prompt=" + httplib::detail::encode_query_param(prompt_name),
      303);
}

// The session check comes first here and in criteria and result, so a signed-out browser is
// redirected even when its query is wrong.
void PortalSite::home(const httplib::Request& request, httplib::Response& response) {
  if (!signed_in(request, response)) return;
  const std::string prompt_name = request.get_param_value("prompt");
  const auto prompt = parse_prompt_variant(prompt_name);
  if (!prompt) return unknown_variant(response, "prompt", prompt_name);
  serve_page(response, with_script(home_page(account_.user), home_prompt_script(*prompt)));
}

// All five choices are checked before the page is built, and the answer names the first unknown
// one in the order fields, submit, result, notice, prompt.
void PortalSite::criteria(const httplib::Request& request, httplib::Response& response) {
  if (!signed_in(request, response)) return;
  const std::string fields_name = request.get_param_value("fields");
  const std::string submit_name = request.get_param_value("submit");
  const std::string result_name = request.get_param_value("result");
  const auto fields = parse_fields_variant(fields_name);
  if (!fields) return unknown_variant(response, "fields", fields_name);
  const auto submit = parse_submit_variant(submit_name);
  if (!submit) return unknown_variant(response, "submit", submit_name);
  const auto result_variant = parse_result_variant(result_name);
  if (!result_variant) return unknown_variant(response, "result", result_name);
  const std::string notice = request.get_param_value("notice");
  if (!notice.empty() && notice != "session") return unknown_variant(response, "notice", notice);
  const std::string prompt_name = request.get_param_value("prompt");
  const auto prompt = parse_prompt_variant(prompt_name);
  if (!prompt) return unknown_variant(response, "prompt", prompt_name);
  serve_page(response, with_script(criteria_page(*fields, *submit, *result_variant, !notice.empty()),
                                   criteria_prompt_script(*prompt)));
}

// The result variant settles how the report's text is laid out, and the design settles how the
// page is delivered. Dates are checked before the design, so a request wrong in both gets the page
// about dates.
void PortalSite::result(const httplib::Request& request, httplib::Response& response) {
  if (!signed_in(request, response)) return;
  const std::string result_name = request.get_param_value("result");
  const auto result_variant = parse_result_variant(result_name);
  if (!result_variant) return unknown_variant(response, "result", result_name);
  const std::string start_text = request.get_param_value("start");
  const std::string end_text = request.get_param_value("end");
  const auto start = parse_typed_date(start_text);
  const auto end = parse_typed_date(end_text);
  if (!start || !end) {
    response.status = 400;
    // Sent without serve_page, so this page is given no slow assets.
    response.set_content(invalid_dates_page(start_text, end_text), HTML);
    return;
  }
  const std::string design_name = request.get_param_value("design");
  const auto design = parse_result_design(design_name);
  if (!design) return unknown_variant(response, "design", design_name);
  const bool narrow = result_variant->mode == ResultMode::NarrowNoBreakSpace;
  const ResultLayout layout =
      result_variant->mode == ResultMode::NoHeader ? ResultLayout::LinesWithoutHeader
      : result_variant->mode == ResultMode::Table || result_variant->mode == ResultMode::NewTabTable
          ? ResultLayout::Table
          : ResultLayout::Lines;
  // A copy for this request alone: report_ is shared by all workers, and the changes made here
  // must not show up in another request's result.
  std::vector<std::string> report = narrow ? with_narrow_no_break_spaces(report_) : report_;
  if (request.get_param_value("periods") == "own") report = report_for_period(report, *start);
  serve_designed_result(request, response, *design, report, *start, *end, layout);
}

// The address of this request with the query parameter `key` set to value,
// or left out when value is empty.
std::string PortalSite::address_with(const httplib::Request& request, std::string_view key, const std::string& value) {
  // Rebuilds the query pair by pair. With key "page" and value "2",
  // /pyrPunch.cfm?end=b&page=1&start=a becomes /pyrPunch.cfm?end=b&start=a&page=2.
  std::string address = request.path;
  char separator = '?';
  const auto append = [&](const std::string& name, const std::string& text) {
    address += separator + httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(text);
    separator = '&';
  };
  for (const auto& [name, text] : request.params) {
    // Drops each occurrence of the key, so a repeated parameter cannot survive beside the new
    // value.
    if (name != key) append(name, text);
  }
  if (!value.empty()) append(std::string(key), value);
  return address;
}

// Each design wraps the same report in its own way, and each case returns its own response.
void PortalSite::serve_designed_result(const httplib::Request& request, httplib::Response& response,
                                       const DesignChoice& design, const std::vector<std::string>& report,
                                       const ReportDate& start, const ReportDate& end, ResultLayout layout) {
  switch (design.design) {
    case ResultDesign::Plain:
      return serve_page(response, result_page(report, start, end, layout));
    case ResultDesign::NoPunches:
      return serve_page(response, no_punches_page(start, end));
    case ResultDesign::LateNoPunches:
      return serve_page(response, late_page(no_punches_page(start, end), NO_PUNCHES_LATE_MS));
    case ResultDesign::Frame: {
      // Another site, as the browser counts origins: the same server under
      // the name "localhost".
      const std::string foreign = "http://localhost:" + std::to_string(request.local_port) + "/help";
      // The framed address leaves the design out; with it kept, the frame would load this viewer
      // page again inside itself.
      return serve_page(response, frame_viewer_page(address_with(request, "design", ""), foreign));
    }
    case ResultDesign::Late:
      return serve_page(response,
                        late_page(result_page(report, start, end, layout), design.late_ms, design.chunk_gap_ms));
    case ResultDesign::Ticking:
      // The ticking page is built around an already delayed one, so both behaviours act on the
      // same result.
      return serve_page(response, ticking_page(late_page(result_page(report, start, end, layout), TICKING_LATE_MS)));
    case ResultDesign::NeverDrawn:
      return serve_page(response, late_page(result_page(report, start, end, layout), -1));
    case ResultDesign::Pages: {
      const std::string page_text = request.get_param_value("page");
      // A missing page means the first. atoi gives 0 for text that does not start with a number,
      // so page=abc ends in the 404 below, while 2x counts as 2.
      const int page = page_text.empty() ? 1 : std::atoi(page_text.c_str());
      // With the broken pager the last page is refused as well, so its link leads to a 404
      // although the page number is within range.
      if (page < 1 || page > PAGE_COUNT || (design.pager == Pager::Broken && page == PAGE_COUNT)) {
        response.status = 404;
        response.set_content(
            "<!DOCTYPE html><html><head><title>Not Found</title></head><body><p>Page not found."
            "</p></body></html>\n",
            HTML);
        return;
      }
      // Holds a reference to the request, so it may be used only while this call runs. The other
      // parameters are kept, so each page link leads to the same report and dates.
      const auto page_address = [&](int to) { return address_with(request, "page", std::to_string(to)); };
      return serve_page(response, paged_result_page(report, start, end, design.pager, page, page_address));
    }
  }
}

// Served uncompressed: the library compresses a plain body with Brotli at its
// slowest setting whenever the browser accepts it, which holds a large result
// page back for seconds before its first byte, far longer than a real portal
// takes. A body of known length from a provider goes out as it is.
void PortalSite::serve_page(httplib::Response& response, std::string page) const {
  // The server calls the provider after the handler has returned, so the lambda shares ownership
  // of the text to keep it alive until it is sent. The size passed on must be taken after the
  // assets are added, or the announced length would not match the body.
  auto body = std::make_shared<const std::string>(assets_.added_to(std::move(page)));
  response.set_content_provider(body->size(), HTML,
                                [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  return sink.write(body->data() + offset, length);
                                });
}

// Returns at once unless the portal is silent. A held request keeps its worker while it waits;
// once released or timed out it goes on to its normal answer. The wait gives up the mutex, so
// set_silent can still take it, and the condition is checked again at each wake.
void PortalSite::hold_while_silent() {
  std::unique_lock lock(silence_mutex_);
  silence_changed_.wait_for(lock, LONGEST_HOLD, [this] { return !silent_ || stopping_; });
}

void PortalSite::set_silent(bool silent) {
  {
    // Changing the flag under the mutex keeps a request from checking the old value and then going
    // to sleep just after the notification. The lock ends before notify_all, so woken threads need
    // not wait for it.
    const std::lock_guard lock(silence_mutex_);
    silent_ = silent;
  }
  silence_changed_.notify_all();
}

// Meant for shutdown, before the server is stopped; otherwise joining its thread could wait up to
// LONGEST_HOLD for a parked request. stopping_ is not set back, so later requests are no longer
// held even while silent_ is true.
void PortalSite::release_held_requests() {
  {
    const std::lock_guard lock(silence_mutex_);
    stopping_ = true;
  }
  silence_changed_.notify_all();
}

// On false the redirect to the sign-in page is already in the response, so the caller must return
// without writing to it.
bool PortalSite::signed_in(const httplib::Request& request, httplib::Response& response) const {
  if (sessions_.contains(cookie_value(request, SESSION_COOKIE))) return true;
  response.set_redirect("/", 302);
  return false;
}

}  // namespace punchtally::stand_in
