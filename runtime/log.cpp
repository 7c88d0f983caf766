/*
 * Sends debug lines to a replaceable sink, or to standard error while none is set.
 */
#include "runtime/log.h"

#include <cstdio>

namespace rt {
namespace {
// Built on first use, so logging also works during static initialisation.
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void debugLine(const std::string& line) {
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink setLogSink(LogSink s) {
  LogSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace rt
