// SVG path data to outline commands: the grammar, relative forms, the
// reflected control points of S and T, arcs as cubics, and the errors.
#include "runtime/svg_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace rt {
namespace {

// "M0,0 L10,0 Q5,5 10,10 C... Z", numbers rounded to 3 decimals.
std::string describe(const PathData& path) {
  auto num = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", std::abs(v) < 5e-4 ? 0.0 : v);
    std::string s = b;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  std::string out;
  for (const PathCommand& c : path) {
    if (!out.empty()) out += ' ';
    auto points = [&](int n) {
      for (int i = 0; i < n; ++i) out += (i ? " " : "") + num(c.v[2 * i]) + "," + num(c.v[2 * i + 1]);
    };
    switch (c.op) {
      case PathCommand::Op::Move: out += "M"; points(1); break;
      case PathCommand::Op::Line: out += "L"; points(1); break;
      case PathCommand::Op::Quad: out += "Q"; points(2); break;
      case PathCommand::Op::Cubic: out += "C"; points(3); break;
      case PathCommand::Op::Close: out += "Z"; break;
    }
  }
  return out;
}

struct PathCase {
  const char* data;
  const char* commands;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.data << '"'; }

class SvgPathParses : public testing::TestWithParam<PathCase> {};

TEST_P(SvgPathParses, ToAbsoluteCommands) {
  EXPECT_EQ(describe(parseSvgPath(GetParam().data)), GetParam().commands) << "path data: " << GetParam().data;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, SvgPathParses,
    testing::Values(
        // Moves, lines and closing.
        PathCase{"M10 20", "M10,20"},
        PathCase{"M0 0 L10 0 L10 10 Z", "M0,0 L10,0 L10,10 Z"},
        PathCase{"m10 10 l5 0 h5 v5 z", "M10,10 L15,10 L20,10 L20,15 Z"},
        PathCase{"M1 2 H5 V7", "M1,2 L5,2 L5,7"},
        PathCase{"M0 0 L1 0 Z M5 5 L6 5 z", "M0,0 L1,0 Z M5,5 L6,5 Z"},
        // Numbers after M are lines; after m, relative lines.
        PathCase{"M0 0 10 0 10 10", "M0,0 L10,0 L10,10"},
        PathCase{"m1 1 2 0 0 2", "M1,1 L3,1 L3,3"},
        PathCase{"M0 0 L1 1 2 2 h1 1", "M0,0 L1,1 L2,2 L3,2 L4,2"},
        // After Z the pen is back at the start of the subpath.
        PathCase{"M10 10 L20 10 Z l0 5", "M10,10 L20,10 Z L10,15"},
        PathCase{"M10 10 L20 10 z m5 5", "M10,10 L20,10 Z M15,15"},
        // Number forms and separators.
        PathCase{"M.5-.5L1e1,2E-1", "M0.5,-0.5 L10,0.2"},
        PathCase{"M0 0L1.5.5", "M0,0 L1.5,0.5"},
        PathCase{"M+1 +2", "M1,2"},
        PathCase{"  M 0,0\n\tL 10 , 10  ", "M0,0 L10,10"},
        // Cubics: absolute, relative, and S reflecting the previous second control point.
        PathCase{"M0 0 C1 2 3 4 5 6 c1 1 2 2 3 3", "M0,0 C1,2 3,4 5,6 C6,7 7,8 8,9"},
        PathCase{"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
        PathCase{"M0 0 c0 10 10 10 10 0 s10 -10 10 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
        PathCase{"M0 0 S5 5 10 0", "M0,0 C0,0 5,5 10,0"},
        PathCase{"M0 0 Q5 5 10 0 S15 5 20 0", "M0,0 Q5,5 10,0 C10,0 15,5 20,0"},
        // Quadratics and T.
        PathCase{"M0 0 Q5 10 10 0 T20 0", "M0,0 Q5,10 10,0 Q15,-10 20,0"},
        PathCase{"M0 0 q5 10 10 0 t10 0 t10 0", "M0,0 Q5,10 10,0 Q15,-10 20,0 Q25,10 30,0"},
        PathCase{"M0 0 T10 0", "M0,0 Q0,0 10,0"},
        // Arcs: half circles both ways, compact flags, radii too small, degenerate arcs.
        PathCase{"M0 0 A10 10 0 0 1 20 0", "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        PathCase{"M0 0 A10 10 0 0 0 20 0", "M0,0 C0,5.523 4.477,10 10,10 C15.523,10 20,5.523 20,0"},
        PathCase{"M0 0 a10 10 0 0020 0", "M0,0 C0,5.523 4.477,10 10,10 C15.523,10 20,5.523 20,0"},
        PathCase{"M0 0 A1 1 0 0 1 20 0", "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        PathCase{"M0 0 A0 5 0 0 1 10 0", "M0,0 L10,0"},
        PathCase{"M0 0 A5 5 0 0 1 0 0", "M0,0"}));

TEST(SvgPath, LargeArcTakesTheLongWayInQuarterTurns) {
  // From the right of a circle round (0,0) to its bottom the long way: three quarters.
  PathData path = parseSvgPath("M10 0 A10 10 0 1 0 0 10");
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(describe({path[1]}), "C10,-5.523 5.523,-10 0,-10");  // first quarter goes up (counter-clockwise on screen)
  EXPECT_EQ(describe({path[3]}), "C-10,5.523 -5.523,10 0,10");
  EXPECT_DOUBLE_EQ(path[3].v[4], 0);
  EXPECT_DOUBLE_EQ(path[3].v[5], 10);  // ends exactly on the endpoint
}

TEST(SvgPath, RotatedArcEndsOnItsEndpoint) {
  PathData path = parseSvgPath("M0 0 a20 10 30 0 1 25 15");
  ASSERT_GE(path.size(), 2u);
  EXPECT_DOUBLE_EQ(path.back().v[4], 25);
  EXPECT_DOUBLE_EQ(path.back().v[5], 15);
}

struct BadPath {
  const char* data;
  size_t offset;
  const char* message;
};

void PrintTo(const BadPath& c, std::ostream* os) { *os << '"' << c.data << '"'; }

class SvgPathRejects : public testing::TestWithParam<BadPath> {};

TEST_P(SvgPathRejects, WithOffsetAndReason) {
  try {
    parseSvgPath(GetParam().data);
    FAIL() << "parsed: " << GetParam().data;
  } catch (const SvgPathError& e) {
    EXPECT_EQ(e.what(), std::string(GetParam().message)) << "path data: " << GetParam().data;
    EXPECT_EQ(e.offset(), GetParam().offset) << "path data: " << GetParam().data;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SvgPathRejects,
    testing::Values(BadPath{"", 0, "offset 0: path data is empty"},
                    BadPath{"   ", 3, "offset 3: path data is empty"},
                    BadPath{"L0 0", 0, "offset 0: path data must start with M or m"},
                    BadPath{"M0 0 X5", 5, "offset 5: unknown command 'X'"},
                    BadPath{"M0 0 e", 5, "offset 5: unknown command 'e'"},
                    BadPath{"M0 0 L5", 7, "offset 7: L needs 2 numbers, found 1"},
                    BadPath{"M0 0 C1 2 3 4", 13, "offset 13: C needs 6 numbers, found 4"},
                    BadPath{"M0 0 L1e 5", 7, "offset 7: L needs 2 numbers, found 1"},
                    BadPath{"M0 0 L- 5", 6, "offset 6: expected a number"},
                    BadPath{"M0 0 L1,,2", 8, "offset 8: expected a number after ','"},
                    BadPath{"M0 0 L1 2,", 10, "offset 10: expected a number after ','"},
                    BadPath{"M0 0 A5 5 0 2 1 10 10", 12, "offset 12: arc flag must be 0 or 1"},
                    BadPath{"M0 0 Z 5", 7, "offset 7: Z takes no numbers"},
                    BadPath{"M1e999 0", 1, "offset 1: number out of range"}));

}  // namespace
}  // namespace rt
