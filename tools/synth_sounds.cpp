// Synthesises the game's sounds, so the game has them until recordings replace them:
//
//   synth_sounds OUTDIR
//
// writes bgSound.ogg (a seamless music loop), Button.wav and button.wav (two UI clicks),
// object.wav (an item going into the bag), numtext.wav (a dial tick), and the quiet answers to
// the player's actions: wheel.wav (a lock wheel turning), solved.wav (a lock opening, a puzzle
// solved), wrong.wav (an item that does not go there), notyet.wav (a refusal until a clue has
// been seen), zoomin.wav and zoomout.wav, slide.wav (a board move). The output is the same on
// every run: a fixed seed drives all the noise.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
using Samples = std::vector<float>;

// A small fixed generator: std's distributions differ between libraries, this does not.
struct Noise {
  uint64_t state;
  explicit Noise(uint64_t seed) : state(seed) {}
  double next() {  // -1 .. 1
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) / double(1ull << 52) - 1.0;
  }
};

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Adds `voice(t)` for `seconds` from `at`, wrapping past the end: a tail that runs over the end
// of a loop sounds again at its start, which is what makes the loop seamless.
void addWrapped(Samples& out, double at, double seconds, const std::function<double(double)>& voice) {
  const long n = long(out.size());
  const long start = std::lround(at * kRate);
  const long count = std::lround(seconds * kRate);
  for (long i = 0; i < count; ++i) {
    long index = ((start + i) % n + n) % n;
    out[size_t(index)] += float(voice(double(i) / kRate));
  }
}

// Rises over `attack`, holds, falls over `release` to end at `length`.
double envelope(double t, double attack, double length, double release) {
  if (t < 0 || t >= length) return 0;
  double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
  double fall = t > length - release ? 0.5 + 0.5 * std::cos(kPi * (t - (length - release)) / release) : 1.0;
  return rise * fall;
}

void normalise(Samples& s, double peak) {
  double most = 0;
  for (float v : s) most = std::max(most, double(std::fabs(v)));
  if (most <= 0) return;
  for (float& v : s) v = float(v * peak / most);
}

// Short ramps at both ends, so a one-shot never starts or stops with a step.
void softEdges(Samples& s, double seconds) {
  size_t n = std::min(s.size() / 2, size_t(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    float g = float(i) / float(n);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

Samples render(double seconds, const std::function<double(double, Noise&)>& f, uint64_t seed) {
  Noise noise(seed);
  Samples s(size_t(std::lround(seconds * kRate)));
  for (size_t i = 0; i < s.size(); ++i) s[i] = float(f(double(i) / kRate, noise));
  return s;
}

// --- the music loop -------------------------------------------------------------------------

struct Chord {
  int bass;
  std::vector<int> pad;
};

struct Note {
  double beat;
  int midi;
  double beats;
};

Samples music() {
  constexpr double kBeat = 60.0 / 80.0;  // 80 beats a minute, 4 a bar, 8 bars: 24 seconds
  constexpr double kBar = 4 * kBeat;
  // A minor with the raised seventh in the E chords: calm, a little uneasy.
  const std::vector<Chord> chords = {
      {45, {57, 60, 64, 71}}, {41, {53, 57, 60, 64}}, {38, {57, 60, 62, 65}}, {40, {56, 59, 64, 68}},
      {45, {57, 60, 64, 69}}, {41, {53, 57, 60, 65}}, {43, {55, 59, 62, 67}}, {40, {56, 59, 64, 71}},
  };
  const std::vector<Note> melody = {
      {0, 76, 1.5},  {1.5, 72, 0.5},  {2, 71, 1},  {3, 69, 1},  {4, 72, 1.5},  {5.5, 69, 0.5},
      {6, 65, 2},    {8, 74, 1},      {9, 72, 1},  {10, 69, 1}, {11, 65, 1},   {12, 68, 2},
      {14, 71, 1},   {15, 64, 1},     {16, 76, 1.5}, {17.5, 79, 0.5}, {18, 76, 1}, {19, 72, 1},
      {20, 77, 1.5}, {21.5, 76, 0.5}, {22, 72, 2}, {24, 74, 1}, {25, 71, 1},   {26, 67, 1},
      {27, 71, 1},   {28, 68, 2},     {30, 71, 1}, {31, 64, 1},
  };
  Samples out(size_t(std::lround(chords.size() * kBar * kRate)), 0.0f);
  Noise noise(20240611);

  for (size_t c = 0; c < chords.size(); ++c) {
    const double at = c * kBar;
    // Pad: three slightly detuned sines per note; it swells in and lets go across the next bar.
    for (int note : chords[c].pad) {
      const double hz = midiHz(note);
      const double phase = noise.next() * kPi;
      addWrapped(out, at - 0.4, kBar + 1.8, [=](double t) {
        double e = envelope(t, 1.2, kBar + 1.8, 1.8);
        double v = std::sin(2 * kPi * hz * t + phase) + 0.5 * std::sin(2 * kPi * hz * 1.003 * t) +
                   0.5 * std::sin(2 * kPi * hz * 0.997 * t + 1.0) + 0.12 * std::sin(4 * kPi * hz * t);
        return 0.045 * e * v;
      });
    }
    // Bass: a soft low note on each bar, and again on the third beat.
    const double bassHz = midiHz(chords[c].bass);
    for (double beat : {0.0, 2.0}) {
      addWrapped(out, at + beat * kBeat, 2.2 * kBeat, [=](double t) {
        double e = envelope(t, 0.03, 2.2 * kBeat, 0.6) * std::exp(-t * 0.9);
        return 0.22 * e * (std::sin(2 * kPi * bassHz * t) + 0.25 * std::sin(4 * kPi * bassHz * t));
      });
    }
  }
  // Melody: a soft bell, with two echoes that drift after it.
  for (const Note& n : melody) {
    const double hz = midiHz(n.midi);
    const double gain = 0.9 + 0.1 * noise.next();
    const double length = n.beats * kBeat + 1.6;
    const struct { double delay, level; } taps[] = {{0, 1.0}, {3 * kBeat / 2, 0.33}, {3 * kBeat, 0.12}};
    for (const auto& tap : taps) {
      addWrapped(out, n.beat * kBeat + tap.delay, length, [=](double t) {
        double e = envelope(t, 0.006, length, 0.4) * std::exp(-t * 2.2);
        double v = std::sin(2 * kPi * hz * t) + 0.25 * std::sin(2 * kPi * 2 * hz * t) * std::exp(-t * 6) +
                   0.08 * std::sin(2 * kPi * 3.01 * hz * t) * std::exp(-t * 9);
        return 0.16 * gain * tap.level * e * v;
      });
    }
  }
  normalise(out, 0.6);
  return out;
}

// --- the one-shots --------------------------------------------------------------------------

// A bright, hard click: a high ping with a noise snap.
Samples bigButton() {
  auto s = render(0.06, [](double t, Noise& n) {
    double ping = std::sin(2 * kPi * 2000 * t) * 0.6 + std::sin(2 * kPi * 3100 * t) * 0.25;
    return ping * std::exp(-t / 0.009) + n.next() * 0.35 * std::exp(-t / 0.0015);
  }, 1);
  softEdges(s, 0.001);
  normalise(s, 0.7);
  return s;
}

// A soft, low two-step blip: clearly not the click above.
Samples smallButton() {
  auto s = render(0.10, [](double t, Noise&) {
    double hz = t < 0.04 ? 660 : 990;
    double local = t < 0.04 ? t : t - 0.04;
    double e = std::min(1.0, local / 0.003) * std::exp(-local / 0.025);
    double tri = std::asin(std::sin(2 * kPi * hz * t)) * 2 / kPi;
    return e * (0.7 * std::sin(2 * kPi * hz * t) + 0.3 * tri);
  }, 2);
  softEdges(s, 0.002);
  normalise(s, 0.6);
  return s;
}

// Four bell notes going up: something went into the bag.
Samples chime() {
  const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  auto s = render(0.75, [&](double t, Noise&) {
    double v = 0;
    for (int i = 0; i < 4; ++i) {
      double local = t - i * 0.07;
      if (local < 0) continue;
      double hz = midiHz(notes[i]);
      double e = std::min(1.0, local / 0.004) * std::exp(-local / 0.16);
      v += e * (std::sin(2 * kPi * hz * local) + 0.2 * std::sin(2 * kPi * 2.76 * hz * local) * std::exp(-local / 0.05));
    }
    return v;
  }, 3);
  softEdges(s, 0.003);
  normalise(s, 0.6);
  return s;
}

// A dry mechanical tick, like a dial stepping one notch.
Samples tick() {
  double last = 0;
  auto s = render(0.035, [&](double t, Noise& n) {
    double raw = n.next();
    double high = raw - last;  // first difference: a crude high-pass, so the noise is a snap, not a hiss
    last = raw;
    return high * 0.5 * std::exp(-t / 0.0025) + std::sin(2 * kPi * 3200 * t) * 0.35 * std::exp(-t / 0.005) +
           std::sin(2 * kPi * 780 * t) * 0.3 * std::exp(-t / 0.009);
  }, 4);
  softEdges(s, 0.0008);
  normalise(s, 0.6);
  return s;
}

// --- the answers to the player's actions: short, and quieter than the clicks ----------------

// One pole of low-pass: turns white noise into a soft rush.
struct LowPass {
  double k, y = 0;
  explicit LowPass(double hz) : k(1.0 - std::exp(-2 * kPi * hz / kRate)) {}
  double operator()(double x) { return y += k * (x - y); }
};

// A wheel clicking round one notch: a small ratchet, two quick detents.
Samples wheel() {
  LowPass soft(2500);
  auto s = render(0.07, [&](double t, Noise& n) {
    double v = 0;
    for (double at : {0.0, 0.028}) {
      double local = t - at;
      if (local < 0) continue;
      double e = std::exp(-local / 0.004);
      v += e * (0.6 * std::sin(2 * kPi * 1500 * local) + 0.25 * std::sin(2 * kPi * 520 * local)) * (at == 0 ? 1.0 : 0.7);
    }
    return v + soft(n.next()) * 0.5 * std::exp(-t / 0.012);
  }, 5);
  softEdges(s, 0.001);
  normalise(s, 0.35);
  return s;
}

// A latch giving way, then two bell notes a fifth apart: it opened.
Samples solved() {
  LowPass thud(900);
  auto s = render(0.55, [&](double t, Noise& n) {
    double latch = (thud(n.next()) * 1.2 + std::sin(2 * kPi * 190 * t) * 0.6) * std::exp(-t / 0.018);
    double bells = 0;
    const double notes[] = {79, 86};  // G5 D6
    for (int i = 0; i < 2; ++i) {
      double local = t - 0.06 - i * 0.09;
      if (local < 0) continue;
      double hz = midiHz(notes[i]);
      double e = std::min(1.0, local / 0.004) * std::exp(-local / 0.14);
      bells += e * (std::sin(2 * kPi * hz * local) + 0.15 * std::sin(2 * kPi * 2.0 * hz * local));
    }
    return latch + 0.7 * bells;
  }, 6);
  softEdges(s, 0.003);
  normalise(s, 0.45);
  return s;
}

// A soft "no": two low, round notes falling a fourth.
Samples wrong() {
  auto s = render(0.26, [](double t, Noise&) {
    bool first = t < 0.11;
    double hz = first ? 311 : 233;  // E flat 4, B flat 3
    double local = first ? t : t - 0.11;
    double length = first ? 0.11 : 0.15;
    double e = envelope(local, 0.008, length, 0.06);
    return e * (std::sin(2 * kPi * hz * local) + 0.2 * std::sin(2 * kPi * 2 * hz * local));
  }, 7);
  softEdges(s, 0.002);
  normalise(s, 0.35);
  return s;
}

// Not yet: a locked thing rattled, two dull knocks with a little buzz.
Samples notYet() {
  LowPass dull(600);
  auto s = render(0.2, [&](double t, Noise& n) {
    const double rattle = dull(n.next());
    double v = 0;
    for (double at : {0.0, 0.085}) {
      double local = t - at;
      if (local < 0) continue;
      v += std::exp(-local / 0.02) * (std::sin(2 * kPi * 140 * local) * 0.7 + std::asin(std::sin(2 * kPi * 280 * local)) * 0.15) +
           std::exp(-local / 0.01) * rattle * 0.8;
    }
    return v;
  }, 8);
  softEdges(s, 0.002);
  normalise(s, 0.4);
  return s;
}

// A breath of air sweeping up (closer) or down (back out).
Samples whoosh(bool in) {
  LowPass air(1400);
  double phase = 0;
  auto s = render(0.2, [&](double t, Noise& n) {
    double k = t / 0.2;
    double hz = in ? 260 + 420 * k : 680 - 420 * k;
    phase += 2 * kPi * hz / kRate;
    double e = envelope(t, 0.05, 0.2, 0.1);
    return e * (air(n.next()) * 1.4 + 0.25 * std::sin(phase));
  }, in ? 9 : 10);
  softEdges(s, 0.002);
  normalise(s, 0.3);
  return s;
}

// A stone or tile drawn across wood, settling with a small knock.
Samples slide() {
  LowPass grit(1800), body(350);
  auto s = render(0.34, [&](double t, Noise& n) {
    double x = n.next();
    double drag = (grit(x) * 0.6 + body(x) * 1.6) * envelope(t, 0.03, 0.3, 0.12);
    double knock = t > 0.28 ? std::sin(2 * kPi * 170 * (t - 0.28)) * std::exp(-(t - 0.28) / 0.015) * 0.5 : 0;
    return drag + knock;
  }, 11);
  softEdges(s, 0.002);
  normalise(s, 0.35);
  return s;
}

// --- writers --------------------------------------------------------------------------------

void put16(std::string& b, uint32_t v) {
  b += char(v & 0xff);
  b += char((v >> 8) & 0xff);
}
void put32(std::string& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

bool save(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
  f.close();
  if (!f) {
    std::fprintf(stderr, "synth_sounds: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool writeWav(const std::string& path, const Samples& s) {
  std::string b = "RIFF";
  const uint32_t data = uint32_t(s.size() * 2);
  put32(b, 36 + data);
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kRate);
  put32(b, kRate * 2);
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, data);
  for (float v : s) {
    long q = std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0);
    put16(b, uint32_t(uint16_t(int16_t(q))));
  }
  return save(path, b);
}

bool writeOgg(const std::string& path, const Samples& s, const char* title) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, 0.2f) != 0) {
    std::fprintf(stderr, "synth_sounds: the Vorbis encoder refused the settings\n");
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x4B455354);  // fixed serial: the same bytes on every run

  std::string out;
  ogg_page page;
  auto writePage = [&] {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  while (ogg_stream_flush(&stream, &page)) writePage();

  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) writePage();
      }
    }
  };
  for (size_t at = 0; at < s.size(); at += 1024) {
    int n = int(std::min<size_t>(1024, s.size() - at));
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    std::copy(s.begin() + long(at), s.begin() + long(at) + n, buffer[0]);
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page)) writePage();

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return save(path, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: synth_sounds OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = writeOgg(dir + "/bgSound.ogg", music(), "bgSound");
  ok = writeWav(dir + "/Button.wav", bigButton()) && ok;
  ok = writeWav(dir + "/button.wav", smallButton()) && ok;
  ok = writeWav(dir + "/object.wav", chime()) && ok;
  ok = writeWav(dir + "/numtext.wav", tick()) && ok;
  ok = writeWav(dir + "/wheel.wav", wheel()) && ok;
  ok = writeWav(dir + "/solved.wav", solved()) && ok;
  ok = writeWav(dir + "/wrong.wav", wrong()) && ok;
  ok = writeWav(dir + "/notyet.wav", notYet()) && ok;
  ok = writeWav(dir + "/zoomin.wav", whoosh(true)) && ok;
  ok = writeWav(dir + "/zoomout.wav", whoosh(false)) && ok;
  ok = writeWav(dir + "/slide.wav", slide()) && ok;
  return ok ? 0 : 1;
}
