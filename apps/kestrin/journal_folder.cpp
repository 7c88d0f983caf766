/*
 * Keeps a session's journals as files in one folder and reads the stores that lie beside them.
 * Errors never throw out of rotate() or write(): the first ignores them, the second returns the
 * reason, empty on success.
 */
#include "apps/kestrin/journal_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace fs = std::filesystem;

std::map<std::string, std::string> folderStores(const std::string& dataDir) {
  std::map<std::string, std::string> stores;
  if (dataDir.empty()) return stores;
  for (const char* name : kSessionStores) {
    std::ifstream in(fs::path(dataDir) / (std::string(name) + ".json"), std::ios::binary);
    // A store without a file is left out of the map, as is one whose text comes back empty below.
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    if (std::string line = sessionStoreText(text.str()); !line.empty()) stores[name] = std::move(line);
  }
  return stores;
}

std::string JournalFolder::file(int age) const {
  return (fs::path(folder_) / (age == 0 ? "journal.ks" : "journal." + std::to_string(age) + ".ks")).string();
}

void JournalFolder::rotate() {
  std::error_code ignored;
  // Oldest first: journal.1.ks becomes journal.2.ks before journal.ks takes its name. The other
  // order would overwrite journals not yet moved.
  for (int age = kKept - 1; age > 0; --age) fs::rename(file(age - 1), file(age), ignored);
}

std::string JournalFolder::write(const std::string& text) {
  const std::string path = file(), temporary = path + ".tmp";
  std::string why;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    // Brings a full disk to light before the check. The block then closes the file ahead of the
    // rename.
    out.flush();
    if (!out) why = "cannot write " + temporary;
  }
  std::error_code ec;
  if (why.empty()) {
    fs::rename(temporary, path, ec);
    if (ec) why = "cannot put " + path + " in place: " + ec.message();
  }
  if (!why.empty()) fs::remove(temporary, ec);
  return why;
}

std::map<std::string, std::string> JournalFolder::stores() { return folderStores(folder_); }

}  // namespace app
