// Reads the art folder (library.json, symbol files, pictures, sounds) into an
// ArtLibrary. The format is described in art/README.md.
//
// Responsibilities:
// - read only through the given ArtReader, decode pictures only through the
//   given ImageDecoder (the runtime opens no files and knows no image format);
// - check every value it reads and stop at the first problem with an ArtError
//   whose message names the file, the symbol and the field;
// - hand over a complete library or nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/art_library.h"
#include "runtime/bitmap_data.h"

namespace rt {

// Reads a file of the art folder by its relative path ("symbols/rooms.json");
// nullopt when missing.
using ArtReader = std::function<std::optional<std::vector<uint8_t>>(const std::string& path)>;
// Decodes picture file bytes; nullopt when they are not a picture.
using ImageDecoder = std::function<std::optional<BitmapData>(const std::vector<uint8_t>& bytes)>;

// A broken art library. what() reads like
// "symbols/rooms.json: symbol Room_main, layer 4 "bg", placement 2: frame span 3..12 exceeds its 10 frames".
class ArtError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Loads the whole library or throws ArtError; never returns a half-loaded library.
std::unique_ptr<ArtLibrary> loadArt(const ArtReader& read, const ImageDecoder& decode,
                                    const std::string& manifest = "library.json");

// The same load a piece at a time, for a platform that must keep its thread
// free between frames (the browser's page): each step() reads and parses one
// file, decodes one picture or builds one symbol. The pieces run in the order
// loadArt takes them, so it fails with the same ArtError at the same point.
class ArtLoad {
 public:
  ArtLoad(ArtReader read, ImageDecoder decode, const std::string& manifest = "library.json");
  ~ArtLoad();
  ArtLoad(const ArtLoad&) = delete;
  ArtLoad& operator=(const ArtLoad&) = delete;

  // Does the next piece: true while more remain. Throws ArtError; after that
  // the load is over and take() gives nothing.
  bool step();
  // The whole library once step() has returned false; nullptr before that,
  // after a failure and once taken.
  std::unique_ptr<ArtLibrary> take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Convenience for platforms: an ArtReader over a folder on disk. Throws
// ArtError for a path that could leave the folder (see artPathProblem).
ArtReader folderReader(const std::string& dir);
// An ArtReader over a folder the build packed with the program (the browser's
// art package), which holds no links: paths are checked as above, but no file
// is resolved through the file system.
ArtReader packedFolderReader(const std::string& dir);

// Why a path named in the art may not be used ("leaves the art folder"), or
// nullopt when it is a plain relative path inside the folder: no leading "/",
// no drive letter, no "\", no "..", no empty part.
std::optional<std::string> artPathProblem(const std::string& path);

}  // namespace rt
