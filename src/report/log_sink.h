#pragma once

#include <functional>
#include <string>

namespace punchtally {

// Takes one narration line. The window's sink may be called from any thread.
using LogSink = std::function<void(const std::string&)>;

}  // namespace punchtally
