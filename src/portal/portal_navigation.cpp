// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/portal_navigation.h"

#include <array>
#include <utility>

#include "text/ascii.h"
#include "webdriver/errors.h"

namespace punchtally {
namespace {

// Turns a failed page load into a message a person can act on. navigate_to_portal_page runs the
// navigation and, when the driver reports an error, passes its text to network_failure_reason,
// which looks up the network error name in REASONS. A known name leads to a new error with the
// address, reason and ADVICE; other errors go on unchanged.
constexpr std::string_view NETWORK_ERROR_PREFIX = "net::ERR_";

// Chromium's names of the failures a user can do something about, by the
// part after "net::ERR_". A name ending in "_" stands for every name that
// begins with it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> REASONS{{
    {"CONNECTION_REFUSED", "connection refused"},
    {"NAME_NOT_RESOLVED", "the host name could not be found"},
    {"NAME_RESOLUTION_FAILED", "the host name could not be found"},
    {"CONNECTION_TIMED_OUT", "the connection timed out"},
    {"TIMED_OUT", "the connection timed out"},
    {"CERT_", "the portal's security certificate was not accepted"},
    {"SSL_", "a secure connection could not be made"},
    {"INTERNET_DISCONNECTED", "this computer is not connected to the internet"},
    {"ADDRESS_UNREACHABLE", "the address cannot be reached from this network"},
    {"CONNECTION_RESET", "the connection was reset"},
}};

constexpr std::string_view ADVICE =
    " Check that this computer is online and that the portal's address is right, then try again.";

}  // namespace

// Only the first prefix in the message is looked at; no prefix, or a name that REASONS lacks,
// gives nullopt.
std::optional<std::string> network_failure_reason(std::string_view message) {
  const std::size_t at = message.find(NETWORK_ERROR_PREFIX);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view name = message.substr(at + NETWORK_ERROR_PREFIX.size());
  std::size_t length = 0;
  // The name ends at the first character that is neither an underscore nor an upper-case letter,
  // so text after it cannot spoil the exact comparison below.
  while (length < name.size() && (name[length] == '_' || is_ascii_upper(name[length]))) {
    ++length;
  }
  name = name.substr(0, length);
  for (const auto& [known, reason] : REASONS) {
    // "CERT_DATE_INVALID" matches the entry "CERT_", while "CONNECTION_RESET" must match in full.
    if (known.ends_with('_') ? name.starts_with(known) : name == known) {
      return std::string(reason) + " (" + std::string(NETWORK_ERROR_PREFIX) + std::string(name) + ")";
    }
  }
  return std::nullopt;
}

void navigate_to_portal_page(webdriver::Session& session, const std::string& address) {
  try {
    session.navigate(address);
  } catch (const webdriver::WebDriverError& error) {
    const std::optional<std::string> reason = network_failure_reason(error.what());
    if (!reason) {
      // A bare throw keeps the caught error's own type and text.
      throw;
    }
    // The driver's error code is carried over, so callers can still tell errors apart by it.
    throw webdriver::WebDriverError(
        error.error(), "Cannot reach the ROSNET portal at " + address + ": " + *reason + "." + std::string(ADVICE));
  }
}

}  // namespace punchtally
