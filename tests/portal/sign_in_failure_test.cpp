// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A portal that cannot be reached: the message says what is wrong and what
// to do, and keeps the error's family. (A wrong password is a life-cycle test,
// since it waits out the sign-in.)
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/captions.h"
#include "portal/rosnet_automation.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"
#include "webdriver/errors.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

// A loopback port that nothing listens on: bound once to learn a free port,
// then closed, so that a connection to it is refused.
int closed_loopback_port() {
  const int socket_fd = ::socket(AF_INET, SOCK_STREAM, 0);
  EXPECT_GE(socket_fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  EXPECT_EQ(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  EXPECT_EQ(::getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(socket_fd);
  return ntohs(address.sin_port);
}

TEST(SignInFailure, AnUnreachablePortalIsNamedWithTheReason) {
  const std::string address = "http://127.0.0.1:" + std::to_string(closed_loopback_port()) + "/";
  std::vector<std::string> log;
  WiredAutomation automation([&log](const std::string& line) { log.push_back(line); }, window_captions(),
                             {test_support::TEST_BROWSER, address, address + "Report/Select/115"});
  try {
    automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                     BrowserMode::Headless);
    ADD_FAILURE() << "signed in to a portal that is down";
  } catch (const webdriver::WebDriverError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot reach the ROSNET portal at " + address +
                  ": connection refused (net::ERR_CONNECTION_REFUSED). Check that this computer is online and that "
                  "the portal's address is right, then try again.");
  }
  EXPECT_EQ(log, std::vector<std::string>{"Opening ROSNET portal..."});
  EXPECT_TRUE(automation.units->browser.session_is_alive()) << "the browser stays open for another try";
  automation.close_browser();
}

}  // namespace
}  // namespace punchtally
