// The real program, headless, where the machine sets limits: a file-size limit
// under which a save fails like one onto a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs the program with `args` under a file-size limit of `limitBytes`; its exit status, or
// 128 + the signal that ended it. Its output goes to `out` and `err`.
int runLimited(const std::vector<std::string>& args, rlim_t limitBytes, const fs::path& out, const fs::path& err) {
  pid_t child = ::fork();
  if (child == 0) {
    int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::signal(SIGXFSZ, SIG_DFL);  // as a shell would start it
    rlimit limit{limitBytes, limitBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ProgramLimits, AFileSizeLimitFailsTheSaveLikeAFullDiskAndKeepsTheLastOne) {
  testing_support::TempDir data, logs;
  // A new game empties the saved game (a small file); its first save is several KiB, over the
  // limit. Play goes on after it, and the file stays as the new game left it.
  const std::string last = "{\n \"format\": 1,\n \"values\": {}\n}\n";
  std::ofstream(logs.path / "script.txt") << "wait 5000\nframes 251\ntap play_btn\nwait 800\ntap next_btn\n"
                                             "deactivate\nactivate\ntap Left_btn\nexpect . label f1\n";
  int status = runLimited({KESTRIN_BINARY_DIR "/apps/kestrin", "--headless", "--arch", "ARM", "--art",
                           KESTRIN_SOURCE_DIR "/art", "--data", data.str(), "--script",
                           (logs.path / "script.txt").string()},
                          4096, logs.path / "out", logs.path / "err");
  const std::string err = readAll(logs.path / "err");
  EXPECT_EQ(status, 0) << readAll(logs.path / "out") << err;
  EXPECT_EQ(readAll(logs.path / "out"), "");
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
  EXPECT_EQ(readAll(data.path / "kestrin.json"), last);
  for (const auto& entry : fs::directory_iterator(data.path))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
