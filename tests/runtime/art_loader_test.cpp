// The art loader, fed small inline art folders. The table of broken libraries
// is the list of what the loader rejects and the message each problem gets;
// the tests after it check what a good library loads into.
#include "runtime/art_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <nlohmann/json.hpp>

namespace rt {
namespace {

using Files = std::map<std::string, std::string>;  // art folder: path -> content

// The map is copied into the lambda, so the reader stays valid after the caller's map is gone. A
// path that is not in the map gives nullopt, while an empty entry gives an empty vector; the
// loader reports these two differently.
ArtReader memoryReader(const Files& files) {
  return [files](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return std::vector<uint8_t>(it->second.begin(), it->second.end());
  };
}

// Pictures in these tests are the text "PNG <width>x<height>".
std::optional<BitmapData> fakeDecode(const std::vector<uint8_t>& bytes) {
  int w = 0, h = 0;
  std::string text(bytes.begin(), bytes.end());
  // Both numbers must be read. Any other text gives nullopt, which is how the case that names
  // a.json as a picture gets its "does not decode" error.
  if (std::sscanf(text.c_str(), "PNG %dx%d", &w, &h) != 2) return std::nullopt;
  return BitmapData(w, h);
}

std::unique_ptr<ArtLibrary> load(const Files& files) { return loadArt(memoryReader(files), fakeDecode); }

// A library that loads although it should not gives a fixed text, so the comparison fails with a
// readable message. Only ArtError is caught; another kind of exception reaches the test framework
// and fails the test there.
std::string errorOf(const Files& files) {
  try {
    load(files);
    return "(loaded without error)";
  } catch (const ArtError& e) {
    return e.what();
  }
}

// The manifest names a.json, logo.png and click.ogg, so a set of files that uses it has to supply
// all three or the load stops at the missing one.
const char* kManifest = R"({"format": 1, "root": "Root", "symbols": ["a.json"],
                            "pictures": {"logo": "logo.png"}, "sounds": {"click": "click.ogg"}})";

// A library with the symbol file `a.json` and a picture "logo" of 3x2.
Files withSymbols(const std::string& symbols) {
  return {{"library.json", kManifest}, {"a.json", symbols}, {"logo.png", "PNG 3x2"}, {"click.ogg", "OggS"}};
}

// Only the manifest is replaced. The symbol file, the picture and the sound stay good, so the
// error that comes back is about the manifest.
Files withManifest(const std::string& manifest) {
  Files files = withSymbols(R"({"symbols": [{"name": "Root"}]})");
  files["library.json"] = manifest;
  return files;
}

// The root symbol of 10 frames with one layer "bg" that holds `placements`.
Files withPlacements(const std::string& placements) {
  // Two things here matter to the tables below: the 10 frames are the limit that spans and keys
  // are checked against, and the empty symbol "Button" is there to be placed. The text is pasted
  // between the brackets of the list, so it may hold several placements separated by commas.
  return withSymbols(R"({"symbols": [{"name": "Root", "frames": 10, "layers": [{"name": "bg", "placements": [)" +
                     placements + R"(]}]}, {"name": "Button"}]})");
}

// Contains is for messages quoted only in part, such as a JSON parse error, where the expected
// text stops after the line number.
enum class Match { Exact, Contains };

// One row of a table. The match comes last and has a default, so a row that compares the whole
// message can leave it out.
struct Broken {
  const char* title;
  Files files;
  std::string message;
  Match match = Match::Exact;
};

// GoogleTest finds this function through the namespace of Broken and uses it to show the
// parameter. Without it a failing case would be printed as raw bytes instead of its title.
void PrintTo(const Broken& c, std::ostream* os) { *os << c.title; }

// The fixture has no state of its own. It gives the groups below one test body, and each group
// adds its rows under its own prefix.
class BrokenLibrary : public testing::TestWithParam<Broken> {};

// Exact comparison is the default because the message must say both what is wrong and where: the
// file, then the symbol, layer and placement or the manifest key, then the problem.
TEST_P(BrokenLibrary, IsRejectedWithItsPlace) {
  const Broken& c = GetParam();
  std::string got = errorOf(c.files);
  if (c.match == Match::Exact) {
    EXPECT_EQ(got, c.message) << c.title;
  } else {
    EXPECT_NE(got.find(c.message), std::string::npos) << c.title << "\n  got: " << got;
  }
}

// Positions in messages count from 1. A placement that has a name also shows it after its number,
// so the cases with a named placement write out the whole prefix instead of using this one.
const std::string P = "a.json: symbol Root, layer 1 \"bg\", placement 1";  // where withPlacements puts things

// Errors in the manifest give the way to the value with dots, as in "stage.fps". A misspelt key or
// symbol name gets a suggestion when a known one is close: "symbol" is one letter short of
// "symbols", "Rot" one short of "Root". File paths are checked for their form as well as for
// existence, so "../secret.json" is reported as leaving the folder and not as missing.
INSTANTIATE_TEST_SUITE_P(
    Manifest, BrokenLibrary,
    testing::Values(
        Broken{"no manifest", {}, "library.json: file not found"},
        Broken{"manifest not JSON", withManifest("{\"format\": 1,"),
               "library.json: not valid JSON: parse error at line 1", Match::Contains},
        Broken{"manifest not an object", withManifest("[]"), "library.json: expected an object, got an array"},
        Broken{"typo in a manifest key", withManifest(R"({"format": 1, "root": "Root", "symbol": ["a.json"]})"),
               "library.json: unknown key \"symbol\" (did you mean \"symbols\"?)"},
        Broken{"no format", withManifest(R"({"root": "Root", "symbols": ["a.json"]})"),
               "library.json: missing \"format\""},
        Broken{"newer format", withManifest(R"({"format": 2, "root": "Root", "symbols": ["a.json"]})"),
               "library.json: format: format 2 is not supported (this build reads format 1)"},
        Broken{"format as text", withManifest(R"({"format": "1", "root": "Root", "symbols": ["a.json"]})"),
               "library.json: format: expected a whole number, got \"1\""},
        Broken{"no symbol files", withManifest(R"({"format": 1, "root": "Root"})"),
               "library.json: missing \"symbols\""},
        Broken{"fps not 24 or 30",
               withManifest(R"({"format": 1, "stage": {"fps": 25}, "root": "Root", "symbols": ["a.json"]})"),
               "library.json: stage.fps: must be 24 or 30, got 25"},
        Broken{"stage width 0",
               withManifest(R"({"format": 1, "stage": {"width": 0}, "root": "Root", "symbols": ["a.json"]})"),
               "library.json: stage.width: must be from 1 to 10000, got 0"},
        Broken{"bad background colour",
               withManifest(R"({"format": 1, "stage": {"background": "#12"}, "root": "Root", "symbols": ["a.json"]})"),
               "library.json: stage.background: bad colour \"#12\" (use #rgb, #rgba, #rrggbb or #rrggbbaa)"},
        Broken{"unknown stage key",
               withManifest(R"({"format": 1, "stage": {"heigth": 480}, "root": "Root", "symbols": ["a.json"]})"),
               "library.json: stage: unknown key \"heigth\" (did you mean \"height\"?)"},
        Broken{"root symbol missing", withManifest(R"({"format": 1, "root": "Rot", "symbols": ["a.json"]})"),
               "library.json: root: unknown symbol \"Rot\" (did you mean \"Root\"?)"},
        Broken{"symbol file missing", withManifest(R"({"format": 1, "root": "Root", "symbols": ["a.json", "b.json"]})"),
               "library.json: symbols: file \"b.json\" not found"},
        Broken{"symbol file listed twice",
               withManifest(R"({"format": 1, "root": "Root", "symbols": ["a.json", "a.json"]})"),
               "library.json: symbols: \"a.json\" is listed twice"},
        Broken{"path leaving the art folder",
               withManifest(R"({"format": 1, "root": "Root", "symbols": ["../secret.json"]})"),
               "library.json: symbols: path \"../secret.json\" leaves the art folder"},
        Broken{"absolute path", withManifest(R"({"format": 1, "root": "Root", "symbols": ["/etc/a.json"]})"),
               "library.json: symbols: path \"/etc/a.json\" is absolute (paths are relative to the art folder)"},
        Broken{"backslash in a path",
               withManifest(
                   R"({"format": 1, "root": "Root", "symbols": ["a.json"], "sounds": {"click": "s\\click.ogg"}})"),
               "library.json: sounds.click: path \"s\\click.ogg\" uses \\ (write / between folders)"},
        Broken{
            "picture file missing",
            withManifest(R"({"format": 1, "root": "Root", "symbols": ["a.json"], "pictures": {"logo": "nope.png"}})"),
            "library.json: pictures.logo: file \"nope.png\" not found"},
        Broken{"picture that does not decode",
               withManifest(R"({"format": 1, "root": "Root", "symbols": ["a.json"], "pictures": {"logo": "a.json"}})"),
               "library.json: pictures.logo: file \"a.json\" does not decode as a picture"},
        Broken{"picture named twice", withManifest(R"({"format": 1, "root": "Root", "symbols": ["a.json"],
                                "pictures": {"logo": "logo.png", "logo": "logo.png"}})"),
               "library.json: pictures: key \"logo\" is given twice"},
        Broken{"picture name with a space",
               withManifest(
                   R"({"format": 1, "root": "Root", "symbols": ["a.json"], "pictures": {"my logo": "logo.png"}})"),
               "library.json: pictures.my logo: name \"my logo\" must not contain spaces or control characters"},
        Broken{"picture path not a string",
               withManifest(R"({"format": 1, "root": "Root", "symbols": ["a.json"], "pictures": {"logo": 3}})"),
               "library.json: pictures.logo: expected a string, got 3"},
        Broken{"empty sound file",
               [] {
                 // This row changes a file other than the manifest, so it is built in a lambda
                 // that is called on the spot. The entry stays in the map with no bytes, which
                 // makes the file present but empty, and the message has to say so instead of "not
                 // found".
                 Files f = withSymbols(R"({"symbols": [{"name": "Root"}]})");
                 f["click.ogg"] = "";
                 return f;
               }(),
               "library.json: sounds.click: file \"click.ogg\" is empty"}));

// A symbol is named by its number until its name is known: a missing name gives "symbol number 1",
// a later problem gives "symbol Root". Numbers are checked in steps. 1e400 does not fit a double
// and fails while the JSON is read; 1e9 is accepted as a whole number and then fails the range,
// printed as 1000000000; 2.5 fails because it is not whole.
INSTANTIATE_TEST_SUITE_P(
    Symbols, BrokenLibrary,
    testing::Values(
        Broken{"symbol file not JSON", withSymbols("{\"symbols\": [}"), "a.json: not valid JSON: parse error at line 1",
               Match::Contains},
        Broken{"number beyond what JSON reads", withSymbols(R"({"symbols": [{"name": "Root", "frames": 1e400}]})"),
               "a.json: not valid JSON: number overflow", Match::Contains},
        Broken{"symbol file of an unknown shape", withSymbols(R"({"symbol": []})"),
               "a.json: unknown key \"symbol\" (did you mean \"symbols\"?)"},
        Broken{"symbol without a name", withSymbols(R"({"symbols": [{"frames": 2}]})"),
               "a.json: symbol number 1: missing \"name\""},
        Broken{"empty symbol name", withSymbols(R"({"symbols": [{"name": ""}]})"),
               "a.json: symbol number 1, name: must not be empty"},
        Broken{"typo in a symbol key", withSymbols(R"({"symbols": [{"name": "Root", "frame": 2}]})"),
               "a.json: symbol Root: unknown key \"frame\" (did you mean \"frames\"?)"},
        Broken{"no frames", withSymbols(R"({"symbols": [{"name": "Root", "frames": 0}]})"),
               "a.json: symbol Root, frames: must be from 1 to 100000, got 0"},
        Broken{"oversized frame count", withSymbols(R"({"symbols": [{"name": "Root", "frames": 1e9}]})"),
               "a.json: symbol Root, frames: must be from 1 to 100000, got 1000000000"},
        Broken{"fractional frame count", withSymbols(R"({"symbols": [{"name": "Root", "frames": 2.5}]})"),
               "a.json: symbol Root, frames: expected a whole number, got 2.5"},
        Broken{"label outside the frames",
               withSymbols(R"({"symbols": [{"name": "Root", "frames": 10, "labels": {"end": 12}}]})"),
               "a.json: symbol Root, labels.end: frame 12 is outside the symbol's 10 frames"},
        Broken{"label twice",
               withSymbols(R"({"symbols": [{"name": "Root", "frames": 3, "labels": {"go": 1, "go": 2}}]})"),
               "a.json: symbol Root, labels: key \"go\" is given twice"},
        Broken{"two labels on one frame",
               withSymbols(R"({"symbols": [{"name": "Root", "frames": 3, "labels": {"a": 2, "b": 2}}]})"),
               "a.json: symbol Root, labels.b: labels a and b are both on frame 2"},
        Broken{"two symbols of one name in a file", withSymbols(R"({"symbols": [{"name": "Root"}, {"name": "Root"}]})"),
               "a.json: symbol Root: another symbol Root comes earlier in this file"},
        Broken{"two symbols of one name in two files",
               [] {
                 // Both files define Root. Files load in the order of the manifest's list, so the
                 // one in b.json is the duplicate, and the message points back to a.json.
                 Files f = withSymbols(R"({"symbols": [{"name": "Root"}]})");
                 f["library.json"] = R"({"format": 1, "root": "Root", "symbols": ["a.json", "b.json"]})";
                 f["b.json"] = R"({"symbols": [{"name": "Root"}]})";
                 return f;
               }(),
               "b.json: symbol Root: another symbol Root is in a.json"},
        Broken{"layers not a list", withSymbols(R"({"symbols": [{"name": "Root", "layers": {}}]})"),
               "a.json: symbol Root, layers: expected an array, got an object"},
        Broken{"typo in a layer key",
               withSymbols(R"({"symbols": [{"name": "Root", "layers": [{"name": "bg", "placement": []}]}]})"),
               "a.json: symbol Root, layer 1 \"bg\": unknown key \"placement\" (did you mean \"placements\"?)"}));

// A placement without "frames" covers 1 to 10 here, which is why a key on frame 1 is refused: the
// placement's own values already stand for the first frame. Spans include both ends, so 1..4 and
// 4..6 share frame 4 and cannot both use the name "w2". The offset in bad path data counts from 0:
// in "M0 0 X5" the X is at 5. Each placement must have exactly one thing to show, and a style key
// that has no meaning for that thing is an error, not ignored.
INSTANTIATE_TEST_SUITE_P(
    Placements, BrokenLibrary,
    testing::Values(
        Broken{"span past the last frame", withPlacements(R"({"symbol": "Button", "frames": [3, 12]})"),
               P + ", frames: frame span 3..12 exceeds the symbol's 10 frames"},
        Broken{"backwards span", withPlacements(R"({"symbol": "Button", "frames": [5, 3]})"),
               P + ", frames: frame span 5..3 ends before it starts"},
        Broken{"span from frame 0", withPlacements(R"({"symbol": "Button", "frames": [0, 3]})"),
               P + ", frames.first: must be from 1 to 100000, got 0"},
        Broken{"span as text", withPlacements(R"({"symbol": "Button", "frames": "1-3"})"),
               P + ", frames: expected a frame number or [first, last], got \"1-3\""},
        Broken{"nothing to show", withPlacements(R"({"x": 5})"),
               P + ": says nothing to show (give one of symbol, rect, roundRect, ellipse, path, line, text, field, "
                   "picture, emoji)"},
        Broken{"two things to show", withPlacements(R"({"rect": [0, 0, 1, 1], "text": "Hi", "fill": "#fff"})"),
               P + ": has both rect and text; a placement shows one thing"},
        Broken{"typo in a placement key", withPlacements(R"({"rect": [0, 0, 1, 1], "fil": "#fff"})"),
               P + ": unknown key \"fil\" (did you mean \"fill\"?)"},
        Broken{"key given twice", withPlacements(R"({"rect": [0, 0, 1, 1], "fill": "#fff", "x": 1, "x": 2})"),
               P + ": key \"x\" is given twice"},
        Broken{"style that does not apply", withPlacements(R"({"text": "Hi", "box": [0, 0, 50, 20], "fill": "#fff"})"),
               P + ", fill: does not apply to a text placement"},
        Broken{"params on a primitive", withPlacements(R"({"rect": [0, 0, 1, 1], "fill": "#fff", "params": {}})"),
               P + ", params: does not apply to a rect placement"},
        Broken{"mouseChildren on a primitive",
               withPlacements(R"({"rect": [0, 0, 1, 1], "fill": "#fff", "mouseChildren": false})"),
               P + ", mouseChildren: does not apply to a rect placement"},
        Broken{"rect of three numbers", withPlacements(R"({"rect": [0, 0, 1], "fill": "#fff"})"),
               P + ", rect: expected [x, y, width, height], got 3 numbers"},
        Broken{"rect as text", withPlacements(R"({"rect": "0 0 1 1", "fill": "#fff"})"),
               P + ", rect: expected [x, y, width, height], got \"0 0 1 1\""},
        Broken{"negative width", withPlacements(R"({"rect": [0, 0, -5, 1], "fill": "#fff"})"),
               P + ", rect.width: must be from 0 to 1000000, got -5"},
        Broken{"round rect without radius", withPlacements(R"({"roundRect": [0, 0, 5, 5], "fill": "#fff"})"),
               P + ", roundRect: expected [x, y, width, height, radius], got 4 numbers"},
        Broken{"colour by name", withPlacements(R"({"rect": [0, 0, 1, 1], "fill": "red"})"),
               P + ", fill: bad colour \"red\" (use #rgb, #rgba, #rrggbb or #rrggbbaa)"},
        Broken{"colour with a bad digit", withPlacements(R"({"rect": [0, 0, 1, 1], "fill": "#12345g"})"),
               P + ", fill: bad colour \"#12345g\" (use #rgb, #rgba, #rrggbb or #rrggbbaa)"},
        Broken{"stroke without colour", withPlacements(R"({"rect": [0, 0, 1, 1], "stroke": {"width": 2}})"),
               P + ", stroke: missing \"color\""},
        Broken{"stroke colour given twice",
               withPlacements(R"({"rect": [0, 0, 1, 1], "stroke": {"color": "#000", "color": "#fff"}})"),
               P + ", stroke: key \"color\" is given twice"},
        Broken{"stroke of width 0",
               withPlacements(R"({"rect": [0, 0, 1, 1], "stroke": {"color": "#000", "width": 0}})"),
               P + ", stroke.width: must be more than 0 and at most 1000, got 0"},
        Broken{"shape that draws nothing", withPlacements(R"({"ellipse": [0, 0, 1, 1]})"),
               P + ": missing \"fill\" or \"stroke\" (without either it draws nothing)"},
        Broken{"line without stroke", withPlacements(R"({"line": [0, 0, 10, 10]})"),
               P + ": missing \"stroke\" (a line is only a stroke)"},
        Broken{"bad path data", withPlacements(R"({"path": "M0 0 X5", "fill": "#000"})"),
               P + ", path: bad path data at offset 5: unknown command 'X'"},
        Broken{"evenOdd on a rect", withPlacements(R"({"rect": [0, 0, 1, 1], "fill": "#000", "evenOdd": true})"),
               P + ", evenOdd: does not apply to a rect placement"},
        Broken{"text without box", withPlacements(R"({"text": "Hello"})"),
               P + ": missing \"box\" (the rectangle the text sits in)"},
        Broken{"empty text", withPlacements(R"({"text": "", "box": [0, 0, 10, 10]})"), P + ", text: must not be empty"},
        Broken{"field without name", withPlacements(R"({"field": "00:00", "box": [0, 0, 50, 20]})"),
               P + ": missing \"name\" (the code finds a field by its name)"},
        Broken{"bad alignment", withPlacements(R"({"text": "Hi", "box": [0, 0, 50, 20], "align": "middle"})"),
               P + ", align: expected \"left\", \"center\" or \"right\", got \"middle\""},
        Broken{"font size 0", withPlacements(R"({"text": "Hi", "box": [0, 0, 50, 20], "font": {"size": 0}})"),
               P + ", font.size: must be more than 0 and at most 1000, got 0"},
        Broken{"unknown font key", withPlacements(R"({"text": "Hi", "box": [0, 0, 50, 20], "font": {"weight": 700}})"),
               P + ", font: unknown key \"weight\""},
        Broken{"unknown picture", withPlacements(R"({"picture": "logoo"})"),
               P + ", picture: unknown picture \"logoo\" (did you mean \"logo\"?)"},
        Broken{"emoji without box", withPlacements(R"({"emoji": "🔑"})"),
               P + ": missing \"box\" (the rectangle the emoji sits in)"},
        Broken{"unknown child symbol", withPlacements(R"({"symbol": "Buton"})"),
               P + ", symbol: unknown symbol \"Buton\" (did you mean \"Button\"?)"},
        Broken{
            "instance name with a space", withPlacements(R"({"symbol": "Button", "name": "w 2"})"),
            "a.json: symbol Root, layer 1 \"bg\", placement 1 \"w 2\", name: name \"w 2\" must not contain spaces or "
            "control characters"},
        Broken{"one name twice on a frame", withPlacements(R"({"symbol": "Button", "name": "w2", "frames": [1, 4]},
                                 {"symbol": "Button", "name": "w2", "frames": [4, 6]})"),
               "a.json: symbol Root, layer 1 \"bg\", placement 2 \"w2\": the name is already taken by layer 1 \"bg\", "
               "placement 1 on frames 1..4"},
        Broken{"alpha above 1", withPlacements(R"({"symbol": "Button", "alpha": 2})"),
               P + ", alpha: must be from 0 to 1, got 2"},
        Broken{"oversized coordinate", withPlacements(R"({"symbol": "Button", "x": 1e7})"),
               P + ", x: must be from -1000000 to 1000000, got 10000000"},
        Broken{"visible as text", withPlacements(R"({"symbol": "Button", "visible": "no"})"),
               P + ", visible: expected true or false, got \"no\""},
        Broken{"params not an object", withPlacements(R"({"symbol": "Button", "params": [1, 2]})"),
               P + ", params: expected an object, got an array"},
        Broken{"params with a key twice",
               withPlacements(R"({"symbol": "Button", "params": {"snow": {"wind": 1, "wind": 2}}})"),
               P + ", params.snow: key \"wind\" is given twice"},
        Broken{"key on the first frame", withPlacements(R"({"symbol": "Button", "keys": [{"frame": 1, "x": 5}]})"),
               P + ", key 1, frame: frame 1 is not after the span's first frame 1"},
        Broken{"keys out of order",
               withPlacements(R"({"symbol": "Button", "keys": [{"frame": 5, "x": 5}, {"frame": 4, "x": 0}]})"),
               P + ", key 2, frame: frame 4 is not after the previous key's frame 5"},
        Broken{"key past the span", withPlacements(R"({"symbol": "Button", "frames": [1, 8], "keys": [{"frame": 9}]})"),
               P + ", key 1, frame: frame 9 is outside the frame span 1..8"},
        Broken{"key without frame", withPlacements(R"({"symbol": "Button", "keys": [{"x": 9}]})"),
               P + ", key 1: missing \"frame\""},
        Broken{"typo in a key", withPlacements(R"({"symbol": "Button", "keys": [{"frame": 3, "alpa": 0}]})"),
               P + ", key 1: unknown key \"alpa\" (did you mean \"alpha\"?)"}));

// The error is placed at the placement that closes the loop, and the chain starts at the symbol
// that repeats, not at the root. In the second case Root leads to A and A to B, and placement 2 of
// B returns to A, so the message shows A > B > A.
INSTANTIATE_TEST_SUITE_P(
    Cycles, BrokenLibrary,
    testing::Values(
        Broken{"symbol placing itself",
               withSymbols(R"({"symbols": [{"name": "Root", "layers": [{"placements": [{"symbol": "Root"}]}]}]})"),
               "a.json: symbol Root, layer 1, placement 1, symbol: Root contains itself: Root > Root"},
        Broken{"symbol placing itself through another", withSymbols(R"({"symbols": [
                   {"name": "Root", "layers": [{"placements": [{"symbol": "A"}]}]},
                   {"name": "A", "layers": [{"placements": [{"symbol": "B"}]}]},
                   {"name": "B", "layers": [{"placements": [{"rect": [0, 0, 1, 1], "fill": "#000"}, {"symbol": "A"}]}]}]})"),
               "a.json: symbol B, layer 1, placement 2, symbol: A contains itself: A > B > A"}));

// ---- Hostile libraries: deep, wide or far-reaching art --------------------------

std::string repeated(const std::string& part, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += part;
  return s;
}

// Root > S1 > S2 > ... > Sn, each placing the next.
Files symbolChain(int n) {
  // The loop writes S1 to S(n-1), each placing the one after it, and Sn is added last without
  // layers so that the chain ends. Root places S1 in any case, so n must be at least 1. For n = 2
  // the result is Root > S1 > S2, which is n + 1 levels.
  std::string s = R"({"symbols": [{"name": "Root", "layers": [{"placements": [{"symbol": "S1"}]}]})";
  for (int i = 1; i < n; ++i)
    s += R"(, {"name": "S)" + std::to_string(i) + R"(", "layers": [{"placements": [{"symbol": "S)" +
         std::to_string(i + 1) + R"("}]}]})";
  s += R"(, {"name": "S)" + std::to_string(n) + R"("}]})";
  return withSymbols(s);
}

// Root places L1 ten times, L1 places L2 ten times ... down to `levels`.
Files fanOut(int levels) {
  // The text stays small while the number of objects multiplies by ten per level. Level i holds
  // 10^i objects, so fanOut(5) makes 1 + 10 + 100 + 1000 + 10000 + 100000 = 111,111 and fanOut(7)
  // makes 11,111,111, from only 6 and 8 symbols.
  std::string s = R"({"symbols": [)";
  for (int i = 0; i < levels; ++i) {
    std::string name = i == 0 ? "Root" : "L" + std::to_string(i);
    std::string child = R"({"symbol": "L)" + std::to_string(i + 1) + R"("})";
    // One child plus nine repeats makes ten. Every entry may end in a comma because the last
    // level's symbol, added after the loop, follows it.
    s += R"({"name": ")" + name + R"(", "layers": [{"placements": [)" + child + repeated(", " + child, 9) + "]}]}, ";
  }
  s += R"({"name": "L)" + std::to_string(levels) + R"("}]})";
  return withSymbols(s);
}

// The limits have to stop these before the work or the recursion grows with the input. Params 40
// deep are within the JSON limit of 256 and fail at their own limit of 32, while 20,000 deep fails
// already during parsing. In the chain Root is level 1 and S63 level 64, so placing S64 is one too
// many. The path's lower-case command adds up: segment 2 reaches 900000 and segment 3 reaches
// 1800000, though each step alone is in range. The repeated "stage" is refused even though its
// second value would replace the first.
INSTANTIATE_TEST_SUITE_P(
    Hostile, BrokenLibrary,
    testing::Values(
        Broken{"params nested 40 deep",
               withPlacements(R"({"symbol": "Button", "params": )" + repeated(R"({"a": )", 40) + "1" +
                              repeated("}", 40) + "}"),
               P + ", params" + repeated(".a", 32) + ": nested more than 32 deep"},
        Broken{"params nested 20,000 deep",
               withPlacements(R"({"symbol": "Button", "params": )" + repeated(R"({"a": )", 20000) + "1" +
                              repeated("}", 20000) + "}"),
               "a.json: not valid JSON: values nested more than 256 deep"},
        Broken{"arrays nested 20,000 deep", withSymbols(R"({"symbols": )" + repeated("[", 20000) + repeated("]", 20000) + "}"),
               "a.json: not valid JSON: values nested more than 256 deep"},
        Broken{"a chain of 16,000 symbols", symbolChain(16000),
               "a.json: symbol S63, layer 1, placement 1, symbol: symbols nest more than 64 deep here, from Root down to S64"},
        Broken{"ten children a level over seven levels", fanOut(7), "would make more than 500000 objects",
               Match::Contains},
        Broken{"a path that adds up past the coordinates",
               withPlacements(R"({"path": "M0 0 l9e5 0 9e5 0", "fill": "#000"})"),
               P + ", path: segment 3 reaches 1800000, outside -1000000..1000000"},
        Broken{"a key twice inside a value that a repeated key replaces",
               withManifest(R"({"format": 1, "stage": {"fps": 24, "fps": 30}, "root": "Root", "symbols": ["a.json"],
                               "stage": "gone"})"),
               "library.json: key \"stage\" is given twice"},
        Broken{"a path towards infinity", withPlacements(R"({"path": "M0 0 L1e308 0 Z", "fill": "#000"})"),
               P + ", path: segment 2 reaches 1e+308, outside -1000000..1000000"}));

// These sit just inside the limits that the table above goes past. 64 levels is the deepest chain
// accepted, and one more level of fan-out would make 1,111,111 objects, over the 500000 allowed.
TEST(ArtLoader, DeepAndWideArtWithinTheLimitsLoads) {
  EXPECT_NO_THROW(load(symbolChain(63)));  // Root and 63 more: 64 deep
  EXPECT_NO_THROW(load(fanOut(5)));        // 111,111 objects
}

// ---- What a good library loads into -----------------------------------------

TEST(ArtLoader, ReadsTheBandsAroundTheStage) {
  // The bands get a colour other than the background's, so the test would fail if the loader took
  // the background for both. What happens without "bands" is checked in the next test.
  Files files = withSymbols(R"({"symbols": [{"name": "Root"}]})");
  files["library.json"] = R"({"format": 1, "stage": {"background": "#000", "bands": "#2b2117"}, "root": "Root",
                              "symbols": ["a.json"]})";
  EXPECT_EQ(load(files)->stage.bands, Color::fromRgb(0x2b2117));
}

TEST(ArtLoader, ReadsStageRootPicturesAndSounds) {
  Files files = withSymbols(R"({"symbols": [{"name": "Root"}]})");
  files["library.json"] = R"({"format": 1, "stage": {"width": 640, "height": 360, "fps": 30, "background": "#102030"},
                              "root": "Root", "symbols": ["a.json"],
                              "pictures": {"logo": "logo.png", "Logo": "big.png"}, "sounds": {"click": "click.ogg"}})";
  // The manifest gives "Logo" a file of its own with another size, so the two names can be told
  // apart by what they hold: 3 wide for "logo", 30 high for "Logo".
  files["big.png"] = "PNG 40x30";
  auto lib = load(files);
  EXPECT_EQ(lib->stage.width, 640);
  EXPECT_EQ(lib->stage.height, 360);
  EXPECT_EQ(lib->stage.fps, 30);
  EXPECT_EQ(lib->stage.background, Color::fromRgb(0x102030));
  EXPECT_EQ(lib->stage.bands, lib->stage.background) << "no bands given: the background's colour";
  EXPECT_EQ(lib->root, "Root");
  ASSERT_NE(lib->symbol("Root"), nullptr);
  // Symbol names are case-sensitive too, and an unknown name gives a null pointer instead of an
  // exception, so callers have to check it.
  EXPECT_EQ(lib->symbol("root"), nullptr);
  ASSERT_EQ(lib->pictures.size(), 2u);  // names are case-sensitive
  EXPECT_EQ(lib->pictures.at("logo")->width(), 3);
  EXPECT_EQ(lib->pictures.at("Logo")->height(), 30);
  EXPECT_EQ(lib->sounds.at("click"), (std::vector<uint8_t>{'O', 'g', 'g', 'S'}));
}

// The default manifest has no "stage" and the symbol gives no "frames", so each value checked here
// comes from the loader's defaults.
TEST(ArtLoader, StageDefaultsTo800By480At24) {
  auto lib = load(withSymbols(R"({"symbols": [{"name": "Root"}]})"));
  EXPECT_EQ(lib->stage.width, 800);
  EXPECT_EQ(lib->stage.height, 480);
  EXPECT_EQ(lib->stage.fps, 24);
  EXPECT_EQ(lib->symbol("Root")->frames, 1);
}

TEST(ArtLoader, ReadsLabels) {
  auto lib =
      load(withSymbols(R"({"symbols": [{"name": "Root", "frames": 10, "labels": {"playpage": 2, "main": 4}}]})"));
  const Symbol& s = *lib->symbol("Root");
  EXPECT_EQ(s.frames, 10);
  EXPECT_EQ(s.frameOf("playpage"), 2);
  EXPECT_EQ(s.frameOf("main"), 4);
  EXPECT_EQ(s.frameOf("Main"), std::nullopt);
  // A label holds from its own frame until the next one: "playpage" starts at 2 and "main" at 4,
  // so frame 3 still belongs to "playpage". Frame 1 comes before both and gives an empty string.
  // Looking up a frame by an unknown label gives nullopt instead.
  EXPECT_EQ(s.labelAt(3), "playpage");
  EXPECT_EQ(s.labelAt(1), "");
}

TEST(ArtLoader, SpansDefaultToTheWholeSymbol) {
  auto lib = load(withPlacements(R"({"symbol": "Button"}, {"symbol": "Button", "frames": 3},
                                    {"symbol": "Button", "frames": [4, 9]})"));
  // The three placements use the three ways to write a span: left out it covers all 10 frames, a
  // single number means that one frame, and a pair gives the first and last frame, both included.
  const auto& ps = lib->symbol("Root")->layers[0].placements;
  ASSERT_EQ(ps.size(), 3u);
  EXPECT_EQ(ps[0].firstFrame, 1);
  EXPECT_EQ(ps[0].lastFrame, 10);
  EXPECT_EQ(ps[1].firstFrame, 3);
  EXPECT_EQ(ps[1].lastFrame, 3);
  EXPECT_EQ(ps[2].firstFrame, 4);
  EXPECT_EQ(ps[2].lastFrame, 9);
  // A placement that shows a symbol has its name here and a null primitive, so code that draws has
  // to test the pointer before using it.
  EXPECT_EQ(ps[0].symbol, "Button");
  EXPECT_EQ(ps[0].primitive, nullptr);
}

TEST(ArtLoader, KeyframesCarryOverAndInterpolate) {
  auto lib = load(withPlacements(R"({"symbol": "Button", "name": "b", "frames": [2, 8], "x": 0, "y": 10, "alpha": 1,
                                     "keys": [{"frame": 4, "x": 100}, {"frame": 8, "alpha": 0, "rotation": 90}]})"));
  const Placement& p = lib->symbol("Root")->layers[0].placements[0];
  // Two keys are written but three are stored. The placement's own values become the first key, on
  // the span's first frame, which is 2 here and not 1.
  ASSERT_EQ(p.keys.size(), 3u);
  EXPECT_EQ(p.keys[0].frame, 2);
  EXPECT_EQ(p.keys[1].frame, 4);
  EXPECT_EQ(p.keys[2].frame, 8);
  EXPECT_EQ(p.keys[2].transform.x, 100);  // carried over from the key before
  EXPECT_EQ(p.keys[2].transform.y, 10);   // carried over from the placement
  EXPECT_TRUE(p.animated());
  // Frame 3 is halfway between the keys on 2 and 4, so x goes from 0 to 50. Frame 6 is halfway
  // between 4 and 8: x is 100 at both ends and stays there, alpha goes from 1 to 0.5 and rotation
  // from 0 to 45.
  EXPECT_DOUBLE_EQ(p.at(3).x, 50);
  EXPECT_DOUBLE_EQ(p.at(6).x, 100);
  EXPECT_DOUBLE_EQ(p.at(6).alpha, 0.5);
  EXPECT_DOUBLE_EQ(p.at(6).rotation, 45);
  EXPECT_DOUBLE_EQ(p.at(8).alpha, 0);
}

TEST(ArtLoader, ReadsTransformAndSwitches) {
  auto lib = load(withPlacements(R"({"symbol": "Button", "x": 5, "y": -6, "scaleX": 2, "scaleY": 0.5, "rotation": 30,
                                     "alpha": 0.25, "visible": false, "mouseEnabled": false, "mouseChildren": true,
                                     "buttonMode": true}, {"symbol": "Button"})"));
  const auto& ps = lib->symbol("Root")->layers[0].placements;
  // A placement without "keys" still has one key that holds its transform, so the values are read
  // from keys[0] whether it moves or not. The numbers are x, y, the two scales, rotation and
  // alpha.
  EXPECT_EQ(ps[0].keys[0].transform, (Transform{5, -6, 2, 0.5, 30, 0.25}));
  EXPECT_FALSE(ps[0].animated());
  EXPECT_FALSE(ps[0].visible);
  // These switches are optional values with three states. A given false must stay different from
  // not given, which is checked on the second placement below; "visible" is a plain bool that
  // starts out true.
  EXPECT_EQ(ps[0].mouseEnabled, false);
  EXPECT_EQ(ps[0].mouseChildren, true);
  EXPECT_EQ(ps[0].buttonMode, true);
  EXPECT_EQ(ps[1].keys[0].transform, Transform{});
  EXPECT_TRUE(ps[1].visible);
  EXPECT_EQ(ps[1].mouseEnabled, std::nullopt);  // unset: the class or the runtime decides
  EXPECT_EQ(ps[1].buttonMode, std::nullopt);
}

// The loader does not interpret params: numbers, negative fractions and nested lists come back
// under the keys they were written with. They belong to the placement, so the symbol "Button"
// itself stays empty.
TEST(ArtLoader, PassesParamsToTheBoundClass) {
  auto lib = load(
      withPlacements(R"({"symbol": "Button", "params": {"flakes": 40, "wind": -0.5, "slides": [{"url": "a.png"}]}})"));
  const Placement& p = lib->symbol("Root")->layers[0].placements[0];
  EXPECT_EQ(p.params()["flakes"], 40);
  EXPECT_EQ(p.params()["wind"], -0.5);
  EXPECT_EQ(p.params()["slides"][0]["url"], "a.png");
  EXPECT_TRUE(lib->symbol("Button")->layers.empty());
}

TEST(ArtLoader, ReadsShapes) {
  auto lib = load(withPlacements(R"(
      {"rect": [1, 2, 30, 40], "fill": "#ff000080"},
      {"roundRect": [0, 0, 20, 10, 4], "stroke": {"color": "#0f0", "width": 3}},
      {"ellipse": [5, 5, 10, 20], "fill": "#00f", "stroke": {"color": "#000"}},
      {"path": "M0 0 L10 0 l0 10 z", "fill": "#fff", "evenOdd": true},
      {"line": [0, 0, 10, 5], "stroke": {"color": "#123"}})"));
  const auto& ps = lib->symbol("Root")->layers[0].placements;
  ASSERT_EQ(ps.size(), 5u);
  const Primitive& rect = *ps[0].primitive;
  EXPECT_EQ(rect.kind, PrimitiveKind::Rect);
  EXPECT_EQ(rect.box.x, 1);
  EXPECT_EQ(rect.box.height, 40);
  // The last two of the eight digits are the alpha: 80 in hex is 128, so the fill is red at
  // 128/255, about half opaque.
  EXPECT_EQ(rect.fill, Color::fromRgb(0xff0000, 128 / 255.0));
  // A style that was not given stays unset and does not turn into a default colour, so a shape
  // with only a fill gets no outline, and the round rectangle below with only a stroke gets no
  // fill.
  EXPECT_FALSE(rect.stroke);

  const Primitive& round = *ps[1].primitive;
  EXPECT_EQ(round.kind, PrimitiveKind::RoundRect);
  EXPECT_EQ(round.radius, 4);
  ASSERT_TRUE(round.stroke);
  EXPECT_EQ(round.stroke->color, Color::fromRgb(0x00ff00));
  EXPECT_EQ(round.stroke->width, 3);
  EXPECT_FALSE(round.fill);

  const Primitive& ellipse = *ps[2].primitive;
  EXPECT_EQ(ellipse.kind, PrimitiveKind::Ellipse);
  EXPECT_EQ(ellipse.box.width, 10);
  EXPECT_EQ(ellipse.stroke->width, 1);  // the default width

  const Primitive& path = *ps[3].primitive;
  EXPECT_EQ(path.kind, PrimitiveKind::Path);
  EXPECT_TRUE(path.evenOdd);
  // Four commands come from "M0 0 L10 0 l0 10 z". The lower-case l is relative, but it is stored
  // as an absolute Line: from (10, 0) it goes 0 across and 10 down, so its end is (10, 10). Code
  // that draws the path needs no current point to read it.
  ASSERT_EQ(path.path.size(), 4u);
  EXPECT_EQ(path.path[2].op, PathCommand::Op::Line);
  EXPECT_EQ(path.path[2].v[0], 10);
  EXPECT_EQ(path.path[2].v[1], 10);
  EXPECT_EQ(path.path[3].op, PathCommand::Op::Close);

  const Primitive& line = *ps[4].primitive;
  EXPECT_EQ(line.kind, PrimitiveKind::Line);
  // A line has no kind of data of its own; it is turned into a path of Move and Line. Its last two
  // numbers are the end point (10, 5), not a width and height as in the four numbers of a rect.
  ASSERT_EQ(line.path.size(), 2u);
  EXPECT_EQ(line.path[0].op, PathCommand::Op::Move);
  EXPECT_EQ(line.path[1].op, PathCommand::Op::Line);
  EXPECT_EQ(line.path[1].v[0], 10);
  EXPECT_EQ(line.path[1].v[1], 5);
  // The short form doubles each digit, so #123 is the same colour as #112233.
  EXPECT_EQ(line.stroke->color, Color::fromRgb(0x112233));
}

TEST(ArtLoader, ReadsTextFieldsAndEmoji) {
  auto lib = load(withPlacements(R"(
      {"text": "Hello", "box": [0, 0, 100, 20]},
      {"field": "00:00", "name": "clock", "box": [10, 10, 80, 24], "font": {"family": "DejaVu Sans Mono", "size": 18, "bold": true},
       "color": "#fff", "align": "right", "multiline": true, "middle": true},
      {"emoji": "🔑", "box": [0, 0, 32, 32]},
      {"emoji": "🕯", "box": [0, 0, 32, 32], "font": {"size": 20}, "align": "left"})"));
  const auto& ps = lib->symbol("Root")->layers[0].placements;
  const Primitive& text = *ps[0].primitive;
  EXPECT_EQ(text.kind, PrimitiveKind::Text);
  EXPECT_EQ(text.text, "Hello");
  // The first placement gives only its text and box, so these checks fix the defaults: standard
  // font, black, left-aligned, one line and not centred vertically.
  EXPECT_EQ(text.style.font, Font{});    // DejaVu Sans 12
  EXPECT_EQ(text.style.color, Color{});  // black
  EXPECT_EQ(text.style.align, TextAlign::Left);
  EXPECT_FALSE(text.style.multiline);
  EXPECT_FALSE(text.style.middle);

  const Primitive& field = *ps[1].primitive;
  EXPECT_EQ(field.kind, PrimitiveKind::TextField);
  // The name is kept on the placement and not on the primitive, so that fields and child symbols
  // are found by name in the same way.
  EXPECT_EQ(ps[1].name, "clock");
  EXPECT_EQ(field.text, "00:00");
  EXPECT_EQ(field.box.width, 80);
  EXPECT_EQ(field.style.font, (Font{"DejaVu Sans Mono", 18, true, false}));
  EXPECT_EQ(field.style.color, Color::fromRgb(0xffffff));
  EXPECT_EQ(field.style.align, TextAlign::Right);
  EXPECT_TRUE(field.style.multiline);
  EXPECT_TRUE(field.style.middle);

  const Primitive& key = *ps[2].primitive;
  EXPECT_EQ(key.kind, PrimitiveKind::Emoji);
  EXPECT_EQ(key.text, "🔑");
  EXPECT_EQ(key.style.font, (Font{"emoji", 32, false, false}));  // fills its box
  // An emoji is centred unless told otherwise, while text starts at the left. The second emoji
  // gives its own size and alignment: both win over the defaults, but the family stays "emoji"
  // because only the size was given.
  EXPECT_EQ(key.style.align, TextAlign::Center);
  EXPECT_EQ(ps[3].primitive->style.font.size, 20);
  EXPECT_EQ(ps[3].primitive->style.font.family, "emoji");
  EXPECT_EQ(ps[3].primitive->style.align, TextAlign::Left);
}

// Without a box the picture gets its decoded size, and 3 by 2 comes from the text "PNG 3x2" in the
// helper's file. With a box the given numbers are kept, even though they do not match the
// picture's size.
TEST(ArtLoader, PictureBoxDefaultsToThePictureSize) {
  auto lib = load(withPlacements(R"({"picture": "logo"}, {"picture": "logo", "box": [5, 5, 30, 20]})"));
  const auto& ps = lib->symbol("Root")->layers[0].placements;
  EXPECT_EQ(ps[0].primitive->kind, PrimitiveKind::Picture);
  EXPECT_EQ(ps[0].primitive->picture, "logo");
  EXPECT_EQ(ps[0].primitive->box.width, 3);
  EXPECT_EQ(ps[0].primitive->box.height, 2);
  EXPECT_EQ(ps[1].primitive->box.x, 5);
  EXPECT_EQ(ps[1].primitive->box.width, 30);
}

// The four accepted lengths, with capital letters in one of them. In #abc8 the fourth digit is the
// alpha and is doubled like the others, giving 88 in hex, or 136/255. An alpha of 00 still counts
// as a fill that is present, only fully transparent.
TEST(ArtLoader, ColourForms) {
  auto lib = load(withPlacements(R"({"rect": [0, 0, 1, 1], "fill": "#abc"}, {"rect": [0, 0, 1, 1], "fill": "#abc8"},
                                    {"rect": [0, 0, 1, 1], "fill": "#A0B0C0"}, {"rect": [0, 0, 1, 1], "fill": "#a0b0c000"})"));
  const auto& ps = lib->symbol("Root")->layers[0].placements;
  EXPECT_EQ(ps[0].primitive->fill, Color::fromRgb(0xaabbcc));
  EXPECT_EQ(ps[1].primitive->fill, Color::fromRgb(0xaabbcc, 0x88 / 255.0));
  EXPECT_EQ(ps[2].primitive->fill, Color::fromRgb(0xa0b0c0));
  EXPECT_EQ(ps[3].primitive->fill, Color::fromRgb(0xa0b0c0, 0));
}

TEST(ArtLoader, FinishesSymbolsIntoGroupsAndItems) {
  // Static unnamed shapes of one span share a group; a named one, a child
  // symbol or a change of span starts a new item.
  auto lib = load(withSymbols(R"({"symbols": [{"name": "Root", "frames": 4, "layers": [
      {"name": "back", "placements": [
        {"rect": [0, 0, 10, 10], "fill": "#000"},
        {"ellipse": [0, 0, 5, 5], "fill": "#fff"},
        {"text": "Hi", "box": [0, 0, 20, 10]},
        {"rect": [0, 0, 10, 10], "fill": "#000", "frames": [1, 2]},
        {"rect": [0, 0, 10, 10], "fill": "#000", "name": "shade"},
        {"symbol": "Child", "name": "c"}]},
      {"name": "front", "placements": [{"line": [0, 0, 5, 5], "stroke": {"color": "#000"}}]}]},
      {"name": "Child"}]})"));
  const Symbol& s = *lib->symbol("Root");
  // Item 0 takes the rect, the ellipse and the text, all on frames 1 to 4. The rect on frames 1 to
  // 2 becomes item 1, "shade" item 2, the child item 3 and the line of the front layer item 4. The
  // order of the items follows the drawing order, back layer first.
  ASSERT_EQ(s.items.size(), 5u);
  ASSERT_NE(s.items[0].group, nullptr);
  EXPECT_EQ(s.items[0].group->parts.size(), 3u);
  EXPECT_EQ(s.items[0].lastFrame(), 4);
  ASSERT_NE(s.items[1].group, nullptr);
  EXPECT_EQ(s.items[1].lastFrame(), 2);
  ASSERT_NE(s.items[2].placement, nullptr);
  EXPECT_EQ(s.items[2].placement->name, "shade");
  EXPECT_EQ(s.items[3].placement->symbol, "Child");
  ASSERT_NE(s.items[4].group, nullptr);  // a new layer starts a new group
  // Items 0, 1 and 4 are the groups. The other two point to a placement, because something with a
  // name or a symbol of its own has to stay reachable by itself.
  EXPECT_EQ(s.groups.size(), 3u);
  EXPECT_TRUE(lib->symbol("Child")->items.empty());
}

TEST(ArtLoader, ChildSymbolsMayLiveInOtherFiles) {
  // Root places Door before the file that defines it has been read, and Door places Knob before
  // Knob is defined. References must therefore be resolved after the symbol files are in, not
  // while each one is read.
  Files files = withSymbols(R"({"symbols": [{"name": "Root", "layers": [{"placements": [{"symbol": "Door"}]}]}]})");
  files["library.json"] = R"({"format": 1, "root": "Root", "symbols": ["a.json", "rooms/b.json"]})";
  files["rooms/b.json"] =
      R"({"symbols": [{"name": "Door", "layers": [{"placements": [{"symbol": "Knob"}, {"symbol": "Knob"}]}]},
                                           {"name": "Knob"}]})";
  auto lib = load(files);
  EXPECT_EQ(lib->symbols.size(), 3u);
  EXPECT_EQ(lib->symbol("Door")->layers[0].placements[1].symbol, "Knob");
}

// The counterpart of the case that is refused for sharing frame 4: spans 1..3 and 4..10 have no
// frame in common, so at any moment the name means one object.
TEST(ArtLoader, SameNameOnSeparateFramesIsFine) {
  auto lib = load(withPlacements(R"({"symbol": "Button", "name": "w2", "frames": [1, 3]},
                                    {"symbol": "Button", "name": "w2", "frames": [4, 10]})"));
  EXPECT_EQ(lib->symbol("Root")->layers[0].placements.size(), 2u);
}

TEST(ArtLoader, OtherManifestNames) {
  Files files = withSymbols(R"({"symbols": [{"name": "Root"}]})");
  // Only the manifest moves into the folder "test"; a.json stays at the top. Its paths must
  // therefore be taken from the art folder and not from the folder the manifest is in.
  files["test/library.json"] = files["library.json"];
  files.erase("library.json");
  EXPECT_NE(loadArt(memoryReader(files), fakeDecode, "test/library.json"), nullptr);
  try {
    loadArt(memoryReader(files), fakeDecode, "../library.json");
    // Reached only when loadArt did not throw. The manifest's own name goes through the same path
    // check as the paths written inside it.
    FAIL();
  } catch (const ArtError& e) {
    EXPECT_STREQ(e.what(), "../library.json: path leaves the art folder");
  }
}

TEST(ArtLoad, LoadsAPieceAtATime) {
  // Two symbol files and a picture: each step reads at most one more file, and the library
  // is handed over only once the last piece is done.
  Files files = withSymbols(R"({"symbols": [{"name": "Root", "layers": [{"placements": [{"symbol": "Door"}]}]},
                                            {"name": "Spare"}]})");
  files["library.json"] = R"({"format": 1, "root": "Root", "symbols": ["a.json", "b.json"],
                              "pictures": {"logo": "logo.png"}})";
  files["b.json"] = R"({"symbols": [{"name": "Door", "frames": 3}]})";
  std::vector<std::string> reads;
  // The path is noted before the file is looked up, so a try at a missing file would be recorded
  // as well. The lambda holds references, so the list and the files must outlive the load.
  ArtReader counting = [&](const std::string& path) {
    reads.push_back(path);
    return memoryReader(files)(path);
  };
  // The variable hides the helper function load() for the rest of this test.
  ArtLoad load(counting, fakeDecode);
  std::vector<size_t> readsAfterStep;
  bool more = true;
  while (more) {
    // Asking for the library too early must be harmless: it gives null and the load goes on as
    // before.
    EXPECT_EQ(load.take(), nullptr) << "not whole yet";
    more = load.step();
    readsAfterStep.push_back(reads.size());
  }
  // The manifest comes first because it names the rest, then the pictures, then the symbol files
  // in the manifest's order.
  EXPECT_EQ(reads, (std::vector<std::string>{"library.json", "logo.png", "a.json", "b.json"}));
  // Compares each step with the one before, so a step that read two files at once would show. A
  // loading screen can then run between steps without waiting for more than one file.
  for (size_t i = 1; i < readsAfterStep.size(); ++i) EXPECT_LE(readsAfterStep[i], readsAfterStep[i - 1] + 1);
  EXPECT_GT(readsAfterStep.size(), reads.size()) << "each symbol is a piece of its own";
  std::unique_ptr<ArtLibrary> lib = load.take();
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(lib->symbols.size(), 3u);
  EXPECT_EQ(lib->symbol("Door")->frames, 3);
  EXPECT_EQ(lib->pictures.at("logo")->width(), 3);
  // After the end another step does nothing and returns false, and the library, which was moved
  // out to the caller, is not handed over a second time.
  EXPECT_FALSE(load.step());
  EXPECT_EQ(load.take(), nullptr) << "taken once";
}

TEST(ArtLoad, AFailedPieceEndsTheLoad) {
  Files files = withSymbols(R"({"symbols": [{"name": "Root"}, {"name": "Root"}]})");
  ArtLoad load(memoryReader(files), fakeDecode);
  std::string message;
  try {
    // The body is empty because step() does the work. The loop is expected to end by the exception
    // and not by its condition; if it ended normally, the message would stay empty and the
    // comparison below would fail.
    while (load.step()) {
    }
  } catch (const ArtError& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "a.json: symbol Root: another symbol Root comes earlier in this file");
  // The failed load remembers that it is over: a further step returns false instead of throwing
  // again or trying the next piece.
  EXPECT_FALSE(load.step());
  EXPECT_EQ(load.take(), nullptr) << "never half a library";
}

// nullopt means that the path may be used; otherwise the text is the end of a sentence that the
// loader puts after the path. Two dots matter only as a whole part between slashes, so "a..b.png"
// is fine. "a/../../b" goes into a, back out and then one level above the folder. A drive letter
// counts as absolute on every platform, so the same art is accepted everywhere.
TEST(ArtPath, Problems) {
  EXPECT_EQ(artPathProblem("symbols/rooms.json"), std::nullopt);
  EXPECT_EQ(artPathProblem("./a.png"), std::nullopt);
  EXPECT_EQ(artPathProblem("a..b.png"), std::nullopt);
  EXPECT_EQ(artPathProblem(""), "is empty");
  EXPECT_EQ(artPathProblem("a/../../b"), "leaves the art folder");
  EXPECT_EQ(artPathProblem(".."), "leaves the art folder");
  EXPECT_EQ(artPathProblem("/a"), "is absolute (paths are relative to the art folder)");
  EXPECT_EQ(artPathProblem("C:/a"), "is absolute (paths are relative to the art folder)");
  EXPECT_EQ(artPathProblem("a\\b"), "uses \\ (write / between folders)");
  EXPECT_EQ(artPathProblem("a//b"), "has an empty part");
  EXPECT_EQ(artPathProblem("a/"), "has an empty part");
  // The length is passed because a string made from the literal alone would stop at the NUL and be
  // just "a", which is a good path.
  EXPECT_EQ(artPathProblem(std::string("a\0b", 3)), "contains a control character");
}

TEST(FolderReader, ReadsFilesInsideTheFolderOnly) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folder. Whatever an
  // earlier run with the same number left is removed first.
  fs::path dir = fs::temp_directory_path() / ("kestrin_art_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "symbols");
  // The stream is a temporary, so the file is closed at the end of the statement and can be read
  // right away.
  auto write = [&](const std::string& path, const std::string& text) {
    std::ofstream(dir / path, std::ios::binary) << text;
  };
  write("library.json", R"({"format": 1, "root": "Root", "symbols": ["symbols/a.json"]})");
  write("symbols/a.json", R"({"symbols": [{"name": "Root", "frames": 2}]})");

  ArtReader read = folderReader(dir.string());
  auto bytes = read("symbols/a.json");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), R"({"symbols": [{"name": "Root", "frames": 2}]})");
  // A file that is not there gives nullopt, so the loader can report it with the place that named
  // it. A path that breaks the rules throws, and that includes an absolute path to a file that
  // really is inside the folder.
  EXPECT_EQ(read("missing.json"), std::nullopt);
  EXPECT_EQ(read("symbols"), std::nullopt);  // a folder is not a file
  EXPECT_THROW(read("../library.json"), ArtError);
  EXPECT_THROW(read((dir / "library.json").string()), ArtError);

  auto lib = loadArt(read, fakeDecode);
  EXPECT_EQ(lib->symbol("Root")->frames, 2);

  // The packed folder of the browser's build reads the same, checks the same paths, and does
  // not resolve links (its package holds none).
  ArtReader packed = packedFolderReader(dir.string());
  EXPECT_EQ(packed("symbols/a.json"), bytes);
  EXPECT_EQ(packed("missing.json"), std::nullopt);
  EXPECT_EQ(packed("symbols"), std::nullopt);
  EXPECT_THROW(packed("../library.json"), ArtError);
  EXPECT_THROW(packed((dir / "library.json").string()), ArtError);
  EXPECT_EQ(loadArt(packed, fakeDecode)->symbol("Root")->frames, 2);

  // Links are followed only while they stay inside the folder.
  write("../outside-" + dir.filename().string(), "secret");
  // Three links with different outcomes: one to a file beside the folder, which must be refused; a
  // folder link to the parent, which is refused or not depending on where the whole path ends; and
  // a relative one to a.json, which is resolved from the folder the link is in and stays inside.
  fs::create_symlink(dir / ("../outside-" + dir.filename().string()), dir / "symbols" / "leak.json");
  fs::create_directory_symlink(dir.parent_path(), dir / "up");
  fs::create_symlink("a.json", dir / "symbols" / "same.json");
  EXPECT_THROW(read("symbols/leak.json"), ArtError);
  EXPECT_THROW(read("up/outside-" + dir.filename().string()), ArtError);
  // The path leaves through the link and returns by the folder's own name. What counts is where
  // the file finally is, not the way to it.
  EXPECT_TRUE(read("up/" + dir.filename().string() + "/library.json"));  // out and back in
  EXPECT_TRUE(read("symbols/same.json"));
  // This file lies beside the folder, so remove_all would not reach it. remove_all deletes links
  // without following them, which matters here because "up" points to the shared temporary folder.
  fs::remove(dir / ("../outside-" + dir.filename().string()));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rt
