// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/error_report.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace punchtally {
namespace {

std::string type_name(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// One trace line per error, outermost first, following std::nested_exception.
void trace_chain(const std::exception& error, std::string& trace) {
  trace += "  " + type_name(typeid(error)) + ": " + error.what() + "\n";
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    trace += "caused by\n";
    trace_chain(cause, trace);
  } catch (...) {
    trace += "caused by\n  an error of unknown type\n";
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
    trace_chain(raised, report.trace);
  } catch (...) {
    report.message = "Unknown error";
    report.trace += "  an error of unknown type\n";
  }
  report.trace.pop_back();
  return report;
}

}  // namespace punchtally
