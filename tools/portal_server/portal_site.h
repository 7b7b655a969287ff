#pragma once

#include <string>
#include <vector>

#include <httplib.h>

#include "session_store.h"

namespace punchtally::stand_in {

struct PortalAccount {
  std::string user;
  std::string password;
};

// The stand-in portal's pages and their routes. It must outlive the server
// it is installed on.
class PortalSite {
 public:
  PortalSite(PortalAccount account, std::vector<std::string> report);
  void install(httplib::Server& server);

 private:
  void sign_in(const httplib::Request& request, httplib::Response& response);
  void log_in(const httplib::Request& request, httplib::Response& response);
  void home(const httplib::Request& request, httplib::Response& response);
  void criteria(const httplib::Request& request, httplib::Response& response);
  void result(const httplib::Request& request, httplib::Response& response);

  // True when the request belongs to a signed-in session; otherwise the
  // response is made a redirect to the sign-in page.
  bool signed_in(const httplib::Request& request, httplib::Response& response) const;

  PortalAccount account_;
  std::vector<std::string> report_;
  SessionStore sessions_;
};

}  // namespace punchtally::stand_in
