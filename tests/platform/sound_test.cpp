/*
 * Checks sound playback at three levels: reading a length from raw WAV or Ogg bytes, a headless
 * player that runs on a hand-set clock, and the SDL player on SDL's dummy driver. Input is either
 * tones built in memory or the game's own sound files. The headless tests move the clock and ask
 * at once what still sounds, so their end times are exact; the SDL tests wait in real time and use
 * loose bounds. In the SDL tests the driver variable has to be set before the player is
 * constructed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <thread>

#include "platform/desktop/sdl_sound.h"
#include "platform/headless/headless_sound.h"
#include "platform/posix/sound_length.h"
#include "runtime/log.h"
#include "tests/support/log_capture.h"

namespace {

using testing_support::LogCapture;

// Appends the low `bytes` bytes of v, lowest first, as WAV headers store numbers: 22050 is 0x5622,
// so it goes out in two bytes as 22 56.
void put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// Writes the four characters of a chunk tag without the string's closing zero, so a tag must have
// at least four.
void put(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// A 16-bit mono tone of `ms` milliseconds.
std::vector<uint8_t> wav(double ms, uint32_t rate = 22050) {
  // Rounded to whole samples: 500 ms at 22050 Hz is 11025 frames, so the real length may miss the
  // asked one by up to half a sample.
  const uint32_t frames = uint32_t(std::lround(ms * rate / 1000));
  std::vector<uint8_t> b;
  put(b, "RIFF");
  // The RIFF size counts what follows its own first 8 bytes: the other 36 of the 44-byte header,
  // plus two bytes a frame.
  put(b, 36 + frames * 2, 4);
  put(b, "WAVE");
  put(b, "fmt ");
  // The format block starts at byte 20 and holds 16 bytes: tag (1 is PCM), channels, rate, bytes
  // per second, bytes per frame, bits per sample. Tests below patch these by offset, so the layout
  // has to stay fixed.
  put(b, 16, 4);
  put(b, 1, 2);
  put(b, 1, 2);
  put(b, rate, 4);
  put(b, rate * 2, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  put(b, "data");
  put(b, frames * 2, 4);
  // The sample goes through int16_t first, since turning a negative floating value straight into
  // an unsigned type is undefined.
  for (uint32_t i = 0; i < frames; ++i) put(b, uint16_t(int16_t(8000 * std::sin(i * 0.1))), 2);
  return b;
}

std::vector<uint8_t> artSound(const char* file) {
  // A file that can't be opened gives an empty vector, not an error, so callers check for
  // emptiness or let a later check fail.
  std::ifstream f(std::string(KESTRIN_SOURCE_DIR) + "/art/sounds/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// --- reading lengths from headers ------------------------------------------------------------

TEST(SoundLength, WavAndOggLengths) {
  std::string why;
  // A refused file becomes -1, which is far outside the tolerance, so failure and a wrong length
  // are caught by one check.
  EXPECT_NEAR(plat::soundLengthMs(wav(500), why).value_or(-1), 500, 0.1);
  EXPECT_NEAR(plat::soundLengthMs(wav(250, 8000), why).value_or(-1), 250, 0.2);
  auto music = artSound("bgSound.ogg");
  ASSERT_FALSE(music.empty());
  EXPECT_NEAR(plat::soundLengthMs(music, why).value_or(-1), 24000, 1) << why;
}

TEST(SoundLength, CutOffFilesGiveWhatTheyHold) {
  std::string why;
  auto cut = wav(1000);
  cut.resize(44 + 2 * 11025);  // half the samples; the header still says all
  EXPECT_NEAR(plat::soundLengthMs(cut, why).value_or(-1), 500, 0.1);

  // Half the bytes of a compressed file need not be half its time, hence the wide range around
  // 12000 ms.
  auto music = artSound("bgSound.ogg");
  music.resize(music.size() / 2);
  auto half = plat::soundLengthMs(music, why);
  ASSERT_TRUE(half) << why;
  EXPECT_GT(*half, 5000);
  EXPECT_LT(*half, 20000);
}

TEST(SoundLength, BadBytesAreRefusedWithAReason) {
  auto noData = wav(100);
  noData.resize(36);  // format block, then nothing
  auto zeroRate = wav(100);
  // Bytes 24 to 27 are the sample rate, the divisor when frames are turned into time.
  zeroRate[24] = zeroRate[25] = zeroRate[26] = zeroRate[27] = 0;
  auto shortFormat = wav(100);
  // Byte 16 is the low byte of the format block's size, 16 in a whole header.
  shortFormat[16] = 8;  // a format block too small to hold what it must
  auto unknownCodec = wav(100);
  unknownCodec[20] = 0x99;  // a format tag no decoder here knows
  auto notVorbis = artSound("bgSound.ogg");
  ASSERT_GT(notVorbis.size(), 40u);
  // The first page has a 27-byte header and a one-byte segment table, so its packet starts at 28
  // with a type byte and the "v" of "vorbis" is at 29.
  notVorbis[29] = 'X';  // "vorbis" in the first packet spoilt
  auto oggHeaderOnly = artSound("bgSound.ogg");
  oggHeaderOnly.resize(58);  // the first page (27 + 1 + 30 bytes) and nothing after it

  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"nothing", {}},
      {"garbage", {'h', 'e', 'l', 'l', 'o'}},
      {"bare RIFF", {'R', 'I', 'F', 'F'}},
      {"RIFF but not WAVE", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}},
      {"no data", noData},
      {"zero rate", zeroRate},
      {"short format", shortFormat},
      {"unknown codec", unknownCodec},
      {"bare OggS", {'O', 'g', 'g', 'S'}},
      {"Ogg not Vorbis", notVorbis},
      {"Ogg headers only", oggHeaderOnly},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a reason left by the one before can't pass for this one's.
    std::string why;
    EXPECT_FALSE(plat::soundLengthMs(c.bytes, why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

// --- headless ---------------------------------------------------------------------------------

struct HeadlessSoundTest : ::testing::Test {
  // The player's clock, in milliseconds. It is declared before `sound`, whose callback reads it,
  // and stands still until a test changes it.
  double now = 0;
  plat::HeadlessSound sound{[this] { return now; }};
  void SetUp() override {
    ASSERT_TRUE(sound.add("short", wav(500)));
    // Two names that differ only in case get different lengths, so a mix-up shows in the length
    // and in which one ends first.
    ASSERT_TRUE(sound.add("Button", wav(100)));
    ASSERT_TRUE(sound.add("button", wav(300)));
  }
};

TEST_F(HeadlessSoundTest, OncePlayedSoundEndsAfterItsLength) {
  auto ch = sound.play("short");
  ASSERT_TRUE(ch);
  now = 499;
  EXPECT_TRUE(ch->playing());
  EXPECT_EQ(sound.sounding(), std::vector<std::string>{"short"});
  // The end is exclusive: at 499 the 500 ms sound still plays, at exactly 500 it is over.
  now = 500;
  EXPECT_FALSE(ch->playing());
  EXPECT_TRUE(sound.sounding().empty());
}

TEST_F(HeadlessSoundTest, StartOffsetShortensOnlyTheFirstPass) {
  now = 1000;
  auto ch = sound.play("short", 200, 2);  // 300 + 500 + 500
  // Started at 1000 with 1300 ms to play, it ends at 2300. The offset is not taken off the two
  // loops.
  now = 2299;
  EXPECT_TRUE(ch->playing());
  now = 2300;
  EXPECT_FALSE(ch->playing());
  EXPECT_FALSE(sound.play("short", 600, 0)) << "started past its end, nothing sounds";
  EXPECT_TRUE(sound.play("short", 600, 1)) << "the loop still plays";
}

TEST_F(HeadlessSoundTest, HugeLoopCountIsForeverWithoutOverflow) {
  // The largest 32-bit count: adding one for the first pass, or multiplying by the length, would
  // overflow in 32-bit arithmetic.
  auto ch = sound.play("short", 0, 2147483647);
  now = 3600.0 * 1000;  // an hour on
  EXPECT_TRUE(ch->playing());
  EXPECT_EQ(sound.sounding(), std::vector<std::string>{"short"});
  auto fromMiddle = sound.play("short", 250, std::numeric_limits<int32_t>::max());
  now += 1e9;
  EXPECT_TRUE(fromMiddle->playing());
  EXPECT_NE(sound.play("short", 0, -5), nullptr) << "a negative count plays once";
}

TEST_F(HeadlessSoundTest, StopAndStopAll) {
  auto a = sound.play("short", 0, 2147483647);
  auto b = sound.play("Button", 0, 2147483647);
  auto c = sound.play("button", 0, 2147483647);
  EXPECT_EQ(sound.sounding(), (std::vector<std::string>{"short", "Button", "button"})) << "oldest first";
  b->stop();
  EXPECT_FALSE(b->playing());
  EXPECT_EQ(sound.sounding(), (std::vector<std::string>{"short", "button"}));
  sound.stopAll();
  EXPECT_FALSE(a->playing());
  EXPECT_FALSE(c->playing());
  EXPECT_TRUE(sound.sounding().empty());
}

TEST_F(HeadlessSoundTest, NamesAreCaseSensitive) {
  EXPECT_DOUBLE_EQ(sound.lengthMs("Button"), 100);
  EXPECT_DOUBLE_EQ(sound.lengthMs("button"), 300);
  auto upper = sound.play("Button");
  auto lower = sound.play("button");
  // 200 lies between the two lengths, 100 and 300, so just one of them has ended.
  now = 200;
  EXPECT_FALSE(upper->playing());
  EXPECT_TRUE(lower->playing());
  EXPECT_EQ(sound.sounding(), std::vector<std::string>{"button"});
  EXPECT_FALSE(sound.has("BUTTON"));
}

TEST_F(HeadlessSoundTest, MissingOrUnreadableSoundWritesOneLine) {
  LogCapture log;
  EXPECT_EQ(sound.play("nope"), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(sound.sounding().empty());
  // A refused sound writes its own line and leaves no name behind.
  EXPECT_FALSE(sound.add("junk", {'j', 'u', 'n', 'k'}));
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_FALSE(sound.has("junk"));
}

TEST_F(HeadlessSoundTest, GameSoundsAllLoad) {
  for (const char* name : {"bgSound.ogg", "Button.wav", "button.wav", "object.wav", "numtext.wav"}) {
    EXPECT_TRUE(sound.add(name, artSound(name))) << name;
    EXPECT_GT(sound.lengthMs(name), 10) << name;
  }
  // The answers to actions are short, so they never pile up under quick taps.
  for (const char* name : {"wheel.wav", "solved.wav", "wrong.wav", "notyet.wav", "zoomin.wav", "zoomout.wav", "slide.wav"}) {
    EXPECT_TRUE(sound.add(name, artSound(name))) << name;
    EXPECT_GT(sound.lengthMs(name), 10) << name;
    EXPECT_LE(sound.lengthMs(name), 600) << name;
  }
  // And quieter than the clicks: the peak of the 16-bit samples after the 44-byte header.
  auto peak = [&](const char* name) {
    std::vector<uint8_t> b = artSound(name);
    int most = 0;
    // Joins two bytes, low one first, into a signed sample, then widens to int before taking the
    // absolute value, as -32768 has no positive in 16 bits. The i + 1 bound skips an odd last
    // byte.
    for (size_t i = 44; i + 1 < b.size(); i += 2) most = std::max(most, std::abs(int(int16_t(b[i] | (b[i + 1] << 8)))));
    return most;
  };
  const int click = std::min(peak("Button.wav"), peak("button.wav"));
  for (const char* name : {"wheel.wav", "solved.wav", "wrong.wav", "notyet.wav", "zoomin.wav", "zoomout.wav", "slide.wav"})
    EXPECT_LT(peak(name), click) << name;
  // Where the file system ignores case, both names would open one file and this would fail.
  EXPECT_NE(artSound("Button.wav"), artSound("button.wav"));
}

// --- SDL2_mixer ----------------------------------------------------------------------------

// Sets the SDL audio driver for one test, putting the old one back after.
struct AudioDriver {
  // A copy, because the pointer from getenv may not outlive the setenv that follows.
  std::string old;
  // Tells a variable that was unset from one set to an empty string, so the destructor can unset
  // it again.
  bool had;
  explicit AudioDriver(const char* driver) {
    const char* current = std::getenv("SDL_AUDIODRIVER");
    had = current != nullptr;
    if (had) old = current;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  // Declared ahead of the player in each test, this object is destroyed after it, so the old
  // driver comes back once the player is gone.
  ~AudioDriver() {
    if (had) {
      ::setenv("SDL_AUDIODRIVER", old.c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
  }
};

// Waits, in real time, until `done` holds or `limit` passes; the dummy driver mixes in real time.
template <class F>
bool waitFor(F done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so one that comes true during the last sleep still
  // counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(SdlSound, DummyDevicePlaysAndLists) {
  AudioDriver driver("dummy");
  LogCapture log;
  plat::SdlSound sound;
  ASSERT_TRUE(sound.audible()) << (log.lines.empty() ? "" : log.lines[0]);
  ASSERT_TRUE(sound.add("Button", wav(200)));
  ASSERT_TRUE(sound.add("button", wav(200)));
  ASSERT_TRUE(sound.add("music", artSound("bgSound.ogg")));  // OGG decodes too
  EXPECT_FALSE(sound.add("junk", {'j', 'u', 'n', 'k'}));

  auto music = sound.play("music", 0, 2147483647);
  auto click = sound.play("button");
  ASSERT_TRUE(music && click);
  EXPECT_TRUE(music->playing());
  // The click lasts 200 ms of real time and must still be sounding here, so nothing slow may go
  // between its start and this check.
  EXPECT_EQ(sound.sounding(), (std::vector<std::string>{"music", "button"}));

  music->stop();
  EXPECT_FALSE(music->playing());
  auto other = sound.play("Button", 0, 2147483647);
  // Looks at the newest entry alone, since the short click may or may not have ended by now.
  EXPECT_EQ(sound.sounding().back(), "Button");
  sound.stopAll();
  EXPECT_FALSE(other->playing());
  EXPECT_FALSE(click->playing());
  EXPECT_TRUE(sound.sounding().empty());
  EXPECT_EQ(log.lines.size(), 1u) << "only the junk sound was worth a line";
}

TEST(SdlSound, OncePlayedSoundEnds) {
  AudioDriver driver("dummy");
  plat::SdlSound sound;
  ASSERT_TRUE(sound.audible());
  ASSERT_TRUE(sound.add("blip", wav(40)));
  auto ch = sound.play("blip");
  ASSERT_TRUE(ch);
  EXPECT_TRUE(waitFor([&] { return !ch->playing(); }, std::chrono::seconds(5)));
  EXPECT_TRUE(sound.sounding().empty());
}

TEST(SdlSound, StartOffsetThenWholeLoops) {
  AudioDriver driver("dummy");
  plat::SdlSound sound;
  ASSERT_TRUE(sound.audible());
  ASSERT_TRUE(sound.add("tone", wav(100)));

  // 50 ms from the middle, then the whole 100 ms once more: at least 150 ms of real time.
  auto start = std::chrono::steady_clock::now();
  auto once = sound.play("tone", 50, 1);
  ASSERT_TRUE(once);
  ASSERT_TRUE(waitFor([&] { return !once->playing(); }, std::chrono::seconds(5)));
  // One pass from the middle would take about 50 ms and both take 150; the bound of 130 leaves
  // some slack for timing yet still rules out a missing loop.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(130))
      << "the loop after the partial pass did not play";

  // Forever from near the end: still going long after the 10 ms tail.
  auto forever = sound.play("tone", 90, 2147483647);
  ASSERT_TRUE(forever);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(forever->playing());
  forever->stop();
  EXPECT_FALSE(forever->playing());
  EXPECT_FALSE(sound.play("tone", 500, 0)) << "past the end with no loops: nothing";
}

TEST(SdlSound, ManyAtOnceGetMoreChannels) {
  AudioDriver driver("dummy");
  plat::SdlSound sound;
  ASSERT_TRUE(sound.audible());
  ASSERT_TRUE(sound.add("tone", wav(100)));
  std::vector<std::shared_ptr<rt::SoundChannel>> plays;
  // Forty is more than the 8 channels SDL_mixer opens by default, so the player has to add
  // channels while earlier sounds go on playing.
  for (int i = 0; i < 40; ++i) plays.push_back(sound.play("tone", 0, 2147483647));
  for (auto& p : plays) ASSERT_TRUE(p && p->playing());
  EXPECT_EQ(sound.sounding().size(), 40u);
  // Stopping one must not touch its neighbour, though both play the same sound.
  plays[3]->stop();
  EXPECT_FALSE(plays[3]->playing());
  EXPECT_TRUE(plays[4]->playing());
}

TEST(SdlSound, MissingSoundWritesOneLine) {
  AudioDriver driver("dummy");
  plat::SdlSound sound;
  // Capture starts after the player is built, so the count covers the failed play alone.
  LogCapture log;
  EXPECT_EQ(sound.play("nope"), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SdlSound, ImpossibleDriverGoesOnSilentWithOneLine) {
  AudioDriver driver("nonexistent");
  // Capture starts before the player is built, so that the line about the driver is counted.
  LogCapture log;
  std::shared_ptr<rt::SoundChannel> ch;
  {
    plat::SdlSound sound;
    EXPECT_FALSE(sound.audible());
    EXPECT_TRUE(sound.add("tone", wav(100))) << "the bytes are still checked and the name kept";
    EXPECT_TRUE(sound.has("tone"));
    ch = sound.play("tone", 0, 2147483647);
    EXPECT_EQ(ch, nullptr);
    EXPECT_TRUE(sound.sounding().empty());
    sound.stopAll();
    // Still one line after a play and a stopAll: a silent player does not complain again at each
    // call.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(sound.add("junk", {'j'}));
  }
  EXPECT_EQ(log.lines.size(), 2u);
}

// The caller shares ownership of the channel and may hold it longer than the player. Once the
// player is gone, the endless loop must report that it is not playing, and stop() must do no harm.
TEST(SdlSound, ChannelOutlivingTheSystemIsQuiet) {
  AudioDriver driver("dummy");
  std::shared_ptr<rt::SoundChannel> ch;
  {
    plat::SdlSound sound;
    ASSERT_TRUE(sound.add("tone", wav(100)));
    ch = sound.play("tone", 0, 2147483647);
    ASSERT_TRUE(ch);
  }
  EXPECT_FALSE(ch->playing());
  ch->stop();
}

}  // namespace
