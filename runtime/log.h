// Debug lines: to standard error only, never to a file. Tests may capture them.
#pragma once

#include <functional>
#include <string>

namespace rt {

void debugLine(const std::string& line);
// Replaces the sink (nullptr restores standard error); returns the previous one.
using LogSink = std::function<void(const std::string&)>;
LogSink setLogSink(LogSink sink);

}  // namespace rt
