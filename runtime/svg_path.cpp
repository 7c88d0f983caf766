/*
 * Reads SVG path text in one left-to-right pass and turns it into absolute outline commands.
 * PathParser::parse() takes a command letter, pulls its numbers through argument(), and hands each
 * complete set to segment(), which adds the pen position to relative values and appends the result
 * to out_. The pen, the subpath start, the last control point and the last letter carry over
 * between segments, because relative, closing and smooth commands depend on them. Malformed input
 * ends the pass with an SvgPathError, so no partial path is returned.
 */
#include "runtime/svg_path.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace rt {

SvgPathError::SvgPathError(size_t offset, const std::string& problem)
    : std::runtime_error("offset " + std::to_string(offset) + ": " + problem), offset_(offset) {}

namespace {

// The whole of [first, last) as a number; false when it is not one or is out of range.
bool readDouble(const char* first, const char* last, double& value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
  // This libc++ (the browser build's) reads no floating point with from_chars;
  // strtod in the "C" locale the program runs in reads the same numbers.
  std::string text(first, last);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // make a good number fail.
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size();
#else
  auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last;
#endif
}

using Op = PathCommand::Op;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// parse() also uses this to tell whether another segment follows. A sign can begin a number
// without a separator: "10-5" is 10 and -5.
bool startsNumber(char c) { return isDigit(c) || c == '-' || c == '+' || c == '.'; }

// How many numbers one segment of each command takes (upper case).
int argumentCount(char upper) {
  switch (upper) {
    case 'M': case 'L': case 'T': return 2;
    case 'H': case 'V': return 1;
    case 'C': return 6;
    case 'S': case 'Q': return 4;
    case 'A': return 7;
    case 'Z': return 0;
    default: return -1;
  }
}

PathCommand command(Op op, std::initializer_list<double> values) {
  PathCommand c;
  c.op = op;
  int i = 0;
  for (double v : values) c.v[i++] = v;
  return c;
}

// Endpoint arc (SVG implementation notes, F.6.5 and F.6.6) as cubics of at
// most 90 degrees each, which keeps the approximation error far below a pixel.
void appendArc(PathData& out, Point from, double rx, double ry, double degrees, bool large, bool sweep, Point to) {
  if (from.x == to.x && from.y == to.y) return;  // SVG path data drops an arc that ends where it starts
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    out.push_back(command(Op::Line, {to.x, to.y}));
    return;
  }
  double phi = degrees * M_PI / 180.0, cs = std::cos(phi), sn = std::sin(phi);
  // Half the chord, turned into the ellipse's own axes; the centre and the angles are worked out
  // there.
  double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
  double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {  // radii too small to reach: scale them up just enough
    // From (0, 0) to (10, 0) with both radii 2, x1 is -5 and lambda is 25 / 4 = 6.25, so the radii
    // grow by 2.5 times to 5, half the chord.
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  double rx2 = rx * rx, ry2 = ry * ry;
  double den = rx2 * y1 * y1 + ry2 * x1 * x1;
  // After scaling up, the numerator is 0 in theory and may round to just below it; max() keeps the
  // square root from giving NaN. Equal end points, which would make den 0, have returned above.
  double coef = std::sqrt(std::max(0.0, (rx2 * ry2 - den) / den));
  // Two ellipses of this size can pass through both points; the sign picks the centre that fits
  // the two flags.
  if (large == sweep) coef = -coef;
  double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
  double cx = cs * cxp - sn * cyp + (from.x + to.x) / 2, cy = sn * cxp + cs * cyp + (from.y + to.y) / 2;

  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry, vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
  double start = angle(1, 0, ux, uy);
  double sweepAngle = angle(ux, uy, vx, vy);
  // atan2 gives the short way round, from -pi to pi; a full turn is added or taken off when its
  // direction disagrees with the flag.
  if (!sweep && sweepAngle > 0) sweepAngle -= 2 * M_PI;
  if (sweep && sweepAngle < 0) sweepAngle += 2 * M_PI;

  // The 1e-9 keeps rounding from adding a piece: a half turn computed as 2.0000000001 quarters
  // still makes 2, not 3.
  int pieces = std::max(1, int(std::ceil(std::abs(sweepAngle) / (M_PI / 2) - 1e-9)));
  // k is the handle length on a unit circle, about 0.5523 for a quarter turn; map() then
  // stretches, turns and moves the points onto the ellipse.
  double step = sweepAngle / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
  auto map = [&](double x, double y) { return Point{cx + cs * rx * x - sn * ry * y, cy + sn * rx * x + cs * ry * y}; };
  for (int i = 0; i < pieces; ++i) {
    double a = start + i * step, b = a + step;
    Point c1 = map(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a));
    Point c2 = map(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b));
    // The last piece ends on the exact end point, so rounding leaves no gap before the next
    // segment.
    Point end = i + 1 == pieces ? to : map(std::cos(b), std::sin(b));
    out.push_back(command(Op::Cubic, {c1.x, c1.y, c2.x, c2.y, end.x, end.y}));
  }
}

class PathParser {
 public:
  explicit PathParser(std::string_view data) : d_(data) {}

  PathData parse() {
    skipSpace();
    if (pos_ == d_.size()) throw SvgPathError(pos_, "path data is empty");
    if (d_[pos_] != 'M' && d_[pos_] != 'm') throw SvgPathError(pos_, "path data must start with M or m");
    while (pos_ < d_.size()) {
      char letter = d_[pos_];
      char upper = char(std::toupper(static_cast<unsigned char>(letter)));
      int count = argumentCount(upper);
      if (count < 0) {
        bool stray = startsNumber(letter) || letter == ',';
        throw SvgPathError(pos_, stray ? "expected a command letter" : std::string("unknown command '") + letter + "'");
      }
      ++pos_;
      skipSpace();
      // Z must not reach the loop below: with a count of 0 it would read nothing and repeat
      // forever on a following number.
      if (upper == 'Z') {
        close();
        if (pos_ < d_.size() && (startsNumber(d_[pos_]) || d_[pos_] == ',')) {
          throw SvgPathError(pos_, "Z takes no numbers");
        }
        continue;
      }
      // A command letter may be followed by several segments; after M they are lines.
      bool relative = letter != upper;
      char current = upper;
      // At least one segment is read, so a bare letter fails in argument(). "M0 0 10 10" gives a
      // Move and then a Line.
      do {
        double v[7];
        for (int i = 0; i < count; ++i) v[i] = argument(letter, count, i, current == 'A' && (i == 3 || i == 4));
        segment(current, relative, v);
        if (current == 'M') current = 'L';
      } while (pos_ < d_.size() && startsNumber(d_[pos_]));
    }
    return std::move(out_);
  }

 private:
  void skipSpace() {
    while (pos_ < d_.size() && isSpace(d_[pos_])) ++pos_;
  }
  // Whitespace, then at most one comma with whitespace around it.
  void skipSeparator() {
    skipSpace();
    if (pos_ < d_.size() && d_[pos_] == ',') {
      ++pos_;
      skipSpace();
      if (pos_ == d_.size() || !startsNumber(d_[pos_])) throw SvgPathError(pos_, "expected a number after ','");
    }
  }

  // Argument `index` of a segment of `count` numbers; arc flags are one digit
  // and need no separator ("a5 5 0 011 10 0").
  double argument(char letter, int count, int index, bool flag) {
    // This test also lets number() read its first character without a bounds check. "M0 0 L5"
    // stops at offset 7 with "L needs 2 numbers, found 1".
    if (pos_ == d_.size() || !startsNumber(d_[pos_])) {
      throw SvgPathError(pos_, std::string(1, letter) + " needs " + std::to_string(count) + " number" +
                                   (count == 1 ? "" : "s") + ", found " + std::to_string(index));
    }
    double value;
    if (flag) {
      if (d_[pos_] != '0' && d_[pos_] != '1') throw SvgPathError(pos_, "arc flag must be 0 or 1");
      value = d_[pos_++] == '1' ? 1 : 0;
    } else {
      value = number();
    }
    skipSeparator();
    return value;
  }

  // sign? (digits ("." digits?)? | "." digits) (("e" | "E") sign? digits)?
  double number() {
    size_t begin = pos_, p = pos_;
    if (d_[p] == '+' || d_[p] == '-') ++p;
    size_t intDigits = 0, fracDigits = 0;
    while (p < d_.size() && isDigit(d_[p])) ++p, ++intDigits;
    if (p < d_.size() && d_[p] == '.') {
      ++p;
      while (p < d_.size() && isDigit(d_[p])) ++p, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) throw SvgPathError(begin, "expected a number");
    if (p < d_.size() && (d_[p] == 'e' || d_[p] == 'E')) {
      size_t q = p + 1;
      if (q < d_.size() && (d_[q] == '+' || d_[q] == '-')) ++q;
      // An e without digits after it is left unread: in "L1 2e" the number is 2, and parse() then
      // reports e as an unknown command.
      if (q < d_.size() && isDigit(d_[q])) {
        while (q < d_.size() && isDigit(d_[q])) ++q;
        p = q;
      }
    }
    // from_chars accepts a leading minus but no plus, so the plus is stepped over.
    const char* first = d_.data() + begin + (d_[begin] == '+' ? 1 : 0);
    double value = 0;
    if (!readDouble(first, d_.data() + p, value) || !std::isfinite(value)) {
      throw SvgPathError(begin, "number out of range");
    }
    pos_ = p;
    return value;
  }

  void segment(char cmd, bool relative, const double* v) {
    double ox = relative ? cur_.x : 0, oy = relative ? cur_.y : 0;
    // Kept before last_ is overwritten: S and T reflect ctrl_ only after a curve of their own
    // kind, and otherwise use the pen as control point.
    char previous = last_;
    last_ = cmd;
    switch (cmd) {
      case 'M':
        cur_ = start_ = {ox + v[0], oy + v[1]};
        out_.push_back(command(Op::Move, {cur_.x, cur_.y}));
        return;
      case 'L': lineTo({ox + v[0], oy + v[1]}); return;
      case 'H': lineTo({ox + v[0], cur_.y}); return;
      case 'V': lineTo({cur_.x, oy + v[0]}); return;
      case 'C': cubicTo({ox + v[0], oy + v[1]}, {ox + v[2], oy + v[3]}, {ox + v[4], oy + v[5]}); return;
      case 'S': {
        Point c1 = previous == 'C' || previous == 'S' ? reflect(ctrl_) : cur_;
        cubicTo(c1, {ox + v[0], oy + v[1]}, {ox + v[2], oy + v[3]});
        return;
      }
      case 'Q': quadTo({ox + v[0], oy + v[1]}, {ox + v[2], oy + v[3]}); return;
      case 'T': quadTo(previous == 'Q' || previous == 'T' ? reflect(ctrl_) : cur_, {ox + v[0], oy + v[1]}); return;
      case 'A': {
        Point to{ox + v[5], oy + v[6]};
        appendArc(out_, cur_, v[0], v[1], v[2], v[3] != 0, v[4] != 0, to);
        cur_ = to;
        return;
      }
    }
  }

  // Mirrors p through the pen: pen (10, 10) and control (8, 6) give (12, 14).
  Point reflect(Point p) const { return {2 * cur_.x - p.x, 2 * cur_.y - p.y}; }
  void lineTo(Point p) {
    out_.push_back(command(Op::Line, {p.x, p.y}));
    cur_ = p;
  }
  void cubicTo(Point c1, Point c2, Point p) {
    out_.push_back(command(Op::Cubic, {c1.x, c1.y, c2.x, c2.y, p.x, p.y}));
    ctrl_ = c2;
    cur_ = p;
  }
  void quadTo(Point c, Point p) {
    out_.push_back(command(Op::Quad, {c.x, c.y, p.x, p.y}));
    ctrl_ = c;
    cur_ = p;
  }
  // Closing returns the pen to the start of the subpath; a drawing command
  // right after Z starts from there.
  void close() {
    out_.push_back(command(Op::Close, {}));
    cur_ = start_;
    // Makes an S or T right after Z use the pen instead of reflecting a control point from the
    // closed subpath.
    last_ = 'Z';
  }

  std::string_view d_;
  size_t pos_ = 0;
  PathData out_;
  Point cur_, start_, ctrl_;
  char last_ = 0;
};

}  // namespace

PathData parseSvgPath(std::string_view data) { return PathParser(data).parse(); }

}  // namespace rt
