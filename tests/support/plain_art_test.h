// A fixture for the art-contract tests: the game's art in a runtime that
// binds no game classes, so every clip is its plain timeline and a test
// measures exactly what the art draws.
#pragma once

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/support/game_art.h"

namespace testing_support {

class PlainArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { runtime = new rt::Runtime(loadGameArt(), classes); }
  static void TearDownTestSuite() {
    delete runtime;
    runtime = nullptr;
  }
  static inline rt::ClassRegistry classes;
  static inline rt::Runtime* runtime = nullptr;
};

}  // namespace testing_support
