// SVG path data ("M0 0 L10 0 Q15 5 10 10 Z") to the runtime's outline commands.
// Every command of the SVG grammar is read, absolute and relative; the result
// holds only absolute Move, Line, Quad, Cubic and Close: H and V become lines,
// S and T become curves with their reflected control point, and elliptical
// arcs become cubics of at most a quarter turn each.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/symbol.h"

namespace rt {

// Bad path data. what() reads "offset 12: C needs 6 numbers, found 4";
// offset() is the byte offset into the path data where reading stopped.
class SvgPathError : public std::runtime_error {
 public:
  SvgPathError(size_t offset, const std::string& problem);
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

// Throws SvgPathError on malformed data, on data that does not start with a
// moveto, and on empty data (an art path always draws something).
PathData parseSvgPath(std::string_view data);

}  // namespace rt
