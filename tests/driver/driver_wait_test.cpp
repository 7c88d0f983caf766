// A script waits where its host holds the clock for an answer on its way (a
// browser page's picture fetch), and goes on from the same place: the clock
// reaches where the command was headed, the lines after it run, line numbers
// and failed expectations carry over.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/kestrin/headless_driver.h"
#include "tests/support/inline_art.h"
#include "tests/support/temp_dir.h"

namespace {

const char* kDriverWaitArt = R"([
  {"name": "Root", "frames": 4, "labels": {"start": 1, "end": 4}, "layers": [
    {"name": "a", "placements": [{"rect": [0, 0, 50, 50], "fill": "#000000"}]}]}
])";

// Holds the clock short of `holdAtUs` until the test lets it go.
class HoldingHost final : public app::DriverHost {
 public:
  explicit HoldingHost(rt::Runtime& runtime) : runtime_(runtime) {}
  rt::Runtime& runtime() override { return runtime_; }
  bool moveClockTo(int64_t timeUs) override {
    if (held && timeUs > holdAtUs) {
      runtime_.advanceToMicros(holdAtUs);
      ++stops;
      return false;
    }
    runtime_.advanceToMicros(timeUs);
    return true;
  }
  bool exitRequested() const override { return false; }
  std::string writeFile(const std::string&, const std::vector<uint8_t>&) override { return {}; }
  bool held = true;
  int64_t holdAtUs = 60000;
  int stops = 0;

 private:
  rt::Runtime& runtime_;
};

class DriverWait : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = std::make_unique<plat::HeadlessPlatform>(std::make_unique<plat::CairoGraphics>(),
                                                        testing_support::inlineArt(kDriverWaitArt), classes, dir.str(), "");
    platform->runtime().start();
    host = std::make_unique<HoldingHost>(platform->runtime());
  }
  testing_support::TempDir dir;
  rt::ClassRegistry classes;
  std::unique_ptr<plat::HeadlessPlatform> platform;
  std::unique_ptr<HoldingHost> host;
  std::ostringstream out;
};

TEST_F(DriverWait, AWaitingScriptGoesOnFromWhereItStopped) {
  app::Driver driver(*host, out);
  std::istringstream script("expect . frame 4\nframes 3\nexpect . label end\nexpect . frame 2\n");
  EXPECT_EQ(driver.run(script), app::Driver::kWaiting);
  EXPECT_EQ(platform->runtime().scheduler().nowMicros(), 60000);
  EXPECT_EQ(out.str(), "expect failed: line 1: . frame is 1, not 4\n");
  EXPECT_EQ(driver.resume(), app::Driver::kWaiting) << "still held";
  host->held = false;
  EXPECT_EQ(driver.resume(), 1);
  EXPECT_EQ(platform->runtime().ticks(), 3u);
  EXPECT_EQ(out.str(), "expect failed: line 1: . frame is 1, not 4\nexpect failed: line 4: . frame is 4, not 2\n");
  EXPECT_EQ(host->stops, 2);
}

TEST_F(DriverWait, TheNextRunStartsAfresh) {
  app::Driver driver(*host, out);
  std::istringstream first("wait 100\nexpect . frame 9\n");
  EXPECT_EQ(driver.run(first), app::Driver::kWaiting);
  host->held = false;
  std::istringstream second("bogus\n");
  EXPECT_EQ(driver.run(second), 2);
  EXPECT_EQ(out.str(), "error: line 1: unknown command \"bogus\"\n");
  EXPECT_EQ(driver.resume(), 2) << "nothing waits after an error";
}

}  // namespace
