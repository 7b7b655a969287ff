#pragma once

#include <string>

namespace punchtally {

// One part of an Office Open XML package: its name inside the zip and its bytes.
struct PackagePart {
  std::string name;
  std::string content;
};

}  // namespace punchtally
