#include "platform/cairo/cairo_fonts.h"

#include <cmath>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace plat {

namespace {

// The art names DejaVu families and "emoji"; everything else is fontconfig's
// best match for the name.
std::string fontconfigFamily(const std::string& family) {
  return family == "emoji" ? "Noto Color Emoji" : family;
}

CairoFonts::Face resolve(FcConfig* config, const rt::Font& font) {
  FcPattern* want = FcPatternCreate();
  std::string family = fontconfigFamily(font.family);
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(want, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(config, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* match = config ? FcFontMatch(config, want, &result) : nullptr;
  FcPatternDestroy(want);

  CairoFonts::Face face;
  if (match) {
    FcBool colour = FcFalse;
    face.colour = FcPatternGetBool(match, FC_COLOR, 0, &colour) == FcResultMatch && colour;
    face.face = cairo_ft_font_face_create_for_pattern(match);  // keeps its own reference
    FcPatternDestroy(match);
  } else {
    // No fonts configured at all: cairo's built-in toy face still measures and draws boxes.
    face.face = cairo_toy_font_face_create(family.c_str(), font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  return face;
}

bool usableSize(double size) { return std::isfinite(size) && size > 0 && size < 1e5; }

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xc0 | (c >> 6));
    out += char(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += char(0xe0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  } else {
    out += char(0xf0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3f));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  }
}

}  // namespace

CairoFonts::CairoFonts() {
  // Our own configuration rather than fontconfig's process-wide one, which is
  // only ever freed by FcFini (unsafe while cairo may still hold faces) and so
  // shows up as a leak in every sanitizer run. The matched patterns we hand to
  // cairo are copies and outlive it safely.
  config_ = FcInitLoadConfigAndFonts();
  options_ = cairo_font_options_create();
  // Unhinted metrics keep advances proportional to the size, so text laid out
  // at stage scale lines up when drawn at window scale.
  cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
  measureSurface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  measure_ = cairo_create(measureSurface_);
}

CairoFonts::~CairoFonts() {
  cairo_destroy(measure_);
  cairo_surface_destroy(measureSurface_);
  for (auto& [key, face] : faces_) cairo_font_face_destroy(face.face);
  cairo_font_options_destroy(options_);
  if (config_) FcConfigDestroy(config_);
}

const CairoFonts::Face& CairoFonts::face(const rt::Font& font) {
  auto key = std::make_tuple(font.family, font.bold, font.italic);
  auto it = faces_.find(key);
  if (it == faces_.end()) it = faces_.emplace(key, resolve(config_, font)).first;
  return it->second;
}

bool CairoFonts::select(cairo_t* cr, const rt::Font& font) {
  if (!usableSize(font.size)) return false;
  cairo_set_font_face(cr, face(font).face);
  cairo_set_font_size(cr, font.size);
  cairo_set_font_options(cr, options_);
  return true;
}

rt::TextMetrics CairoFonts::measure(const std::string& text, const rt::Font& font) {
  rt::TextMetrics m;
  if (!select(measure_, font)) return m;
  cairo_font_extents_t fe;
  cairo_font_extents(measure_, &fe);
  m.ascent = fe.ascent;
  m.descent = fe.descent;
  if (!text.empty()) {
    cairo_text_extents_t te;
    cairo_text_extents(measure_, text.c_str(), &te);
    m.width = te.x_advance;
  }
  return m;
}

std::string cleanText(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t n = utf8.size(), i = 0;
  while (i < n) {
    unsigned char b = s[i];
    char32_t c = 0xfffd;
    size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else {
      size_t need = b >= 0xf0 && b <= 0xf4 ? 3 : b >= 0xe0 ? 2 : b >= 0xc2 && b < 0xe0 ? 1 : 0;
      if (b >= 0xf5) need = 0;
      char32_t v = need == 3 ? b & 0x07 : need == 2 ? b & 0x0f : b & 0x1f;
      size_t k = 1;
      for (; need && k <= need && i + k < n && (s[i + k] & 0xc0) == 0x80; ++k) v = (v << 6) | (s[i + k] & 0x3f);
      if (need && k == need + 1) {
        bool overlong = (need == 2 && v < 0x800) || (need == 3 && v < 0x10000);
        bool surrogate = v >= 0xd800 && v <= 0xdfff;
        if (!overlong && !surrogate && v <= 0x10ffff) {
          c = v;
          len = k;
        }
      }
    }
    i += len;
    bool invisible = c < 0x20 || c == 0x7f || c == 0x200d || c == 0xfe0e || c == 0xfe0f;
    if (!invisible) appendUtf8(out, c);
  }
  return out;
}

}  // namespace plat
