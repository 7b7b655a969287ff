// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include <charconv>

namespace punchtally::stand_in {

// Turns the command line into an Options value, or throws UsageError at the first argument it
// cannot accept. parse_options walks the arguments once and hands the numeric values to two strict
// parsers. Nothing is printed or served here; that is left to the caller.
const char* const USAGE =
    "Usage: punchtally-portal [--port N] [--user NAME] [--password TEXT] [--report FILE] [--slow-assets MS]\n"
    "Serves the stand-in ROSNET portal on 127.0.0.1; port 0 (the default) picks a free one.\n"
    "--slow-assets MS makes every page also load an image and an async script that each take MS ms.\n"
    "-h, --help shows this help and --version the version; both exit.\n";

namespace {

// The longest delay accepted keeps a mistyped option from parking a page for hours.
constexpr int MAX_ASSET_DELAY_MS = 120'000;

// The whole text must be a number: from_chars stops at the first character it cannot use, so 50ms
// leaves end short of the text's end and is refused. A value too large for an int sets error.
int parse_asset_delay(const std::string& text) {
  int delay = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), delay);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || delay < 0 ||
      delay > MAX_ASSET_DELAY_MS) {
    // The limit is spelled out here, so a change to MAX_ASSET_DELAY_MS needs this text changed
    // too.
    throw UsageError("--slow-assets wants milliseconds from 0 to 120000, not \"" + text + "\"");
  }
  return delay;
}

int parse_port(const std::string& text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || port < 0 || port > 65535) {
    throw UsageError("--port wants a number from 0 to 65535, not \"" + text + "\"");
  }
  return port;
}

}  // namespace

// A repeated option overwrites the earlier value. Help does not end the walk, so --help --port x
// still throws.
Options parse_options(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    if (option == "--version") {
      options.version = true;
      continue;
    }
    if (option != "--port" && option != "--user" && option != "--password" && option != "--report" &&
        option != "--slow-assets") {
      throw UsageError("unrecognized option '" + option + "'");
    }
    if (i + 1 == arguments.size()) throw UsageError("option '" + option + "' requires an argument");
    // Taken as it stands, even when it looks like an option: --user --port sets the user to
    // --port.
    const std::string& value = arguments[++i];
    if (option == "--port") {
      options.port = parse_port(value);
    } else if (option == "--user") {
      options.user = value;
    } else if (option == "--password") {
      options.password = value;
    } else if (option == "--slow-assets") {
      options.slow_assets_ms = parse_asset_delay(value);
    } else {
      options.report_file = value;
    }
  }
  return options;
}

}  // namespace punchtally::stand_in
