#!/usr/bin/env python3
"""Writes art/symbols/hints.json: the walkthrough offer with the hint list
(38 hint buttons on a strip of five screens), the hint panel's 41 frames with
their 38 pages, and the pages' back button. The list and the pages repeat one
layout 38 times, so they are generated; edit here, then run
    tools/gen_hint_art.py art/symbols/hints.json
The test hint_art_is_generated fails when the committed file differs from
what this writes."""
import sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import key, write_symbols

# Colours of the house style (the pause overlay, the title's buttons).
CREAM, NAVY, RED, TEAL, GOLD = "#f6e7c1", "#1d2233", "#c8553d", "#2f7f86", "#d9a23b"
WHITE, MUTED, SHADOW, NIGHT = "#fffaf0", "#5b5346", "#00000055", "#141a2a"

# The list's window on the stage; the strip moves in steps of its height.
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 20, 40, 540, 390
COLS, ROWS = 2, 4            # buttons per screen of the list
BTN_W, BTN_H = 258, 88
BTN_X0, BTN_Y0, BTN_DX, BTN_DY = 28, 48, 270, 96

# The hint pages in order: the panel frame of each and its button class. Their
# titles and texts are the catalog's hints.NN.title and hints.NN.text.
PAGES = [
    (2, "Symbol507copy7_867"),
    (3, "Symbol507copy9_804"),
    (4, "Symbol507copy10_701"),
    (5, "Symbol507copy11_787"),
    (6, "Symbol507copy12_131"),
    (7, "Symbol507copy13_692"),
    (8, "Symbol507copy16_250"),
    (9, "Symbol507copy18_575"),
    (10, "Symbol507copy19_159"),
    (11, "Symbol507copy20_891"),
    (12, "Symbol507copy21_851"),
    (13, "Symbol507copy22_861"),
    (14, "Symbol507copy24_842"),
    (15, "Symbol507copy25_516"),
    (16, "Symbol507copy26_186"),
    (17, "Symbol507copy27_916"),
    (18, "Symbol507copy_819"),
    (19, "Symbol507copy30_775"),
    (20, "Symbol507copy31_524"),
    (21, "Symbol507copy32_510"),
    (22, "Symbol507copy49_149"),
    (23, "Symbol507copy34_179"),
    (24, "Symbol507copy35_616"),
    (25, "Symbol507copy36_537"),
    (26, "Symbol507copy37_657"),
    (27, "Symbol507copy38_568"),
    (29, "Symbol507copy39_600"),
    (30, "Symbol507copy41_757"),
    (31, "Symbol507copy42_194"),
    (33, "Symbol507copy50_899"),
    (34, "Symbol507copy44_594"),
    (35, "Symbol507copy6_737"),
    (36, "Symbol507copy51_648"),
    (37, "Symbol507copy46_718"),
    (38, "Symbol507copy47_762"),
    (39, "Symbol507copy48_699"),
    (40, "Symbol507copy52_175"),
    (41, "Symbol507copy53_176"),
]


def stroke(c, w=3):
    return {"color": c, "width": w}


def text(t, box, size, color, bold=False, align="center", multiline=False, italic=False, middle=False):
    p = {"text": t, "box": box, "font": {"size": size, "bold": bold}, "color": color, "align": align}
    if italic:
        p["font"]["italic"] = True
    if multiline:
        p["multiline"] = True
    if middle:
        p["middle"] = True
    return p


def button_face(w, h, fill, glyph, label, size=20):
    """A raised button in the style of the title's: shadow, face, shine, glyph, label."""
    g = min(30, h - 16)
    return [
        {"roundRect": [0, 4, w, h, 14], "fill": SHADOW},
        {"roundRect": [0, 0, w, h, 14], "fill": fill, "stroke": stroke(CREAM)},
        {"roundRect": [6, 5, w - 12, h * 0.36, 10], "fill": "#ffffff22"},
        {"emoji": glyph, "box": [12, (h - g) / 2, g, g]},
        # The label's box reaches 4 past the glyph's room each way, centred as before: a label a
        # little wider than its room ("What now?") stays whole instead of shrinking.
        text(label, [8 + g, (h - size * 1.4) / 2, w - 10 - g, size * 1.4], size, WHITE, bold=True),
    ]


def arrow(points_up):
    d = "M-12 6 L0 -8 L12 6" if points_up else "M-12 -6 L0 8 L12 -6"
    return [
        {"ellipse": [-30, -27, 60, 60], "fill": SHADOW},
        {"ellipse": [-30, -30, 60, 60], "fill": TEAL, "stroke": stroke(CREAM)},
        {"path": d, "stroke": stroke(WHITE, 6)},
    ]


symbols = []

# --- the list: one face and one button class per hint, in page order ---
content = []
for i, (page, cls) in enumerate(PAGES):
    title = key(f"hints.{i + 1:02d}.title")
    screen, slot = divmod(i, COLS * ROWS)
    row, col = divmod(slot, COLS)
    symbols.append({"name": f"HintFace{page}", "layers": [{"name": "face", "placements": [
        {"roundRect": [0, 3, BTN_W, BTN_H, 14], "fill": SHADOW},
        {"roundRect": [0, 0, BTN_W, BTN_H, 14], "fill": NAVY, "stroke": stroke(CREAM)},
        {"ellipse": [10, 22, 44, 44], "fill": GOLD, "stroke": stroke(CREAM, 2)},
        text(str(i + 1), [10, 32, 44, 24], 19, NAVY, bold=True),
        # The title sits in the middle of the face in as many lines as its language wraps it to.
        text(title, [62, 14, BTN_W - 70, BTN_H - 28], 19, WHITE, bold=True, align="left", multiline=True, middle=True),
    ]}]})
    symbols.append({"name": cls, "layers": [{"name": "button", "placements": [
        {"symbol": f"HintFace{page}", "name": "mc"}]}]})
    content.append({"symbol": cls, "x": BTN_X0 + col * BTN_DX, "y": BTN_Y0 + screen * VIEW_H + row * BTN_DY})
symbols.append({"name": "HintListContent", "layers": [{"name": "buttons", "placements": content}]})

symbols.append({"name": "HintArrowUp", "layers": [{"name": "face", "placements": arrow(True)}]})
symbols.append({"name": "HintArrowDown", "layers": [{"name": "face", "placements": arrow(False)}]})

# The frame over the strip hides the buttons outside the window: the whole
# stage but the window, opaque, and it takes the taps there.
frame = (f"M-40 -40 H840 V520 H-40 Z M{VIEW_X} {VIEW_Y} H{VIEW_X + VIEW_W} V{VIEW_Y + VIEW_H} H{VIEW_X} Z")
symbols.append({"name": "Symbol407copy2_262", "layers": [
    {"name": "strip", "placements": [{"symbol": "HintListContent", "name": "content"}]},
    {"name": "frame", "placements": [
        {"path": frame, "fill": NIGHT, "evenOdd": True},
        # An outline only: it takes no taps inside the window.
        {"path": f"M{VIEW_X} {VIEW_Y} h{VIEW_W} v{VIEW_H} h-{VIEW_W} Z", "stroke": stroke(GOLD, 3)}]},
    {"name": "arrows", "placements": [
        # Down_Arr moves the strip down, back to the first hints: it points up.
        {"symbol": "HintArrowUp", "name": "Down_Arr", "x": 604, "y": 92},
        {"symbol": "HintArrowDown", "name": "Up_Arr", "x": 604, "y": 378},
        text(key("hints.more"), [572, 290, 64, 40], 13, CREAM, multiline=True)]},
]})

# --- the offer: the list, the video button and the close button ---
symbols.append({"name": "OfferVideoButton", "layers": [{"name": "face", "placements": [
    {"roundRect": [0, 4, 140, 150, 16], "fill": SHADOW},
    {"roundRect": [0, 0, 140, 150, 16], "fill": RED, "stroke": stroke(CREAM)},
    {"roundRect": [6, 5, 128, 40, 10], "fill": "#ffffff22"},
    {"emoji": "🎬", "box": [46, 14, 48, 48]},
    text(key("hints.watch_video"), [8, 72, 124, 64], 20, WHITE, bold=True, multiline=True)]}]})
symbols.append({"name": "OfferCloseButton", "layers": [{"name": "face", "placements":
    button_face(140, 64, TEAL, "❌", key("button.close"))}]})
symbols.append({"name": "Symbol2copy18_500", "layers": [
    {"name": "window", "placements": [{"rect": [VIEW_X, VIEW_Y, VIEW_W, VIEW_H], "fill": CREAM}]},
    {"name": "list", "placements": [{"symbol": "Symbol407copy2_262", "name": "list"}]},
    {"name": "side", "placements": [
        text(key("hints.header"), [VIEW_X, 8, 620, 28], 19, CREAM, bold=True,
             align="left"),
        {"symbol": "OfferVideoButton", "name": "vid_Btn", "x": 648, "y": 48},
        text(key("hints.video_note"), [648, 204, 140, 62], 12,
             CREAM, multiline=True),
        {"symbol": "WhatNowButton", "name": "whatNow", "x": 648, "y": 272},
        {"symbol": "OfferCloseButton", "name": "vidNo_Btn", "x": 648, "y": 346}]},
]})

# --- "What now?": a hint for where the player is, one tier more each tap ---
symbols.append({"name": "WhatNowFace", "layers": [{"name": "face", "placements":
    button_face(140, 60, GOLD, "💡", key("whatnow.button"), 15)}]})
symbols.append({"name": "WhatNowButton", "layers": [{"name": "button", "placements": [
    {"symbol": "WhatNowFace"}]}]})
symbols.append({"name": "WhatNowMoreFace", "layers": [{"name": "face", "placements":
    button_face(240, 60, TEAL, "➡️", key("whatnow.more"))}]})
symbols.append({"name": "WhatNowPage", "layers": [{"name": "page", "placements": [
    {"rect": [0, 0, 800, 480], "fill": NIGHT},
    {"roundRect": [40, 22, 720, 404, 22], "fill": "#00000066"},
    {"roundRect": [40, 16, 720, 404, 22], "fill": CREAM, "stroke": stroke(NAVY, 4)},
    text(key("whatnow.title"), [40, 40, 720, 40], 30, NAVY, bold=True),
    {"field": "", "name": "step", "box": [600, 52, 140, 22], "font": {"size": 15, "italic": True}, "color": MUTED,
     "align": "right"},
    {"line": [120, 88, 680, 88], "stroke": stroke(GOLD, 3)},
    {"field": "", "name": "tiers", "box": [74, 100, 652, 236], "font": {"size": 21}, "color": NAVY, "align": "left",
     "multiline": True},
    {"symbol": "WhatNowMoreFace", "name": "more", "x": 480, "y": 344}]}]})

# --- the hint panel: frame 1 empty, one page per frame that a button opens ---
symbols.append({"name": "HintBackFace", "layers": [{"name": "face", "placements":
    button_face(240, 60, RED, "↩️", key("hints.back"))}]})
symbols.append({"name": "Symbol3copy2_471", "layers": [{"name": "button", "placements": [
    {"symbol": "HintBackFace"}]}]})
for i, (page, _) in enumerate(PAGES):
    symbols.append({"name": f"HintPage{page}", "layers": [{"name": "page", "placements": [
        {"rect": [0, 0, 800, 480], "fill": NIGHT},
        {"roundRect": [40, 22, 720, 404, 22], "fill": "#00000066"},
        {"roundRect": [40, 16, 720, 404, 22], "fill": CREAM, "stroke": stroke(NAVY, 4)},
        text(key("hints.counter", n=i + 1, total=len(PAGES)), [40, 28, 720, 20], 14, MUTED, italic=True),
        text(key(f"hints.{i + 1:02d}.title"), [40, 48, 720, 40], 30, NAVY, bold=True),
        {"line": [120, 96, 680, 96], "stroke": stroke(GOLD, 3)},
        text(key(f"hints.{i + 1:02d}.text"), [74, 106, 652, 232], 22, NAVY, align="left", multiline=True)]}]})
pages = [{"symbol": f"HintPage{page}", "frames": page} for page, *_ in PAGES]
# The last frame is the graded hint ("What now?"), after the 38 pages.
WHAT_NOW_FRAME = 42
# Every page has its own back button: a page covers the list, and its button is the way back to it.
backs = [{"symbol": "Symbol3copy2_471", "frames": page, "x": 280, "y": 344} for page, *_ in PAGES]
backs.append({"symbol": "Symbol3copy2_471", "frames": WHAT_NOW_FRAME, "x": 80, "y": 344})
symbols.append({"name": "HintPages", "frames": WHAT_NOW_FRAME, "labels": {"whatnow": WHAT_NOW_FRAME}, "layers": [
    {"name": "pages", "placements": pages + [{"symbol": "WhatNowPage", "name": "whatnow", "frames": WHAT_NOW_FRAME}]},
    {"name": "back", "placements": backs}]})


if len(sys.argv) != 2:
    sys.exit("usage: gen_hint_art.py OUT.json")
write_symbols(sys.argv[1], symbols)
