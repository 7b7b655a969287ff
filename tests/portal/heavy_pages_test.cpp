// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Portal pages that keep loading a banner and a script long after they can
// be used: the sign-in and the export act on the parsed page and never wait
// for those assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "portal/preparer_session.h"
#include "portal/result_rows.h"

namespace punchtally {
namespace {

using test_support::PreparerSession;

// Far longer than the whole suite, so that every page's assets are certainly
// still on their way when a test looks; the tool does not wait for them, so
// the delay costs the suite nothing.
constexpr int ASSET_DELAY_MS = 60'000;

class HeavyPages : public testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    shared_session = std::make_unique<PreparerSession>(
        test_support::StandInPortalOptions{.slow_assets_ms = ASSET_DELAY_MS}, test_support::PortalVariants{});
  }
  static void TearDownTestSuite() { shared_session.reset(); }

  static inline std::unique_ptr<PreparerSession> shared_session;
};

// The pages' load state, which stays "interactive" while the banner and the
// script are on their way.
nlohmann::json load_state(webdriver::Session& driver) {
  return driver.execute_script(
      "return [document.readyState, document.getElementById('banner').complete, "
      "document.documentElement.dataset.analytics || ''];");
}

const nlohmann::json STILL_LOADING = {"interactive", false, ""};

TEST_P(HeavyPages, SignInAndExportActBeforeThePagesHaveLoaded) {
  PreparerSession& session = *shared_session;
  session.reset();
  session.automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                           BrowserMode::Headless);
  const auto driver = session.automation.units->browser.driver();
  EXPECT_EQ(driver->title(), "ROSNET Back Office");
  EXPECT_EQ(load_state(*driver), STILL_LOADING);

  driver->navigate(session.portal.criteria_url({.result = GetParam()}));
  ResultPage page = session.automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
  EXPECT_EQ(test_support::read_result_rows(session.automation, std::move(page),
                                           [&session](const std::string& line) { session.log.push_back(line); })
                .rows.size(),
            31u);
  EXPECT_NE(driver->current_url().find("/pyrPunch.cfm?"), std::string::npos);
  EXPECT_EQ(load_state(*driver), STILL_LOADING);
}

INSTANTIATE_TEST_SUITE_P(Results, HeavyPages, testing::Values("same-tab", "new-tab"),
                         [](const testing::TestParamInfo<std::string>& result) {
                           return result.param == "same-tab" ? std::string("same_tab") : std::string("new_tab");
                         });

}  // namespace
}  // namespace punchtally
