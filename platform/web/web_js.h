// The browser calls of kestrin_web.js, as C functions. Canvas ids are small
// integers; 0 is no canvas. Strings are UTF-8; a returned string is the
// caller's to free().
#pragma once

#include <cstdint>

extern "C" {

int kw_canvas_new(int width, int height);
int kw_canvas_screen();
void kw_canvas_free(int id);
void kw_canvas_put(int id, const uint32_t* argb, int width, int height);
void kw_canvas_get(int id, uint32_t* argb, int width, int height);

void kw_save(int id);
void kw_restore(int id);
void kw_transform(int id, double a, double b, double c, double d, double e, double f);
void kw_set_transform(int id, double a, double b, double c, double d, double e, double f);
void kw_alpha(int id, double alpha);
void kw_begin_path(int id);
void kw_move_to(int id, double x, double y);
void kw_line_to(int id, double x, double y);
void kw_quad_to(int id, double cx, double cy, double x, double y);
void kw_cubic_to(int id, double c1x, double c1y, double c2x, double c2y, double x, double y);
void kw_close_path(int id);
void kw_fill(int id, double r, double g, double b, double a, int evenOdd);
void kw_stroke(int id, double r, double g, double b, double a, double width);
void kw_clip(int id);
void kw_fill_text(int id, const char* text, const char* font, double r, double g, double b, double a, double x, double y);
double kw_measure_text(const char* text, const char* font);
void kw_draw_image(int id, int source, int sourceWidth, int sourceHeight, double x, double y, double w, double h,
                   int smooth);
// `count` parts of canvases one to one, in order: 7 numbers each, the source
// canvas, the part (x, y, w, h) and the place of its top left (x, y).
void kw_draw_image_parts(int id, const double* parts, int count);
void kw_clear(int id, double r, double g, double b, double a);

int kw_emoji_sheet();
double kw_emoji_advance(const char* text);  // per em; negative when the sheet has no such glyph
int kw_emoji_draw(int id, const char* text, double size, double x, double y);
int kw_font_extents(const char* family, double* ascentDescent);
// The game now speaks `code`: the page's own texts and its `lang` follow, and the
// fonts the language needs beyond the first visit's (its CJK faces) load, once;
// kestrin_fonts_arrived() follows when they are in.
void kw_page_language(const char* code);

// Gives 0 when the browser has no Web Audio; WebSound then accepts no sounds at all.
int kw_audio_context();
// WebSound sends frames * channels floats, frames counting the samples of one channel, scaled from
// 16 bits to the range from -1 to just under 1.
void kw_sound_pcm(const char* name, const float* interleaved, int frames, int channels, int rate);
// Takes the whole file with its header; WebSound sends RIFF/WAVE data this way.
void kw_sound_encoded(const char* name, const uint8_t* bytes, int length);
// Returns the channel number for kw_sound_stop and kw_sound_playing, or 0 when nothing was
// started.
int kw_sound_play(const char* name, double startMs, int loops, int forever);
void kw_sound_stop(int channel);
int kw_sound_playing(int channel);

// Local storage: 0 done, 1 full, 2 switched off, 3 no such value. A value read comes as its
// UTF-8 bytes with their length in lengthAndFlaws[0]; lengthAndFlaws[1] is 1 when the stored
// text holds a lone UTF-16 surrogate (read as U+FFFD, so not what was stored).
char* kw_storage_get(const char* key, int* lengthAndFlaws);
int kw_storage_has(const char* key);
int kw_storage_set(const char* key, const char* value, int length);
// Moves a value to another key exactly as stored; where it does not fit it stays where it was.
int kw_storage_move(const char* from, const char* to);
void kw_storage_remove(const char* key);

int kw_online();
// Whether the device asks pages for less motion (prefers-reduced-motion).
int kw_prefers_reduced_motion();
// The browser's navigator.languages (else navigator.language), one a line; the caller frees it.
char* kw_device_languages();
int kw_open_url(const char* url);
void kw_fetch(unsigned id, const char* url, double limit, double timeoutMs);
void kw_keep_awake(int on);
// Fetches the site's lang/CODE.mo; its bytes come to kestrin_language_fetched (the tag and the
// bytes the callee's to free; a length of -1 when the fetch failed).
void kw_fetch_language(const char* code);
// Offers `length` bytes as a download named `name`.
void kw_download(const char* name, const uint8_t* bytes, int length, const char* mime);
// Opens the browser's file picker; a file chosen comes to kestrin_file_chosen (its bytes, the
// callee's to free).
void kw_choose_file();
void kw_cursor(int hand);
}
