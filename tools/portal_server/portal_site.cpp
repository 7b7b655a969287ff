#include "portal_site.h"

#include <chrono>
#include <memory>
#include <string_view>
#include <utility>

#include "code_step_page.h"
#include "criteria_page.h"
#include "home_page.h"
#include "result_page.h"
#include "sign_in_page.h"
#include "variants.h"

namespace punchtally::stand_in {
namespace {

constexpr std::string_view SESSION_COOKIE = "rosnet_session";
constexpr std::string_view CODE_STEP_COOKIE = "rosnet_code_step";
constexpr const char* HTML = "text/html; charset=utf-8";
// The switches that tests and demos use to play a portal's moods; they are
// never held.
constexpr std::string_view SWITCH_PREFIX = "/stand-in/";
// A held request is answered at the latest after this, so that a test that
// forgot to lift the silence does not park the server's workers for good.
constexpr auto LONGEST_HOLD = std::chrono::minutes(2);

std::string cookie_value(const httplib::Request& request, std::string_view name) {
  const std::string cookies = request.get_header_value("Cookie");
  std::string_view rest = cookies;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    std::string_view pair = rest.substr(0, end);
    while (pair.starts_with(' ')) pair.remove_prefix(1);
    if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) {
      return std::string(pair.substr(name.size() + 1));
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return "";
}

void unknown_variant(httplib::Response& response, std::string_view kind, std::string_view name) {
  response.status = 400;
  response.set_content("Unknown " + std::string(kind) + " variant: " + std::string(name) + "\n", "text/plain");
}

}  // namespace

PortalSite::PortalSite(PortalAccount account, std::vector<std::string> report, std::chrono::milliseconds asset_delay)
    : account_(std::move(account)), report_(std::move(report)), assets_(asset_delay) {}

void PortalSite::install(httplib::Server& server) {
  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    if (!request.path.starts_with(SWITCH_PREFIX)) hold_while_silent();
    return httplib::Server::HandlerResponse::Unhandled;
  });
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
  server.Get("/home",
             [this](const httplib::Request& request, httplib::Response& response) { home(request, response); });
  server.Get("/Report/Select/115",
             [this](const httplib::Request& request, httplib::Response& response) { criteria(request, response); });
  server.Get("/pyrPunch.cfm",
             [this](const httplib::Request& request, httplib::Response& response) { result(request, response); });
}

void PortalSite::sign_in(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.get_param_value("login");
  const auto variant = parse_login_variant(name);
  if (!variant) return unknown_variant(response, "login", name);
  const std::string code_name = request.get_param_value("code");
  if (!parse_code_variant(code_name)) return unknown_variant(response, "code", code_name);
  serve_page(response, sign_in_page(*variant, name, false, code_name));
}

void PortalSite::log_in(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.get_param_value("login");
  const auto variant = parse_login_variant(name);
  if (!variant) return unknown_variant(response, "login", name);
  const std::string code_name = request.get_param_value("code");
  const auto code = parse_code_variant(code_name);
  if (!code) return unknown_variant(response, "code", code_name);
  if (request.get_param_value("username") != account_.user ||
      request.get_param_value("password") != account_.password) {
    serve_page(response, sign_in_page(*variant, name, true, code_name));
    return;
  }
  if (*code == CodeVariant::None) return open_session(response);
  response.set_header("Set-Cookie",
                      std::string(CODE_STEP_COOKIE) + "=" + awaiting_code_.open() + "; Path=/; HttpOnly; SameSite=Lax");
  response.set_redirect("/verify?code=" + code_name, 303);
}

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
  if (request.get_param_value("otp") != VERIFICATION_CODE) {
    serve_page(response, code_step_page(*variant, name, true));
    return;
  }
  open_session(response);
}

void PortalSite::open_session(httplib::Response& response) {
  response.set_header("Set-Cookie",
                      std::string(SESSION_COOKIE) + "=" + sessions_.open() + "; Path=/; HttpOnly; SameSite=Lax");
  response.set_redirect("/home", 303);
}

void PortalSite::home(const httplib::Request& request, httplib::Response& response) {
  if (!signed_in(request, response)) return;
  serve_page(response, home_page(account_.user));
}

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
  serve_page(response, criteria_page(*fields, *submit, *result_variant));
}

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
    response.set_content(invalid_dates_page(start_text, end_text), HTML);
    return;
  }
  const bool narrow = result_variant->mode == ResultMode::NarrowNoBreakSpace;
  const ResultLayout layout =
      result_variant->mode == ResultMode::NoHeader ? ResultLayout::LinesWithoutHeader
      : result_variant->mode == ResultMode::Table || result_variant->mode == ResultMode::NewTabTable
          ? ResultLayout::Table
          : ResultLayout::Lines;
  serve_page(response, result_page(narrow ? with_narrow_no_break_spaces(report_) : report_, *start, *end, layout));
}

// Served uncompressed: the library compresses a plain body with Brotli at its
// slowest setting whenever the browser accepts it, which holds a large result
// page back for seconds before its first byte, far longer than a real portal
// takes. A body of known length from a provider goes out as it is.
void PortalSite::serve_page(httplib::Response& response, std::string page) const {
  auto body = std::make_shared<const std::string>(assets_.added_to(std::move(page)));
  response.set_content_provider(body->size(), HTML,
                                [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  return sink.write(body->data() + offset, length);
                                });
}

void PortalSite::hold_while_silent() {
  std::unique_lock lock(silence_mutex_);
  silence_changed_.wait_for(lock, LONGEST_HOLD, [this] { return !silent_ || stopping_; });
}

void PortalSite::set_silent(bool silent) {
  {
    const std::lock_guard lock(silence_mutex_);
    silent_ = silent;
  }
  silence_changed_.notify_all();
}

void PortalSite::release_held_requests() {
  {
    const std::lock_guard lock(silence_mutex_);
    stopping_ = true;
  }
  silence_changed_.notify_all();
}

bool PortalSite::signed_in(const httplib::Request& request, httplib::Response& response) const {
  if (sessions_.contains(cookie_value(request, SESSION_COOKIE))) return true;
  response.set_redirect("/", 302);
  return false;
}

}  // namespace punchtally::stand_in
