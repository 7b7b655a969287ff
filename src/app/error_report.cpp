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
  // The demangled name is allocated with malloc, hence std::free; when demangling fails, the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// One trace line per error, outermost first, following std::nested_exception.
void trace_chain(const std::exception& error, std::string& trace) {
  trace += "  " + type_name(typeid(error)) + ": " + error.what() + "\n";
  try {
    // Does nothing when no error is nested, which ends the recursion.
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    trace += "caused by\n";
    trace_chain(cause, trace);
  } catch (...) {
    trace += "caused by\n  an error of unknown type\n";
  }
}

// The driver's stack trace and data of every WebDriver error in the chain,
// outermost first.
void driver_detail_chain(const std::exception& error, std::string& detail) {
  if (const auto* driver_error = dynamic_cast<const webdriver::WebDriverError*>(&error)) {
    const webdriver::DriverDetail& said = driver_error->driver_detail();
    if (!said.stacktrace.empty()) detail += "Driver's stack trace:\n" + said.stacktrace + "\n";
    if (!said.data.empty()) detail += "Driver's data: " + said.data + "\n";
  }
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    driver_detail_chain(cause, detail);
  } catch (...) {
    // trace_chain names a cause of unknown type; it carries no detail.
  }
}

}  // namespace

ErrorReport describe_error(const std::exception_ptr& error, const std::string& work_body) {
  ErrorReport report;
  report.trace = "Traceback (task thread):\n  runner\n  " + work_body + "\nraised\n";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& raised) {
    report.message = raised.what();
    driver_detail_chain(raised, report.detail);
    trace_chain(raised, report.trace);
  } catch (...) {
    report.message = "Unknown error";
    report.trace += "  an error of unknown type\n";
  }
  report.trace.pop_back();
  if (!report.detail.empty()) report.detail.pop_back();
  return report;
}

}  // namespace punchtally
