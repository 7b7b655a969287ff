// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "raw_webdriver.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace punchtally::test_support {
namespace {

// Starts a chromedriver child process and drives a headless Chromium through it with JSON over
// loopback HTTP. The constructor picks a port, forks the driver, polls it until it answers and
// opens a session. The page methods then build a path and a body and hand them to command(), which
// sends the request and unwraps the reply. An empty session_ means that no session is open yet,
// and command() chooses its target path by that. The destructor closes the session before it ends
// the child.
constexpr const char* ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf";

// A loopback port that was free a moment ago; chromedriver cannot announce one.
int free_port() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 asks the kernel to choose a free port, and getsockname reads back which one it took.
  if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("no free loopback port");
  }
  close(probe);
  return ntohs(address.sin_port);
}

}  // namespace

RawWebDriver::RawWebDriver() : port_(free_port()) {
  std::string program = "/usr/bin/chromedriver";
  std::string port_option = "--port=" + std::to_string(port_);
  std::string quiet = "--silent";
  char* argv[] = {program.data(), port_option.data(), quiet.data(), nullptr};
  // Taken before the fork so that the child has a value to compare getppid() with.
  const pid_t parent = getpid();
  driver_pid_ = fork();
  if (driver_pid_ < 0) throw std::runtime_error("cannot start chromedriver");
  if (driver_pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after prctl; if it died before, the child
    // has a new parent by now and must leave by itself.
    if (getppid() != parent) _exit(127);
    execv(argv[0], argv);
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  httplib::Client status("127.0.0.1", port_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Any HTTP answer ends the wait, whatever its status; a refused connection gives an empty result
  // and another try 20 ms later.
  while (!status.Get("/status")) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("chromedriver did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  nlohmann::json arguments = {"--headless=new", "--disable-gpu", "--disable-dev-shm-usage"};
  // Chromium refuses to start as root with its sandbox on.
  if (geteuid() == 0) arguments.push_back("--no-sandbox");
  const nlohmann::json capabilities = {
      {"capabilities",
       {{"alwaysMatch",
         {{"browserName", "chrome"},
          {"goog:chromeOptions", {{"binary", "/usr/bin/chromium"}, {"args", arguments}}}}}}}};
  session_ = command("POST", "/session", capabilities).at("sessionId").get<std::string>();
}

RawWebDriver::~RawWebDriver() {
  if (!session_.empty()) {
    httplib::Client client("127.0.0.1", port_);
    client.Delete("/session/" + session_);
  }
  kill(driver_pid_, SIGTERM);
  int status = 0;
  waitpid(driver_pid_, &status, 0);
}

nlohmann::json RawWebDriver::command(const std::string& method, const std::string& path, const nlohmann::json& body) {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(60, 0);
  const std::string target = session_.empty() ? path : "/session/" + session_ + path;
  // WebDriver wants a JSON object as the body of a POST, even for a click that has nothing to say.
  const std::string payload = body.is_null() ? "{}" : body.dump();
  const auto response = method == "GET"      ? client.Get(target)
                        : method == "DELETE" ? client.Delete(target)
                                             : client.Post(target, payload, "application/json");
  if (!response) throw std::runtime_error("no answer from chromedriver to " + method + " " + target);
  const auto reply = nlohmann::json::parse(response->body);
  if (response->status != 200) throw std::runtime_error(method + " " + target + ": " + reply.dump());
  return reply.at("value");
}

void RawWebDriver::navigate(const std::string& url) { command("POST", "/url", {{"url", url}}); }

std::string RawWebDriver::url() { return command("GET", "/url").get<std::string>(); }

std::string RawWebDriver::title() { return command("GET", "/title").get<std::string>(); }

nlohmann::json RawWebDriver::execute(const std::string& script, const nlohmann::json& arguments) {
  return command("POST", "/execute/sync", {{"script", script}, {"args", arguments}});
}

std::string RawWebDriver::find(const std::string& strategy, const std::string& value) {
  // The plural endpoint answers no match with an empty list, where /element would answer with an
  // error that command() throws.
  const auto found = command("POST", "/elements", {{"using", strategy}, {"value", value}});
  return found.empty() ? "" : found.at(0).at(ELEMENT_KEY).get<std::string>();
}

std::string RawWebDriver::find_css(const std::string& selector) { return find("css selector", selector); }

std::string RawWebDriver::find_xpath(const std::string& xpath) { return find("xpath", xpath); }

void RawWebDriver::click(const std::string& element) { command("POST", "/element/" + element + "/click"); }

void RawWebDriver::send_keys(const std::string& element, const std::string& text) {
  command("POST", "/element/" + element + "/value", {{"text", text}});
}

std::vector<std::string> RawWebDriver::window_handles() {
  return command("GET", "/window/handles").get<std::vector<std::string>>();
}

std::string RawWebDriver::window_handle() { return command("GET", "/window").get<std::string>(); }

void RawWebDriver::switch_to(const std::string& handle) { command("POST", "/window", {{"handle", handle}}); }

// The session keeps pointing at the closed window, so call switch_to() with another handle before
// the next page command.
void RawWebDriver::close_window() { command("DELETE", "/window"); }

nlohmann::json RawWebDriver::reference(const std::string& element) { return {{ELEMENT_KEY, element}}; }

}  // namespace punchtally::test_support
