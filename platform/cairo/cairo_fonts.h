// Font faces for the cairo painters.
//
// - Resolves a Font's family through fontconfig once per (family, bold,
//   italic) and keeps the cairo font face; "emoji" means the colour emoji font.
// - Measures text in one shared context with unhinted metrics, so a string
//   measures the same for layout as where it is drawn, at any scale.
// - Cleans text before cairo sees it: invalid UTF-8 would put a cairo context
//   into its error state for good.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "platform/cairo/clean_text.h"
#include "runtime/painter.h"

namespace plat {

class CairoFonts {
 public:
  struct Face {
    cairo_font_face_t* face = nullptr;
    bool colour = false;  // bitmap colour glyphs: cairo ignores the source colour and alpha
  };

  CairoFonts();
  ~CairoFonts();
  CairoFonts(const CairoFonts&) = delete;
  CairoFonts& operator=(const CairoFonts&) = delete;

  const Face& face(const rt::Font& font);
  // Sets the font's face, size and our font options on `cr`; false when the
  // font cannot be drawn (size not positive).
  bool select(cairo_t* cr, const rt::Font& font);
  // `text` must already be clean (see cleanText).
  rt::TextMetrics measure(const std::string& text, const rt::Font& font);

 private:
  FcConfig* config_ = nullptr;
  std::map<std::tuple<std::string, bool, bool>, Face> faces_;
  cairo_font_options_t* options_ = nullptr;
  cairo_surface_t* measureSurface_ = nullptr;
  cairo_t* measure_ = nullptr;
};

}  // namespace plat
