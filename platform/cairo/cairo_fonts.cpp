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

}  // namespace plat
