// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stand-in portal over plain HTTP: sessions, the pages' query variants,
// and the report text of the result page.
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/stand_in_portal.h"

namespace punchtally::test_support {
namespace {

// Takes the text of the first title element, or an empty string when the page has none. The text
// is raw HTML, so a character written as an entity stays in that form in the comparison.
std::string title_of(const std::string& page) {
  std::smatch match;
  return std::regex_search(page, match, std::regex("<title>([^<]*)</title>")) ? match[1].str() : "";
}

// Blank lines are dropped because the result page is expected to show no element for them; the
// list can then be compared directly with the output of report_lines_of. Only the newline is split
// off, so a carriage return would stay on its line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::istringstream stream(text); std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The texts of the page's report line elements, in page order.
std::vector<std::string> report_lines_of(const std::string& page) {
  // One pattern covers both the heading and the line elements, so a single pass keeps page order.
  // The class attribute must match exactly, and an element with markup nested in its text is not
  // matched. Being static, the regex is compiled once.
  static const std::regex line_element("<(?:h1|div class=\"line\")>([^<]*)</");
  std::vector<std::string> lines;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), line_element); it != std::sregex_iterator(); ++it) {
    lines.push_back((*it)[1].str());
  }
  return lines;
}

// The login field is sent even when it is left at its empty default. The result is a multimap, so
// tests can add further fields, such as code or account, before posting it.
httplib::Params credentials(std::string_view user, std::string_view password, std::string_view login = "") {
  return {{"username", std::string(user)}, {"password", std::string(password)}, {"login", std::string(login)}};
}

// The tests of this suite share one portal, so server state carries over from test to test. A test
// that needs a session signs in for itself, and one that flips a portal switch has to leave the
// portal answering.
class PortalServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { portal = std::make_unique<StandInPortal>(); }
  static void TearDownTestSuite() { portal.reset(); }

  // Each call gives a new client with no memory of earlier requests. httplib keeps no cookies, so
  // a session reaches the server only when the test passes its Cookie header.
  static httplib::Client client() { return httplib::Client("127.0.0.1", portal->port()); }

  // The Cookie header of a fresh signed-in session.
  static httplib::Headers signed_in() {
    auto response = client().Post("/login", credentials(DEMO_USER, DEMO_PASSWORD));
    EXPECT_TRUE(response);
    const std::string cookie = response->get_header_value("Set-Cookie");
    // Only the name=value pair goes back to the server: "rosnet_session=abc; Path=/" becomes
    // "rosnet_session=abc". Without a semicolon find returns npos, and substr then keeps the whole
    // string.
    return {{"Cookie", cookie.substr(0, cookie.find(';'))}};
  }

  static inline std::unique_ptr<StandInPortal> portal;
};

TEST_F(PortalServerTest, AnnouncesItsLoopbackAddress) {
  EXPECT_EQ(portal->base_url(), "http://127.0.0.1:" + std::to_string(portal->port()) + "/");
  EXPECT_GT(portal->port(), 0);
}

TEST_F(PortalServerTest, SignInSetsTheSessionCookieAndOpensTheBackOffice) {
  auto response = client().Post("/login", credentials(DEMO_USER, DEMO_PASSWORD));
  ASSERT_TRUE(response);
  // The client does not follow redirects unless told to, so the test sees the 303 itself and can
  // check its target and cookie. A 303 makes a browser fetch the target with GET after the POST.
  EXPECT_EQ(response->status, 303);
  EXPECT_EQ(response->get_header_value("Location"), "/home");
  const std::string cookie = response->get_header_value("Set-Cookie");
  ASSERT_TRUE(cookie.starts_with("rosnet_session=")) << cookie;

  const httplib::Headers session{{"Cookie", cookie.substr(0, cookie.find(';'))}};
  auto home = client().Get("/home", session);
  ASSERT_TRUE(home);
  EXPECT_EQ(home->status, 200);
  EXPECT_EQ(title_of(home->body), "ROSNET Back Office");

  auto criteria = client().Get("/Report/Select/115", session);
  ASSERT_TRUE(criteria);
  EXPECT_EQ(criteria->status, 200);
  EXPECT_EQ(title_of(criteria->body), "Employee Punch Report");
}

TEST_F(PortalServerTest, WrongCredentialsShowTheSameSignInVariantAgain) {
  struct Case {
    std::string user;
    std::string password;
  };
  // The attempts differ in what is wrong: the password, the user name, then both fields left
  // empty. They must get the same answer, so the page does not tell which part failed.
  for (const Case& attempt :
       {Case{std::string(DEMO_USER), "punchtally-dem"}, Case{"demo", std::string(DEMO_PASSWORD)}, Case{"", ""}}) {
    SCOPED_TRACE(attempt.user + " / " + attempt.password);
    // The login field names the sign-in variant. The checks on the Continue button and the input
    // id below show that a failed attempt answers with that same variant and not with the default
    // page.
    auto response = client().Post("/login", credentials(attempt.user, attempt.password, "continue"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_FALSE(response->has_header("Set-Cookie"));
    EXPECT_EQ(title_of(response->body), "ROSNET Login - Invalid password");
    EXPECT_NE(response->body.find(">Continue</button>"), std::string::npos);
    EXPECT_NE(response->body.find("id=\"floatingInput\""), std::string::npos);
  }
}

TEST_F(PortalServerTest, PagesBehindTheSignInRedirectToItWithoutAValidSession) {
  // The first entry sends no cookie at all. The second sends a session id that no sign-in here
  // received, so a cookie with the right name alone must not open a page.
  const std::vector<httplib::Headers> sessions{{}, {{"Cookie", "rosnet_session=0123456789abcdef0123456789abcdef"}}};
  for (const auto& session : sessions) {
    for (const std::string path : {"/home", "/Report/Select/115", "/pyrPunch.cfm?start=03-04-2024&end=03-10-2024"}) {
      SCOPED_TRACE(path);
      auto response = client().Get(path, session);
      ASSERT_TRUE(response);
      EXPECT_EQ(response->status, 302);
      EXPECT_EQ(response->get_header_value("Location"), "/");
    }
  }
  auto sign_in = client().Get("/");
  ASSERT_TRUE(sign_in);
  EXPECT_EQ(title_of(sign_in->body), "ROSNET Login");
}

// With a code step, the right password leads to the code page, not to a
// session; only the code opens the back office, and the code page is only
// for a sign-in whose password was right.
TEST_F(PortalServerTest, ACodeStepOpensTheBackOfficeOnlyWithTheCode) {
  httplib::Params params = credentials(DEMO_USER, DEMO_PASSWORD);
  // The extra form field switches the code step on for this sign-in, and the redirect repeats it
  // as a query parameter so that the next page uses the same variant.
  params.emplace("code", "label");
  auto password = client().Post("/login", params);
  ASSERT_TRUE(password);
  EXPECT_EQ(password->status, 303);
  EXPECT_EQ(password->get_header_value("Location"), "/verify?code=label");
  const std::string cookie = password->get_header_value("Set-Cookie");
  ASSERT_TRUE(cookie.starts_with("rosnet_code_step=")) << cookie;
  const httplib::Headers code_step{{"Cookie", cookie.substr(0, cookie.find(';'))}};
  // The cookie given after the password is only a step marker: the back office still redirects
  // with it.
  EXPECT_EQ(client().Get("/home", code_step)->status, 302);

  auto page = client().Get("/verify?code=label", code_step);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(title_of(page->body), "ROSNET Login - Security check");
  EXPECT_NE(page->body.find("<label for=\"otp\">Security code</label>"), std::string::npos);

  const auto verify = [&](const httplib::Headers& headers, const std::string& typed) {
    return client().Post("/verify", headers, httplib::Params{{"code", "label"}, {"otp", typed}});
  };
  // A wrong code must not use up the step, since the right code is posted later with this same
  // cookie. The answer is the page again with status 200 and no new cookie.
  auto wrong = verify(code_step, "135790");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->status, 200);
  EXPECT_FALSE(wrong->has_header("Set-Cookie"));
  EXPECT_NE(wrong->body.find("That number is not right."), std::string::npos);
  // The right code without the step cookie leads back to the sign-in, so the code alone cannot
  // replace the password.
  auto without_password = verify({}, std::string(DEMO_CODE));
  ASSERT_TRUE(without_password);
  EXPECT_EQ(without_password->status, 302);
  EXPECT_EQ(without_password->get_header_value("Location"), "/");

  auto right = verify(code_step, std::string(DEMO_CODE));
  ASSERT_TRUE(right);
  EXPECT_EQ(right->status, 303);
  EXPECT_EQ(right->get_header_value("Location"), "/home");
  const std::string session = right->get_header_value("Set-Cookie");
  ASSERT_TRUE(session.starts_with("rosnet_session=")) << session;
  EXPECT_EQ(client().Get("/home", {{"Cookie", session.substr(0, session.find(';'))}})->status, 200);
}

// The pages between the password and the back office open the session only
// once answered, and only for the sign-in that reached them.
TEST_F(PortalServerTest, AnAccountPageOpensTheBackOfficeOnlyOnceAnswered) {
  // One account page with two form posts: refused must show the page again, and answered must open
  // the session. For the terms page the refused post is empty, which is what a browser sends for
  // an unticked box.
  struct Case {
    const char* account;
    const char* path;
    const char* title;
    httplib::Params refused;
    httplib::Params answered;
  };
  for (const Case& tried : {Case{"password-expired",
                                 "/account/password-expired",
                                 "Change password - Back Office",
                                 {{"new", "a"}, {"confirm", "b"}},
                                 {{"new", "a-new-one"}, {"confirm", "a-new-one"}}},
                            Case{"terms", "/account/terms", "Terms of use - Back Office", {}, {{"accept", "on"}}}}) {
    SCOPED_TRACE(tried.account);
    httplib::Params params = credentials(DEMO_USER, DEMO_PASSWORD);
    params.emplace("account", tried.account);
    auto password = client().Post("/login", params);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->status, 303);
    EXPECT_EQ(password->get_header_value("Location"), tried.path);
    const std::string cookie = password->get_header_value("Set-Cookie");
    ASSERT_TRUE(cookie.starts_with("rosnet_account_step=")) << cookie;
    const httplib::Headers step{{"Cookie", cookie.substr(0, cookie.find(';'))}};
    // Neither half is enough alone: the step cookie does not open the back office, and the account
    // page redirects a request that comes without the cookie.
    EXPECT_EQ(client().Get("/home", step)->status, 302);
    EXPECT_EQ(client().Get(tried.path)->status, 302);
    auto page = client().Get(tried.path, step);
    ASSERT_TRUE(page);
    EXPECT_EQ(title_of(page->body), tried.title);
    // The refused post comes first on purpose. The answered post reuses the same step cookie, so
    // this also checks that a refusal leaves the step open.
    auto refused = client().Post(tried.path, step, tried.refused);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 200);
    EXPECT_FALSE(refused->has_header("Set-Cookie"));
    auto answered = client().Post(tried.path, step, tried.answered);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 303);
    EXPECT_EQ(answered->get_header_value("Location"), "/home");
    EXPECT_TRUE(answered->get_header_value("Set-Cookie").starts_with("rosnet_session="));
  }
}

TEST_F(PortalServerTest, ALockedAccountAnswersEverySignInWithItsMessage) {
  // Both passwords must get the same answer, so the lock message does not depend on the password.
  // The title stays the plain one, without the "Invalid password" ending.
  for (const char* password : {"punchtally-demo", "wrong"}) {
    httplib::Params params = credentials(DEMO_USER, password);
    params.emplace("account", "locked");
    auto response = client().Post("/login", params);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_FALSE(response->has_header("Set-Cookie"));
    EXPECT_EQ(title_of(response->body), "ROSNET Login");
    EXPECT_NE(response->body.find("role=\"alert\">This account is locked after too many failed sign-ins. Contact "
                                  "your administrator to unlock it.</div>"),
              std::string::npos);
  }
}

TEST_F(PortalServerTest, SwitchesHoldPagesUntilTheyAnswerAgainAndEndEverySession) {
  const auto session = signed_in();
  // Gives a plain bool so that the test body can stop with ASSERT_TRUE when a switch fails. A
  // missing response counts as a failure too, and the status is read only when there is one.
  const auto switched = [](const char* path) {
    const auto response = client().Post(path);
    return response && response->status == 204;
  };
  ASSERT_TRUE(switched("/stand-in/stop-answering"));
  httplib::Client held = client();
  // The read timeout turns a held page into a failed request after one second. The failure is the
  // expected result here.
  held.set_read_timeout(1, 0);
  EXPECT_FALSE(held.Get("/home", session)) << "a page was answered while the portal was told to stop";
  // This switch has to work while pages are held, and it must run before the test ends: the portal
  // is shared, and later tests would otherwise get no answers.
  ASSERT_TRUE(switched("/stand-in/answer-again"));
  auto home = client().Get("/home", session);
  ASSERT_TRUE(home);
  EXPECT_EQ(home->status, 200);

  // Comes last because it makes the session used above worthless. The same cookie that just got a
  // 200 is now redirected to the sign-in.
  ASSERT_TRUE(switched("/stand-in/end-sessions"));
  auto ended = client().Get("/home", session);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->status, 302);
  EXPECT_EQ(ended->get_header_value("Location"), "/");
}

TEST_F(PortalServerTest, UnknownVariantNamesAreRefused) {
  // Signing in first rules out the redirect to the sign-in page as the answer for the pages behind
  // it.
  const auto session = signed_in();
  for (const std::string path :
       {"/?login=two-page", "/Report/Select/115?fields=labels", "/Report/Select/115?submit=button",
        "/Report/Select/115?result=delay-", "/Report/Select/115?result=delay-5s",
        "/Report/Select/115?result=delay-999999", "/?code=sms", "/verify?code=otp", "/?account=expired",
        "/?notice=cookies", "/Report/Select/115?notice=1", "/pyrPunch.cfm?start=3-4-2024&end=3-10-2024&design=none"}) {
    SCOPED_TRACE(path);
    auto response = client().Get(path, session);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 400);
    EXPECT_NE(response->body.find("Unknown"), std::string::npos);
  }
}

TEST_F(PortalServerTest, ResultHeaderShowsTheQueryDatesWithoutLeadingZeros) {
  const auto session = signed_in();
  struct Case {
    std::string query;
    std::string header;
  };
  // Month-first dates may use dashes or slashes, with or without leading zeros, and year-first
  // dates work as well. The two ends are read separately, so 12/30/2023 pairs with 02-29-2024,
  // which is a real day because 2024 is a leap year.
  for (const Case& c : {Case{"start=03-04-2024&end=03-10-2024", "Employee Punch Report for 3/4/2024 - 3/10/2024"},
                        Case{"start=1-5-2024&end=01-11-2024", "Employee Punch Report for 1/5/2024 - 1/11/2024"},
                        Case{"start=12/30/2023&end=02-29-2024", "Employee Punch Report for 12/30/2023 - 2/29/2024"},
                        Case{"start=2024-03-04&end=2024-03-17", "Employee Punch Report for 3/4/2024 - 3/17/2024"}}) {
    SCOPED_TRACE(c.query);
    auto response = client().Get("/pyrPunch.cfm?" + c.query + "&fields=nearby&submit=page-button", session);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(title_of(response->body), "Employee Punch Report");
    const auto lines = report_lines_of(response->body);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.header);
  }
  for (const std::string query :
       {"start=13-01-2024&end=03-10-2024", "start=02-30-2024&end=03-10-2024", "start=03-04-24&end=03-10-2024",
        "end=03-10-2024", "start=2024-02-30&end=2024-03-10", "start=2024-3-4&end=2024-03-10"}) {
    SCOPED_TRACE(query);
    auto response = client().Get("/pyrPunch.cfm?" + query, session);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 400);
    EXPECT_TRUE(report_lines_of(response->body).empty());
  }
}

TEST_F(PortalServerTest, ResultPageShowsEverySampleLineInOrder) {
  auto response = client().Get("/pyrPunch.cfm?start=03-04-2024&end=03-10-2024", signed_in());
  ASSERT_TRUE(response);
  auto expected = lines_of(sample_report_text());
  // The sample text has no header line, so the header built from the query dates is put in front
  // before the two lists are compared.
  expected.insert(expected.begin(), "Employee Punch Report for 3/4/2024 - 3/10/2024");
  EXPECT_EQ(report_lines_of(response->body), expected);
}

TEST_F(PortalServerTest, NoHeaderResultDropsTheHeaderAndDayFieldsAndKeepsTheDatesInInputs) {
  auto response = client().Get("/pyrPunch.cfm?start=03-04-2024&end=03-10-2024&result=no-header", signed_in());
  ASSERT_TRUE(response);
  const auto lines = report_lines_of(response->body);
  const auto sample = lines_of(sample_report_text());
  // Equal sizes mean the header is gone and no other line was lost. This also lets the loop below
  // pair lines[i] with sample[i].
  ASSERT_EQ(lines.size(), sample.size());
  // The fixed indexes here and below depend on the sample report, so a change to its lines means
  // updating them.
  EXPECT_EQ(lines[1], "Employee Job Shift Begin Shift End Hours");
  EXPECT_EQ(lines[2], "Alvarez, Maria Line Cook 6:00 AM 2:30 PM 8.50");
  EXPECT_EQ(lines[10], "$45.00");
  const std::regex day_field(R"((Mon|Tue|Wed|Thu|Fri|Sat|Sun) \d+/\d+/\d+)");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FALSE(std::regex_search(lines[i], day_field)) << lines[i];
    EXPECT_EQ(lines[i].find("Employee Punch Report"), std::string::npos) << lines[i];
    if (i != 1 && !std::regex_search(sample[i], day_field)) {
      EXPECT_EQ(lines[i], sample[i]);
    }
  }
  // The dates stay in the page in the header's form, without leading zeros: 03-04-2024 becomes
  // 3/4/2024.
  EXPECT_NE(response->body.find(R"(type="hidden" name="rptStart" value="3/4/2024")"), std::string::npos);
  EXPECT_NE(response->body.find(R"(type="hidden" name="rptEnd" value="3/10/2024")"), std::string::npos);
}

TEST(PortalServerOptionsTest, ReportFileAndAccountReplaceTheDefaults) {
  const std::string report_file = ::testing::TempDir() + "portal_report.txt";
  {
    // The inner block closes the stream, which flushes the text to disk before the portal is
    // started with this file.
    std::ofstream file(report_file);
    // Mixes CRLF and LF endings, a blank line and a last line without a newline. The expected
    // lines below have no carriage returns and no blank entry.
    file << "Employee Job Day Shift Begin Shift End Hours\r\n\r\nRoe, Pat Server Fri 1/5/24 4:30 PM 11:15 PM 6.75\n"
            "Employee Total 6.75";
  }
  // The space and the ampersand in the password check the form encoding: a raw ampersand would end
  // the field early.
  StandInPortal portal({.user = "pat.roe", .password = "s3cret & more", .report_file = report_file});
  httplib::Client client("127.0.0.1", portal.port());

  // The given account replaces the default one and is not added to it, so the default credentials
  // must now fail.
  auto refused = client.Post("/login", credentials(DEMO_USER, DEMO_PASSWORD));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 200);
  auto accepted = client.Post("/login", credentials("pat.roe", "s3cret & more"));
  ASSERT_TRUE(accepted);
  ASSERT_EQ(accepted->status, 303);
  const std::string cookie = accepted->get_header_value("Set-Cookie");
  const httplib::Headers session{{"Cookie", cookie.substr(0, cookie.find(';'))}};

  auto result = client.Get("/pyrPunch.cfm?start=01-05-2024&end=01-05-2024", session);
  ASSERT_TRUE(result);
  EXPECT_EQ(report_lines_of(result->body),
            (std::vector<std::string>{"Employee Punch Report for 1/5/2024 - 1/5/2024",
                                      "Employee Job Day Shift Begin Shift End Hours",
                                      "Roe, Pat Server Fri 1/5/24 4:30 PM 11:15 PM 6.75", "Employee Total 6.75"}));
}

TEST_F(PortalServerTest, PagesAreServedUncompressedWhateverTheBrowserAccepts) {
  const auto response = client().Get("/", {{"Accept-Encoding", "gzip, deflate, br"}});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
  EXPECT_FALSE(response->has_header("Content-Encoding"));
  EXPECT_EQ(title_of(response->body), "ROSNET Login");
}

// A delay far longer than the test, so that an asset still on its way is
// certain at every check.
TEST(PortalServerHeavyPagesTest, EveryPageLoadsAnImageAndAScriptThatAreHeldBackUntilTheServerStops) {
  StandInPortal heavy({.slow_assets_ms = 60'000});
  httplib::Client client("127.0.0.1", heavy.port());
  // Built by a lambda called on the spot so that the headers can be const. With no response the
  // cookie is empty, and the cut at the semicolon leaves it empty.
  const httplib::Headers session = [&] {
    const auto response = client.Post("/login", credentials(DEMO_USER, DEMO_PASSWORD));
    EXPECT_TRUE(response);
    const std::string cookie = response ? response->get_header_value("Set-Cookie") : "";
    return httplib::Headers{{"Cookie", cookie.substr(0, cookie.find(';'))}};
  }();
  const std::string image = R"(<img id="banner" src="/assets/banner.png")";
  const std::string script = R"(<script async src="/assets/analytics.js"></script>)";
  for (const char* path : {"/", "/home", "/Report/Select/115", "/pyrPunch.cfm?start=03-04-2024&end=03-10-2024"}) {
    SCOPED_TRACE(path);
    const auto page = client.Get(path, session);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find(image), std::string::npos);
    EXPECT_NE(page->body.find(script), std::string::npos);
  }
  // Without the option the pages must not refer to assets at all, so the other tests are not
  // affected by them.
  const StandInPortal light;
  const auto light_page = httplib::Client("127.0.0.1", light.port()).Get("/");
  ASSERT_TRUE(light_page);
  EXPECT_EQ(light_page->body.find("/assets/"), std::string::npos);

  httplib::Client impatient("127.0.0.1", heavy.port());
  // One second is far below the 60 seconds of delay, so the request can only succeed if the asset
  // is not held back.
  impatient.set_read_timeout(1, 0);
  EXPECT_FALSE(impatient.Get("/assets/banner.png"));

  // A stop lets the assets still held back go at once: the server ends by
  // itself, well within the grace before it would be killed.
  std::thread waiting([&heavy] { httplib::Client("127.0.0.1", heavy.port()).Get("/assets/analytics.js"); });
  // Gives the thread time to get its request to the server, so that stop() meets an asset that is
  // still held back.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const int status = heavy.stop();
  // Joined only after the stop, because the stop is what releases the request; joining first would
  // wait on the held asset. The thread uses heavy by reference, so it must also finish before
  // heavy is destroyed.
  waiting.join();
  // The exit code has meaning only if the process ended by itself. A process killed by a signal
  // fails here.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PortalServerLifecycleTest, RefusesAPortThatIsTaken) {
  const StandInPortal first;
  EXPECT_THROW(StandInPortal({.port = first.port()}), std::runtime_error);
  // The failed second start must leave the first portal running and answering on its port.
  httplib::Client client("127.0.0.1", first.port());
  const auto response = client.Get("/");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
}

TEST(PortalServerLifecycleTest, EndsCleanlyOnTerminateAndInterrupt) {
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    // Each signal gets its own portal, since the signal ends the process.
    StandInPortal portal;
    ASSERT_EQ(kill(portal.pid(), signal_number), 0);
    const int status = portal.stop();
    // The portal must catch the signal and exit with 0. Dying from the signal's default action
    // would make WIFEXITED false.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
}  // namespace punchtally::test_support
