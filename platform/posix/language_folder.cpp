/*
 * Gathers the folder's .mo paths, sorts them, then parses each one against the catalog's English
 * and adds it under its file stem, so de.mo becomes "de".
 */
#include "platform/posix/language_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "runtime/log.h"

namespace plat {

int loadLanguageFolder(rt::Catalog& catalog, const std::string& dir) {
  namespace fs = std::filesystem;
  // With an error code given, a missing folder yields an empty listing and a result of 0, not an
  // exception.
  std::error_code ec;
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".mo") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    try {
      catalog.addLanguage(file.stem().string(), rt::readMoFile(bytes, catalog.english()));
      // Reached only when neither parsing nor adding threw.
      ++added;
    } catch (const std::runtime_error& e) {
      rt::debugLine("language " + file.string() + ": " + e.what() + "; left out");
    }
  }
  return added;
}

}  // namespace plat
