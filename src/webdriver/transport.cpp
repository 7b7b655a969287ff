// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/transport.h"

#include <curl/curl.h>

#include "error/stop_error.h"
#include "webdriver/error_mapping.h"
#include "webdriver/errors.h"

namespace punchtally::webdriver {

namespace {

// Sends WebDriver commands over HTTP with libcurl and returns the value member of the JSON reply.
// send() sets up the one easy handle under the mutex and calls perform(), which drives it through
// the multi handle so that a stop request can interrupt the wait. An empty result from perform()
// means stopped and becomes StopRequestedError, a curl error becomes TransportError, and a reply
// without status 200 and a value goes to throw_error_reply().
std::once_flag curl_initialised;

// Curl may deliver one reply in several pieces, so each is appended; returning less than the size
// given would make curl fail the transfer.
size_t append_to_string(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// The longest sleep of the wait for a reply without a wake-up; the stop
// wakes it at once, and the handle's own time-outs end it.
constexpr int POLL_MS = 1000;

}  // namespace

Transport::Transport(std::string base_url, std::chrono::milliseconds timeout, std::stop_token stop)
    : base_url_(std::move(base_url)), timeout_(timeout), stop_(std::move(stop)) {
  // curl_global_init is not thread-safe, and sessions may start on any thread.
  std::call_once(curl_initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  handle_ = curl_easy_init();
  multi_ = curl_multi_init();
  // The destructor does not run when a constructor throws, so whichever handle was made is
  // released here; both cleanup calls accept null.
  if (handle_ == nullptr || multi_ == nullptr) {
    curl_multi_cleanup(multi_);
    curl_easy_cleanup(handle_);
    throw TransportError("Could not create an HTTP handle for the WebDriver driver service");
  }
  headers_ = curl_slist_append(headers_, "Content-Type: application/json; charset=utf-8");
  // Without this, curl waits for a "100 Continue" before sending larger bodies.
  headers_ = curl_slist_append(headers_, "Expect:");
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(handle_, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &append_to_string);
}

Transport::~Transport() {
  // perform() has already detached the easy handle, and the header list goes last because that
  // handle refers to it.
  curl_multi_cleanup(multi_);
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

std::optional<int> Transport::perform() {
  // The multi handle keeps the connection between transfers, so that one
  // connection serves every request.
  curl_multi_add_handle(multi_, handle_);
  std::optional<int> result;
  {
    // If the stop was requested before this point, the callback runs right here. Its destructor
    // waits for a call in progress, so no wake-up touches the multi handle after this block.
    const std::stop_callback wake(stop_, [this] { curl_multi_wakeup(multi_); });
    for (;;) {
      int running = 0;
      CURLMcode status = curl_multi_perform(multi_, &running);
      if (status == CURLM_OK && running == 0) {
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi_, &left);
        result = message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_RECV_ERROR;
        break;
      }
      // Checked after completion, so a reply that is already whole is returned despite the stop.
      if (stop_.stop_requested()) break;
      if (status == CURLM_OK) status = curl_multi_poll(multi_, nullptr, 0, POLL_MS, nullptr);
      if (status != CURLM_OK) {
        result = CURLE_RECV_ERROR;
        break;
      }
    }
  }
  curl_multi_remove_handle(multi_, handle_);
  if (!result) abandoned_ = true;
  return result;
}

nlohmann::json Transport::send(std::string_view method, const std::string& path, const nlohmann::json& body,
                               Body kind) {
  if (stop_.stop_requested()) throw StopRequestedError();
  const std::string url = base_url_ + path;
  // Text that is not valid UTF-8 is sent with replacement characters rather
  // than failing outside the WebDriver error family.
  const std::string payload =
      body.is_null() ? std::string() : body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string reply_text;
  char error_text[CURL_ERROR_SIZE] = {};
  long status = 0;
  std::optional<int> result;
  {
    const std::lock_guard lock(mutex_);
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    // The handle keeps its options between requests: without this reset, a GET after a DELETE
    // would go out as DELETE.
    curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, nullptr);
    if (method == "POST") {
      curl_easy_setopt(handle_, CURLOPT_POST, 1L);
      curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
      // Curl does not copy this body, so payload has to outlive perform().
      curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, payload.c_str());
    } else {
      curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
      if (method != "GET") {
        curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
      }
    }
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &reply_text);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_text);
    result = perform();
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // Both pointers refer to locals of this call and must not stay in the handle, which the next
    // call reuses.
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, nullptr);
  }
  if (!result) throw StopRequestedError();
  if (*result != CURLE_OK) {
    const std::string detail = error_text[0] != '\0' ? error_text : curl_easy_strerror(static_cast<CURLcode>(*result));
    throw TransportError("The WebDriver driver service at " + base_url_ + " did not answer: " + detail);
  }
  // Parsing without exceptions gives a discarded value for bad JSON, which fails is_object()
  // below.
  const nlohmann::json reply = nlohmann::json::parse(reply_text, nullptr, false);
  if (status != 200 || !reply.is_object() || !reply.contains("value")) {
    throw_error_reply(status, reply, kind);
  }
  return reply.at("value");
}

}  // namespace punchtally::webdriver
