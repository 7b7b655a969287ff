// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/page_load_limit.h"

namespace punchtally {

// Builds the texts for a portal that does not answer: the origin cut from an address, and the
// message that names it.
std::string address_origin(std::string_view address) {
  const std::size_t scheme = address.find("://");
  const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
  return std::string(address.substr(0, address.find_first_of("/?#", host)));
}

std::string portal_not_answering_message(std::string_view origin, std::chrono::seconds limit) {
  return "The ROSNET portal at " + std::string(origin) + " did not answer within " + std::to_string(limit.count()) +
         " s. Check your connection, or try again later.";
}

}  // namespace punchtally
