// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/error_report.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "webdriver/errors.h"

namespace punchtally {
namespace {

std::string type_name(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// The driver's stack trace and data, when a WebDriver error carries them.
std::string driver_detail(const std::exception& error) {
  std::string detail;
  if (const auto* driver_error = dynamic_cast<const webdriver::WebDriverError*>(&error)) {
    const webdriver::DriverDetail& said = driver_error->driver_detail();
    if (!said.stacktrace.empty()) detail += "Driver's stack trace:\n" + said.stacktrace + "\n";
    if (!said.data.empty()) detail += "Driver's data: " + said.data + "\n";
  }
  return detail;
}

}  // namespace

ErrorReport describe_error(const std::exception_ptr& error, const std::string& work_body) {
  ErrorReport report;
  report.trace = "Traceback (task thread):\n  runner\n  " + work_body + "\nraised\n";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& raised) {
    report.message = raised.what();
    report.detail = driver_detail(raised);
    report.trace += "  " + type_name(typeid(raised)) + ": " + raised.what() + "\n";
  } catch (...) {
    report.message = "Unknown error";
    report.trace += "  an error of unknown type\n";
  }
  report.trace.pop_back();
  if (!report.detail.empty()) report.detail.pop_back();
  return report;
}

}  // namespace punchtally
