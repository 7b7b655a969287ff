// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// punchtally-portal: the stand-in ROSNET portal on loopback, for the demo and
// the browser tests.
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "command_line/program_conventions.h"
#include "options.h"
#include "portal_site.h"
#include "report_text.h"

namespace {

using namespace punchtally::stand_in;

constexpr std::size_t WORKERS = 64;
constexpr const char* PROGRAM = "punchtally-portal";

std::string read_report(const Options& options) {
  if (!options.report_file) return std::string(sample_report());
  std::ifstream file(*options.report_file, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the report file \"" + *options.report_file + "\"");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Blocked before any thread starts, so that every thread inherits the mask
// and the signals reach only the sigwait of run_until_stopped.
sigset_t block_stop_signals() {
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  return stop_signals;
}

void configure(httplib::Server& server) {
  // Each connection the browser keeps alive holds a worker until it idles
  // out, and a slow asset holds one for its whole delay; the library's eight
  // workers would leave a page waiting behind a banner of another tab.
  server.new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
  // The library's default, SO_REUSEPORT, would let a second portal share a
  // fixed port and receive half the requests, without the first one's sessions.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

// The port listened on, or -1 when the port cannot be had.
int bind_port(httplib::Server& server, const char* host, int port) {
  return port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
}

// Serves until a stop signal, or until the server ends on its own; the exit
// status says which.
int run_until_stopped(httplib::Server& server, PortalSite& site, const sigset_t& stop_signals) {
  std::atomic<bool> listening_ended = false;
  bool listen_failed = false;
  std::thread listener([&] {
    listen_failed = !server.listen_after_bind();
    listening_ended = true;
    // Wakes the sigwait below when the server ends on its own.
    if (listen_failed) kill(getpid(), SIGTERM);
  });
  int received = 0;
  sigwait(&stop_signals, &received);
  // A stop before the server runs would be lost, and the join would hang.
  while (!server.is_running() && !listening_ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  site.release_held_requests();
  site.release_assets();
  server.stop();
  listener.join();
  return listen_failed ? 1 : 0;
}

int serve(const Options& options) {
  const sigset_t stop_signals = block_stop_signals();
  PortalSite site({options.user, options.password}, report_lines(read_report(options)),
                  std::chrono::milliseconds(options.slow_assets_ms));
  httplib::Server server;
  configure(server);
  site.install(server);

  const char* const host = "127.0.0.1";
  const int port = bind_port(server, host, options.port);
  if (port < 0) {
    std::cerr << "punchtally-portal: cannot listen on " << host << " port " << options.port << "\n";
    return 1;
  }
  std::cout << "Listening on http://" << host << ":" << port << "/" << std::endl;
  return run_until_stopped(server, site, stop_signals);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help || options.version) {
      punchtally::StandardOutput standard_output;
      if (options.help) {
        std::cout << USAGE;
      } else {
        punchtally::write_version(std::cout, PROGRAM);
      }
      return standard_output.finish(PROGRAM) ? 0 : 1;
    }
    return serve(options);
  } catch (const UsageError& error) {
    return punchtally::report_usage_error(std::cerr, PROGRAM, error.what());
  } catch (const std::exception& error) {
    std::cerr << "punchtally-portal: " << error.what() << "\n";
    return 1;
  }
}
