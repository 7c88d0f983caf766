#!/usr/bin/env python3
"""Writes art/symbols/panel.json: the close-up panel `panel` (sdfdsfds_213),
its close button and its fourteen close-ups. Every close-up shares one card,
so the frames are described below in a few lines each and generated; edit
here, then run
    tools/gen_panel_art.py art/symbols/panel.json"""
import math, sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import key, slug, write_symbols

# The card every close-up shows: above the rooms, right of the bar, clear of
# the banner along the bottom 50 px.
CARD = [100, 14, 680, 408]
CX = CARD[0] + CARD[2] / 2          # middle of the card
BODY = [124, 70, 632, 340]          # where a close-up's picture goes
BCX, BCY = BODY[0] + BODY[2] / 2, BODY[1] + BODY[3] / 2
BTN = (744, 50)                     # the close button's centre

INK = "#1d2233"
PAPER = "#f6e7c1"


def stroke(c, w=2):
    return {"color": c, "width": w}


def text(t, box, size, color=INK, bold=False, family=None, multiline=False, italic=False):
    font = {"size": size, "bold": bold}
    if family:
        font["family"] = family
    if italic:
        font["italic"] = True
    p = {"text": t, "box": box, "font": font, "color": color, "align": "center"}
    if multiline:
        p["multiline"] = True
    return p


# --- surfaces the close-up clips of later rooms will sit on ---

def bench():
    x, y, w, h = BODY
    parts = [{"roundRect": [x, y + 60, w, h - 60, 10], "fill": "#7a5230", "stroke": stroke("#3f2812", 3)}]
    for k in range(1, 5):
        yy = y + 60 + k * (h - 60) / 5
        parts.append({"line": [x + 6, yy, x + w - 6, yy], "stroke": stroke("#5c3b1f", 2)})
    for gx, gy in ((190, 190), (420, 250), (600, 170), (300, 330), (540, 350)):
        parts.append({"path": f"M{gx} {gy} q30 -8 60 0 q30 8 60 0", "stroke": stroke("#8f6640", 1.5)})
    parts.append({"rect": [x, y, w, 60], "fill": "#3b2b20"})  # the wall behind the bench
    return parts


def cloth():
    x, y, w, h = BODY
    parts = [{"roundRect": [x, y, w, h, 14], "fill": "#2f5d46", "stroke": stroke("#163324", 3)},
             {"roundRect": [x + 14, y + 14, w - 28, h - 28, 10], "stroke": stroke("#e8d9a8", 1.5)}]
    for k in range(1, 8):
        xx = x + k * w / 8
        parts.append({"line": [xx, y + 20, xx, y + h - 20], "stroke": stroke("#356a50", 1)})
    return parts


def stone():
    x, y, w, h = BODY
    parts = [{"roundRect": [x, y, w, h, 8], "fill": "#77746c", "stroke": stroke("#3d3b36", 3)}]
    for (a, b, c, d) in ((x, y + 120, x + 260, y + 110), (x + 260, y + 110, x + w, y + 140),
                         (x + 180, y, x + 200, y + 115), (x + 430, y + 125, x + 410, y + h),
                         (x, y + 250, x + 200, y + 240)):
        parts.append({"line": [a, b, c, d], "stroke": stroke("#55524b", 3)})
    return parts


SURFACES = {"bench": bench, "cloth": cloth, "stone": stone}

# The close-ups that hold a clip of their own. Those clips are drawn with the
# hotspots (tools/gen_hotspot_art.py) and, for the skull board, with the
# sockets (tools/gen_socket_art.py). Frame: (title, surface, clip class).
CLOSEUPS = {
    2: ("Hammer head", "bench", "Symbol157copy_219"),
    3: ("Clay pot", "cloth", "Symbol158_221"),
    5: ("Paint bottle", "bench", "Symbol164_236"),
    6: ("Skull board", "stone", "Symbol165_239"),
    10: ("Glass jar", "cloth", "Symbol167_248"),
    11: ("Pots", "cloth", "Symbol2copy5_252"),
    12: ("Flask", "bench", "Symbol199copy_254"),
    13: ("Towel", "stone", "Symbol126copy_256"),
}


# --- the clue views ---

def sheet(w, h, fill=PAPER, edge="#9b8a66"):
    """A sheet of paper centred on the body."""
    return [{"roundRect": [BCX - w / 2 + 6, BCY - h / 2 + 8, w, h, 6], "fill": "#00000055"},
            {"roundRect": [BCX - w / 2, BCY - h / 2, w, h, 6], "fill": fill, "stroke": stroke(edge, 2)}]


def grid_note():
    """4 rows x 5 columns; only five cells carry a digit."""
    rows, cols, cw, ch = 4, 5, 76, 70
    digits = {(1, 1): 4, (1, 4): 6, (3, 3): 7, (3, 5): 2, (4, 2): 9}
    gx, gy = BCX - cols * cw / 2, BCY - rows * ch / 2 + 6
    parts = sheet(cols * cw + 60, rows * ch + 60)
    for r in range(rows + 1):
        parts.append({"line": [gx, gy + r * ch, gx + cols * cw, gy + r * ch], "stroke": stroke("#6f6148", 2)})
    for c in range(cols + 1):
        parts.append({"line": [gx + c * cw, gy, gx + c * cw, gy + rows * ch], "stroke": stroke("#6f6148", 2)})
    for (r, c), d in sorted(digits.items()):
        parts.append(text(str(d), [gx + (c - 1) * cw, gy + (r - 1) * ch + 6, cw, ch - 8], 46, bold=True))
    return parts


def letter():
    parts = sheet(500, 300)
    parts.append(text(key("clue.letter"),
                      [BCX - 220, BCY - 80, 440, 180], 30, family="DejaVu Serif", italic=True, multiline=True))
    parts.append({"ellipse": [BCX + 170, BCY + 90, 40, 40], "fill": "#9b2a22", "stroke": stroke("#5e140f", 2)})
    return parts


def hand(fill, edge):
    """A hand standing up, fingers up, about 40 x 56 around (0, 0)."""
    s = stroke(edge, 2)
    return [
        {"roundRect": [-20, -8, 10, 26, 5], "rotation": -30, "fill": fill, "stroke": s},
        {"roundRect": [-16, -28, 8, 32, 4], "fill": fill, "stroke": s},
        {"roundRect": [-7, -33, 8, 37, 4], "fill": fill, "stroke": s},
        {"roundRect": [2, -31, 8, 35, 4], "fill": fill, "stroke": s},
        {"roundRect": [11, -24, 8, 28, 4], "fill": fill, "stroke": s},
        {"roundRect": [-17, -4, 36, 30, 9], "fill": fill, "stroke": s},
    ]


def at(parts, dx, dy, k=1):
    """The parts k times larger about their origin, moved to (dx, dy)."""
    out = []
    for p in parts:
        q = dict(p)
        q["x"] = q.get("x", 0) * k + dx
        q["y"] = q.get("y", 0) * k + dy
        if k != 1:
            q["scaleX"] = q["scaleY"] = k
        out.append(q)
    return out


# The hand cabinet's halves: five wooden hands on the left, three stone ones on the right.
LEFT_SLOTS = [(55, 70), (125, 70), (195, 70), (90, 200), (160, 200)]
RIGHT_SLOTS = [(70, 80), (180, 80), (125, 205)]
WOOD = ("#a8733f", "#5c3b1a")
STONE = ("#a3a3a0", "#55554f")


def cabinet_half(side, slots, colours):
    """One half of the hand cabinet, torn along the middle, a hand in each slot."""
    w, h = 250, 300
    x0 = BCX - w / 2
    y0 = BCY - h / 2
    parts = sheet(w + 70, h + 30)
    parts.append({"rect": [x0, y0 + 10, w, h - 20], "fill": "#6b4a2a", "stroke": stroke("#3a2410", 3)})
    # The torn edge lies where the other half would go on.
    tear = x0 + w if side == "left" else x0
    zig = " ".join(f"L{tear + (6 if k % 2 else -6):.0f} {y0 + 10 + k * 14:.0f}" for k in range(1, 21))
    parts.append({"path": f"M{tear} {y0 + 10} {zig}", "stroke": stroke("#f6e7c1", 4)})
    for sx, sy in ((x0 + dx, y0 + dy) for dx, dy in slots):
        parts.append({"roundRect": [sx - 31, sy - 48, 62, 96, 8], "fill": "#3a2410"})
        parts += at(hand(*colours), sx, sy + 2, 1.35)
    return parts


def ring_order():
    """Tokens 1-6 clockwise from the top, the hub empty."""
    r, tr = 112, 34
    parts = sheet(330, 320)
    parts.append({"ellipse": [BCX - r, BCY - r, 2 * r, 2 * r], "stroke": stroke("#6f6148", 3)})
    parts.append({"ellipse": [BCX - tr, BCY - tr, 2 * tr, 2 * tr], "fill": "#e9d9ad", "stroke": stroke("#6f6148", 3)})
    for k in range(6):
        a = -math.pi / 2 + k * math.pi / 3
        x, y = BCX + r * math.cos(a), BCY + r * math.sin(a)
        parts.append({"line": [BCX + tr * math.cos(a), BCY + tr * math.sin(a),
                               BCX + (r - tr) * math.cos(a), BCY + (r - tr) * math.sin(a)],
                      "stroke": stroke("#9b8a66", 2)})
        parts.append({"ellipse": [round(x - tr, 1), round(y - tr, 1), 2 * tr, 2 * tr], "fill": "#f2c230",
                      "stroke": stroke("#9a7410", 3)})
        parts.append(text(str(k + 1), [round(x - tr, 1), round(y - tr + 8, 1), 2 * tr, 2 * tr - 12], 36, bold=True))
    return parts


def clue3_note():
    w, h = 520, 250
    parts = sheet(w, h, fill="#efdcb0", edge="#8a6a3c")
    for y in (BCY - h / 2 - 8, BCY + h / 2 - 8):
        parts.append({"roundRect": [BCX - w / 2 - 14, y, w + 28, 18, 9], "fill": "#8a5a2b", "stroke": stroke("#4a2c10", 2)})
    parts.append(text(key("clue.scroll"),
                      [BCX - 230, BCY - 66, 460, 160], 28, family="DejaVu Serif", multiline=True))
    return parts


# Frame: (title, picture) for the notes the player reads.
CLUES = {
    4: ("Grid note", grid_note),
    7: ("Letter", letter),
    8: ("Old note", lambda: cabinet_half("left", LEFT_SLOTS, WOOD)),
    9: ("Torn note", lambda: cabinet_half("right", RIGHT_SLOTS, STONE)),
    14: ("Folded note", ring_order),
    15: ("Scroll", clue3_note),
}

FRAMES = 15
assert sorted(list(CLOSEUPS) + list(CLUES)) == list(range(2, FRAMES + 1))

symbols = []

symbols.append({"name": "PanelCloseButton", "layers": [{"name": "face", "placements": [
    {"ellipse": [-26, -23, 52, 52], "fill": "#00000055"},
    {"ellipse": [-26, -26, 52, 52], "fill": "#c8553d", "stroke": stroke(PAPER, 3)},
    {"line": [-10, -10, 10, 10], "stroke": stroke("#fffaf0", 5)},
    {"line": [-10, 10, 10, -10], "stroke": stroke("#fffaf0", 5)}]}]})

for frame in sorted(CLUES):
    title, picture = CLUES[frame]
    symbols.append({"name": f"PanelClue{frame}", "layers": [{"name": "note", "placements": picture()}]})

for name in sorted(SURFACES):
    symbols.append({"name": f"PanelSurface_{name}", "layers": [{"name": "surface", "placements": SURFACES[name]()}]})

# Each frame's title is its item's name, the same text as the item's caption.
titles = {**{f: key("item." + slug(c[0])) for f, c in CLOSEUPS.items()},
          **{f: key("item." + slug(c[0])) for f, c in CLUES.items()}}
symbols.append({"name": "sdfdsfds_213", "frames": FRAMES, "layers": [
    # The backdrop dims the room and keeps taps from reaching it.
    {"name": "backdrop", "placements": [{"rect": [0, 0, 800, 480], "frames": [2, FRAMES], "fill": "#0b0d14cc"}]},
    {"name": "card", "placements": [
        {"roundRect": [CARD[0] + 4, CARD[1] + 6] + CARD[2:] + [20], "frames": [2, FRAMES], "fill": "#00000066"},
        {"roundRect": CARD + [20], "frames": [2, FRAMES], "fill": "#2b2117", "stroke": stroke("#c9a86a", 3)}]},
    {"name": "titles", "placements": [text(titles[f], [CARD[0] + 60, CARD[1] + 12, CARD[2] - 120, 34], 24, PAPER, True)
                                      | {"frames": f} for f in range(2, FRAMES + 1)]},
    {"name": "surfaces", "placements": [{"symbol": f"PanelSurface_{CLOSEUPS[f][1]}", "frames": f}
                                        for f in sorted(CLOSEUPS)]},
    {"name": "clues", "placements": [{"symbol": f"PanelClue{f}", "frames": f} for f in sorted(CLUES)]},
    {"name": "close-ups", "placements": [{"symbol": CLOSEUPS[f][2], "frames": f, "x": BCX, "y": BCY}
                                         for f in sorted(CLOSEUPS)]},
    # One close button over every frame, so that its binding outlives the frames.
    {"name": "close", "placements": [{"symbol": "PanelCloseButton", "name": "btn", "x": BTN[0], "y": BTN[1]}]},
]})


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_panel_art.py OUT.json")
    write_symbols(sys.argv[1], symbols)
