#!/usr/bin/env python3
"""Writes art/symbols/language.json: the settings overlay's language button and
the chooser it opens.

- `Settings_LanguageToggle`: a 64 x 64 face like the sound toggles beside it,
  a globe on it (the sign players look for when they cannot read the texts).
- `Settings_LanguagePill`: the title's language button, a dark pill with the
  globe at its left, and a field `lang_txt` where the overlay writes the
  language's name.
- `Settings_LanguageChooser`: over a dimmed stage, a panel of the nine
  languages, each named in itself (`Settings_LanguageOption`, its field
  `name` written by the game from its table of languages), three by three in
  the table's order, and a close button `cls` (the back key's too). The
  option `lang_TAG` of the language the game speaks shows frame 2: a lit face,
  a thicker border and a tick badge, so it reads without its colour.

The option names follow the game's tags (runtime/languages.cpp); a test checks
they agree. Edit here, then run
    tools/gen_language_art.py art/symbols/language.json"""
import sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import write_symbols

TAGS = ["en", "de", "fr", "es", "it", "pt-BR", "ru", "ja", "zh-Hans"]
INK = "#1d2233"
TOGGLE = 64
PILL_W, PILL_H = 200, 44
OPTION_W, OPTION_H, GAP, PAD = 164, 52, 12, 22
PANEL_W = 3 * OPTION_W + 2 * GAP + 2 * PAD
TITLE_H = 50
PANEL_H = PAD + TITLE_H + 3 * OPTION_H + 2 * GAP + PAD
PANEL_X, PANEL_Y = (800 - PANEL_W) // 2, (480 - PANEL_H) // 2


def language_toggle():
    parts = [{"roundRect": [0, 3, TOGGLE, TOGGLE, 16], "fill": "#00000055"},
             {"roundRect": [0, 0, TOGGLE, TOGGLE, 16], "fill": "#dff1ea", "stroke": {"color": "#2f7f86", "width": 4}},
             {"emoji": "\U0001f310", "box": [14, 14, 36, 36]}]
    return {"name": "Settings_LanguageToggle", "layers": [{"name": "face", "placements": parts}]}


def language_pill():
    parts = [{"roundRect": [0, 3, PILL_W, PILL_H, 16], "fill": "#00000055"},
             {"roundRect": [0, 0, PILL_W, PILL_H, 16], "fill": "#1d2233c0", "stroke": {"color": "#f6e7c1", "width": 2}},
             {"emoji": "\U0001f310", "box": [10, 8, 28, 28]}]
    name = {"field": "", "name": "lang_txt", "box": [42, 12, PILL_W - 50, 20], "font": {"size": 14, "bold": True},
            "color": "#f6e7c1", "align": "center"}
    return {"name": "Settings_LanguagePill",
            "layers": [{"name": "face", "placements": parts}, {"name": "name", "placements": [name]}]}


def language_option():
    w, h = OPTION_W, OPTION_H
    parts = [{"roundRect": [0, 3, w, h, 14], "fill": "#00000040"},
             {"roundRect": [0, 0, w, h, 14], "fill": "#fffaf0", "stroke": {"color": "#5b5346", "width": 2}, "frames": 1},
             {"roundRect": [0, 0, w, h, 14], "fill": "#dff1ea", "stroke": {"color": "#2f7f86", "width": 5}, "frames": 2},
             {"ellipse": [w - 20, -8, 26, 26], "fill": INK, "stroke": {"color": "#ffffff", "width": 2}, "frames": 2},
             {"path": f"M {w - 13} 5 L {w - 8} 10 L {w + 1} 0", "stroke": {"color": "#ffffff", "width": 3}, "frames": 2}]
    name = {"field": "", "name": "name", "box": [8, 15, w - 16, 22], "font": {"size": 14, "bold": True},
            "color": INK, "align": "center"}
    return {"name": "Settings_LanguageOption", "frames": 2,
            "layers": [{"name": "face", "placements": parts}, {"name": "name", "placements": [name]}]}


def language_chooser():
    backdrop = [{"rect": [0, 0, 800, 480], "fill": "#0d1018b8"}]
    panel = [{"roundRect": [PANEL_X, PANEL_Y + 6, PANEL_W, PANEL_H, 22], "fill": "#00000066"},
             {"roundRect": [PANEL_X, PANEL_Y, PANEL_W, PANEL_H, 22], "fill": "#f6e7c1",
              "stroke": {"color": INK, "width": 4}},
             {"emoji": "\U0001f310", "box": [PANEL_X + PAD, PANEL_Y + PAD, 32, 32]},
             {"text": "Language", "box": [PANEL_X + PAD + 40, PANEL_Y + PAD, PANEL_W - 2 * PAD - 80, 34],
              "font": {"size": 24, "bold": True}, "color": INK, "align": "center"}]
    options = []
    for i, tag in enumerate(TAGS):
        row, col = divmod(i, 3)
        options.append({"symbol": "Settings_LanguageOption", "name": "lang_" + tag,
                        "x": PANEL_X + PAD + col * (OPTION_W + GAP),
                        "y": PANEL_Y + PAD + TITLE_H + row * (OPTION_H + GAP)})
    close = [{"symbol": "Settings_Close", "name": "cls", "x": PANEL_X + PANEL_W - 26, "y": PANEL_Y + 26}]
    return {"name": "Settings_LanguageChooser",
            "layers": [{"name": "backdrop", "placements": backdrop}, {"name": "panel", "placements": panel},
                       {"name": "options", "placements": options}, {"name": "close", "placements": close}]}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_language_art.py OUT.json")
    write_symbols(sys.argv[1], [language_toggle(), language_pill(), language_option(), language_chooser()])
