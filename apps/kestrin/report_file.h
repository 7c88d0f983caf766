// A report bundle (journal/report_bundle.h) as a file on the desktop: written
// in the data folder, and read back with libzip, from this program or from a
// browser's download.
#pragma once

#include <optional>
#include <string>

#include "journal/report_bundle.h"

namespace app {

// Writes the bundle at `path`; an error text, or empty when it is written.
std::string writeReport(const std::string& path, const ReportBundle& bundle);
// The bundle at `path`, or nullopt with `error` naming the file or the member at fault.
std::optional<ReportBundle> readReport(const std::string& path, std::string& error);

}  // namespace app
