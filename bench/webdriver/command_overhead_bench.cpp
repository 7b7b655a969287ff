// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the client adds to a WebDriver command: Get Title through the session
// against the same request sent with a bare kept-alive curl handle.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "webdriver/session.h"
#include "webdriver_support/test_browser.h"
#include "webdriver_support/test_page.h"

namespace {

// Times the same title request by two routes, through the client's session and through plain curl,
// alone and in alternating pairs. The first call of session() starts one headless browser on a
// small data page, and the benchmarks share it from then on. The curl route finds the driver
// service's port on that process's command line and addresses the same session by its id. main
// closes the browser once the benchmarks have run.
std::shared_ptr<punchtally::webdriver::Session>& session() {
  static std::shared_ptr<punchtally::webdriver::Session> instance = [] {
    auto started = punchtally::webdriver::Session::start(testing_support::headless_chromium());
    started->navigate(testing_support::data_page("<title>Bench Page</title><p>bench</p>"));
    return started;
  }();
  return instance;
}

// Appends, because curl may deliver one reply in several pieces; the caller therefore clears the
// string before each request. Returning fewer bytes than were handed in would make curl abort the
// transfer.
size_t keep_reply(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// The driver service's address, from the port on its command line.
std::string service_url(const punchtally::webdriver::Session& driver) {
  const auto service = driver.driver_service_process();
  if (!service) throw std::runtime_error("the driver service's process is unknown");
  // Linux separates the arguments in this file with NUL bytes, hence the '\0' delimiter below.
  std::ifstream command_line("/proc/" + std::to_string(service->pid) + "/cmdline", std::ios::binary);
  const std::string flag = "--port=";
  for (std::string argument; std::getline(command_line, argument, '\0');) {
    if (argument.starts_with(flag)) return "http://127.0.0.1:" + argument.substr(flag.size());
  }
  throw std::runtime_error("the driver service's command line names no port");
}

// The handle keeps a pointer to reply, so reply must outlive its use. The caller cleans the handle
// up, and reuses it for every request so that the connection can stay open.
CURL* raw_title_handle(std::string& reply) {
  static const std::string url = service_url(*session()) + "/session/" + session()->id() + "/title";
  CURL* handle = curl_easy_init();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  // "*" turns proxies off for every host, so proxy settings in the environment cannot reroute the
  // local request.
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &keep_reply);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
  return handle;
}

// Takes a copy because nth_element reorders it. The values must not be empty; for an even count
// this is the upper middle one, so 1000 values give the 501st smallest.
double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void BM_SessionGetTitle(benchmark::State& state) {
  // Fetched before the loop, so that starting the browser is not timed.
  auto& driver = *session();
  for (auto _ : state) {
    benchmark::DoNotOptimize(driver.title());
  }
}

void BM_RawCurlGetTitle(benchmark::State& state) {
  std::string reply;
  CURL* handle = raw_title_handle(reply);
  for (auto _ : state) {
    reply.clear();
    if (curl_easy_perform(handle) != CURLE_OK) {
      state.SkipWithError("the driver service did not answer");
      break;
    }
    benchmark::DoNotOptimize(reply);
  }
  curl_easy_cleanup(handle);
}

// The two requests take turns, so that the load of a busy machine falls on
// both alike; the counters give the medians and the median difference per pair.
void BM_PairedOverhead(benchmark::State& state) {
  auto& driver = *session();
  std::string reply;
  CURL* handle = raw_title_handle(reply);
  std::vector<double> client_ms;
  std::vector<double> raw_ms;
  std::vector<double> overhead_ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(driver.title());
    // One reading ends the client's time and starts curl's, leaving no gap between the two.
    const auto middle = std::chrono::steady_clock::now();
    reply.clear();
    curl_easy_perform(handle);
    const auto end = std::chrono::steady_clock::now();
    client_ms.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
    raw_ms.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
    overhead_ms.push_back(client_ms.back() - raw_ms.back());
  }
  curl_easy_cleanup(handle);
  state.counters["client_median_ms"] = median(client_ms);
  state.counters["raw_median_ms"] = median(raw_ms);
  // This can differ from the difference of the medians: client times 3, 5, 9 against raw 1, 4, 2
  // give pair differences 2, 1, 7 with median 2, while the medians differ by 3.
  state.counters["overhead_median_ms"] = median(overhead_ms);
}

BENCHMARK(BM_SessionGetTitle)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCurlGetTitle)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
// The fixed count gives each median 1000 samples.
BENCHMARK(BM_PairedOverhead)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  session()->quit();
  return 0;
}
