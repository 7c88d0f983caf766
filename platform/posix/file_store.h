// Local stores kept as one JSON file each in a folder (the per-user data folder on the desktop).
//
// - A store lives in memory; set() changes only memory, flush() writes the whole file.
// - A write goes to a fresh <name>.json.tmp.XXXXXX, is synced, then renamed over <name>.json, and
//   the folder is synced: a crash at any moment leaves the old file or the new one, never a torn
//   one. A failed write (a full disk, a file-size limit) leaves a debug line and the last good
//   file; so does a save larger than the reader takes (kMaxStoreBytes), which is never written.
// - A damaged file (not JSON, a number JSON cannot hold, a foreign format, not a regular file) is
//   reported once, kept aside as <name>.json.damaged (.damaged.1, .2 ... up to .999 when that is
//   taken; with all taken the oldest copy goes) and the store starts empty, so a bad file never
//   stops the game and the latest one is never lost. Only regular files are opened, so a FIFO in
//   the file's place cannot hang the start.
//
// The file holds the saved-game JSON form of store_format.h.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/store.h"

namespace plat {

class FileStore;

class FileStoreProvider : public rt::StoreProvider {
 public:
  explicit FileStoreProvider(std::string dir);
  ~FileStoreProvider() override;

  // Names other than [A-Za-z0-9_-]{1,64} get a store that lives in memory only (and a debug line).
  std::shared_ptr<rt::Store> open(const std::string& name) override;
  void flushAll() override;
  // Whether the last write of the store `name` failed (the file holds an older save, or none).
  bool lastSaveFailed(const std::string& name) const;

 private:
  std::string dir_;
  std::map<std::string, std::shared_ptr<FileStore>> stores_;
};

}  // namespace plat
