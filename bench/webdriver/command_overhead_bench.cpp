// What the client adds to a WebDriver command: Get Title through the session
// against the same request sent with a bare kept-alive curl handle.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "webdriver/session.h"
#include "webdriver_support/test_browser.h"
#include "webdriver_support/test_page.h"

namespace {

std::shared_ptr<webdriver::Session>& session() {
  static std::shared_ptr<webdriver::Session> instance = [] {
    auto started = webdriver::Session::start(testing_support::headless_chromium());
    started->navigate(testing_support::data_page("<title>Bench Page</title><p>bench</p>"));
    return started;
  }();
  return instance;
}

size_t keep_reply(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

void BM_SessionGetTitle(benchmark::State& state) {
  auto& driver = *session();
  for (auto _ : state) {
    benchmark::DoNotOptimize(driver.title());
  }
}

void BM_RawCurlGetTitle(benchmark::State& state) {
  const std::string url = session()->service_url() + "/session/" + session()->id() + "/title";
  CURL* handle = curl_easy_init();
  std::string reply;
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &keep_reply);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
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

BENCHMARK(BM_SessionGetTitle)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCurlGetTitle)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  session()->quit();
  return 0;
}
