/*
 * Supplies the build's default folders and loads an art library from a folder, decoding its images
 * with the caller's graphics.
 */
#include "apps/kestrin/art_folder.h"

#include "runtime/art_loader.h"

namespace app {

std::string defaultArtDir() { return KESTRIN_ART_DIR; }
std::string defaultLanguageDir() { return KESTRIN_LANG_DIR; }

std::unique_ptr<rt::ArtLibrary> loadArtFolder(const std::string& dir, rt::Graphics& graphics, std::string& error) {
  try {
    return rt::loadArt(rt::folderReader(dir), [&graphics](const std::vector<uint8_t>& bytes) { return graphics.decodeImage(bytes); });
  } catch (const rt::ArtError& e) {
    // Only ArtError becomes a message; other exceptions pass through.
    error = e.what();
    return nullptr;
  }
}

}  // namespace app
