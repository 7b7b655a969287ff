// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/portal_navigation.h"

#include "portal/page_load_limit.h"

#include <gtest/gtest.h>

namespace punchtally {
namespace {

// Checks, on plain strings alone, how a failed navigation is put into words and how an address is
// cut down to its origin. Each case pairs an error text with the reason expected from it, and one
// parameterized test runs them all. A separate test covers the origin and the message that names
// the portal by it.
struct FailureCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string message;
  // Empty where the text holds no code that has a wording; an empty string would not compare equal
  // to that.
  std::optional<std::string> reason;
};

class NetworkFailureReason : public testing::TestWithParam<FailureCase> {};

TEST_P(NetworkFailureReason, NamesWhatWentWrong) {
  EXPECT_EQ(network_failure_reason(GetParam().message), GetParam().reason);
}

// The messages as chromedriver words a failed navigation, session details
// included.
std::string driver_message(const std::string& code) {
  // The line break ends the code here; the case at_end_of_text covers a code that ends with the
  // text.
  return "unknown error: net::" + code + "\n  (Session info: chrome=120.0.6099.224)";
}

// Codes match whole: ERR_CONNECTION_REFUSED_BY_PROXY begins with a known code, yet must give no
// reason. Both certificate codes share one wording, and the code in parentheses tells them apart.
INSTANTIATE_TEST_SUITE_P(
    DriverMessages, NetworkFailureReason,
    testing::Values(
        FailureCase{"refused", driver_message("ERR_CONNECTION_REFUSED"),
                    "connection refused (net::ERR_CONNECTION_REFUSED)"},
        FailureCase{"name_not_resolved", driver_message("ERR_NAME_NOT_RESOLVED"),
                    "the host name could not be found (net::ERR_NAME_NOT_RESOLVED)"},
        FailureCase{"connection_timed_out", driver_message("ERR_CONNECTION_TIMED_OUT"),
                    "the connection timed out (net::ERR_CONNECTION_TIMED_OUT)"},
        FailureCase{"timed_out", driver_message("ERR_TIMED_OUT"), "the connection timed out (net::ERR_TIMED_OUT)"},
        FailureCase{"certificate_authority", driver_message("ERR_CERT_AUTHORITY_INVALID"),
                    "the portal's security certificate was not accepted (net::ERR_CERT_AUTHORITY_INVALID)"},
        FailureCase{"certificate_date", driver_message("ERR_CERT_DATE_INVALID"),
                    "the portal's security certificate was not accepted (net::ERR_CERT_DATE_INVALID)"},
        FailureCase{"offline", driver_message("ERR_INTERNET_DISCONNECTED"),
                    "this computer is not connected to the internet (net::ERR_INTERNET_DISCONNECTED)"},
        FailureCase{"at_end_of_text", "unknown error: net::ERR_CONNECTION_REFUSED",
                    "connection refused (net::ERR_CONNECTION_REFUSED)"},
        FailureCase{"other_network_error", driver_message("ERR_EMPTY_RESPONSE"), std::nullopt},
        FailureCase{"longer_name_of_a_known_prefix", driver_message("ERR_CONNECTION_REFUSED_BY_PROXY"), std::nullopt},
        FailureCase{"no_network_error", "no such window: target window already closed", std::nullopt},
        FailureCase{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<FailureCase>& failure) { return std::string(failure.param.name); });

TEST(PortalNotAnswering, NamesThePortalByItsOrigin) {
  EXPECT_EQ(address_origin("https://portal.example.com/Report/Select/115?x=1"), "https://portal.example.com");
  EXPECT_EQ(address_origin("http://127.0.0.1:8080/"), "http://127.0.0.1:8080");
  EXPECT_EQ(address_origin("https://portal.example.com"), "https://portal.example.com");
  // With no slash after the host, the question mark has to end the origin.
  EXPECT_EQ(address_origin("https://portal.example.com?login=next"), "https://portal.example.com");
  EXPECT_EQ(portal_not_answering_message("https://portal.example.com", std::chrono::seconds(30)),
            "The ROSNET portal at https://portal.example.com did not answer within 30 s. Check your connection, or "
            "try again later.");
}

}  // namespace
}  // namespace punchtally
