#!/usr/bin/env python3
"""Writes art/symbols/inventory.json: the inventory bar, its 82 icons and
slot anchors, the caption clip and the flying picture. The bar repeats one
shape 82 and 40 times, so it is generated; edit here, then run
    tools/gen_inventory_art.py art/symbols/inventory.json"""
import math, sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import key, slug, write_symbols

PITCH = 62          # slot k sits at y = 84 + PITCH * k
SLOTS = 40
S0X, S0Y = 45, 84

def E(g, box=40, dx=0, dy=0):
    h = box / 2
    return {"emoji": g, "box": [dx - h, dy - h, box, box]}

def stroke(c, w=1.5):
    return {"color": c, "width": w}

def star(r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / n
        pts.append(f"{r*math.cos(a):.1f} {r*math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"

def quarter(which, fill="#b08040", edge="#5a3a18"):
    paths = {
        1: ("M0 0 H-20 A20 20 0 0 1 0 -20 Z", 10, 10),
        2: ("M0 0 V-20 A20 20 0 0 1 20 0 Z", -10, 10),
        3: ("M0 0 V20 A20 20 0 0 1 -20 0 Z", 10, -10),
        4: ("M0 0 H20 A20 20 0 0 1 0 20 Z", -10, -10),
    }
    d, x, y = paths[which]
    return [{"path": d, "x": x, "y": y, "fill": fill, "stroke": stroke(edge, 2)},
            {"ellipse": [-3, -3, 6, 6], "x": x + (-6 if x > 0 else 6), "y": y + (-6 if y > 0 else 6), "fill": edge}]

def hand(fill, edge):
    s = stroke(edge, 1.2)
    return [
        {"roundRect": [-3, -9, 6, 15, 3], "x": -12, "y": 8, "rotation": -40, "fill": fill, "stroke": s},
        {"roundRect": [-11, -16, 5.4, 20, 2.7], "fill": fill, "stroke": s},
        {"roundRect": [-5.4, -20, 5.4, 24, 2.7], "fill": fill, "stroke": s},
        {"roundRect": [0.2, -19, 5.4, 23, 2.7], "fill": fill, "stroke": s},
        {"roundRect": [5.8, -14, 5.4, 18, 2.7], "fill": fill, "stroke": s},
        {"roundRect": [-11, -2, 22.2, 20, 6], "fill": fill, "stroke": s},
    ]

def button(dark, light, number=None):
    """A round button; `number` is its place on the ring board, so that the
    two buttons differ by more than their colour."""
    face = [{"ellipse": [-16, -16, 32, 32], "fill": dark, "stroke": stroke("#222", 1.5)},
            {"ellipse": [-11, -13, 22, 22], "fill": light},
            {"ellipse": [-6, -10, 9, 6], "fill": "#ffffff88"}]
    if number is not None:
        face.append({"text": str(number), "box": [-11, -11, 22, 20], "font": {"size": 15, "bold": True},
                     "color": "#fff6e0", "align": "center"})
    return face

def towel(cloth, edge, band):
    return [{"roundRect": [-18, -14, 36, 28, 4], "fill": cloth, "stroke": stroke(edge)},
            {"rect": [-18, -7, 36, 4], "fill": band},
            {"rect": [-18, 3, 36, 4], "fill": band},
            {"line": [-12, -14, -12, 14], "stroke": stroke(edge, 1)}]

FLASK = "M-4 -18 H4 V-6 L14 11 Q16 18 9 18 H-9 Q-16 18 -14 11 L-4 -6 Z"

def flask(liquid=None):
    parts = [{"path": FLASK, "fill": "#dff1fa88", "stroke": stroke("#6fa8c8", 2)}]
    if liquid:
        parts.insert(0, {"path": "M-9.5 3 H9.5 L14 11 Q16 18 9 18 H-9 Q-16 18 -14 11 Z", "fill": liquid})
    parts.append({"rect": [-6, -21, 12, 4], "fill": "#8a6a44"})
    return parts

def pot(x, body, rim, w=24):
    h = w / 2
    return [{"ellipse": [x - h, -4, w, 20], "fill": body, "stroke": stroke("#4a2410", 1.2)},
            {"roundRect": [x - h * 0.65, -10, w * 0.65, 7, 2], "fill": rim, "stroke": stroke("#4a2410", 1)}]

def token():
    return [{"ellipse": [-16, -16, 32, 32], "fill": "#f2c230", "stroke": stroke("#9a7410", 2)},
            {"ellipse": [-9, -9, 18, 18], "stroke": stroke("#c99a1a", 1.5)}]

def scaled(parts, k):
    """The same picture k times larger about the item's centre."""
    out = []
    for part in parts:
        q = dict(part)
        q["scaleX"] = q.get("scaleX", 1) * k
        q["scaleY"] = q.get("scaleY", 1) * k
        if "x" in q: q["x"] = q["x"] * k
        if "y" in q: q["y"] = q["y"] * k
        out.append(q)
    return out

GEAR = "\u2699\ufe0f"

# A jar opener: a toothed steel jaw that grips a lid, on a wooden handle.
JAR_OPENER = [{"line": [-17, 17, -3, 3], "stroke": stroke("#6b4a2a", 7)},
              {"line": [-17, 17, -3, 3], "stroke": stroke("#8b6a44", 3)},
              {"path": "M-2 4 A13 13 0 1 1 15 -11", "stroke": stroke("#9aa0a6", 5)},
              {"path": "M-2 4 A13 13 0 1 1 15 -11", "stroke": stroke("#d8dde2", 1.5)}] + \
             [{"line": [6 + 9 * math.cos(a), -4 + 9 * math.sin(a), 6 + 5 * math.cos(a), -4 + 5 * math.sin(a)],
               "stroke": stroke("#6d7278", 2)} for a in (math.radians(d) for d in (100, 150, 200, 250, 300))]

# The offering: a brass bowl on a foot, heaped with fruit.
OFFERING = [{"ellipse": [-9, 9, 18, 6], "fill": "#8a6420"},
            {"rect": [-3, 4, 6, 7], "fill": "#a8782a"},
            {"ellipse": [-7, -12, 12, 12], "fill": "#7d3c98", "stroke": stroke("#4a1f6a", 1)},
            {"ellipse": [-15, -8, 14, 14], "fill": "#e67e22", "stroke": stroke("#8a4a10", 1)},
            {"ellipse": [2, -9, 14, 14], "fill": "#c0392b", "stroke": stroke("#6a1a12", 1)},
            {"path": "M8 -9 q2 -5 6 -6", "stroke": stroke("#3a7a3a", 1.5)},
            {"path": "M-19 -1 H19 Q17 9 0 9 Q-17 9 -19 -1 Z", "fill": "#d9a23b", "stroke": stroke("#7a5416", 1.5)}]

# The three notes, told apart at a glance: each shows what it is a part of.
def _paper(d, fill, edge):
    return {"path": d, "fill": fill, "stroke": stroke(edge, 1.5)}

OLD_NOTE = [_paper("M-15 -19 H15 V19 H-15 Z", "#d8c08a", "#8a6a3c"),
            {"path": "M-15 -19 H15 V-13 H-15 Z", "fill": "#c4a870"}] + \
           [{"roundRect": [x - 2.5, -6, 5, 14, 2.5], "fill": "#a8733f", "stroke": stroke("#5c3b1a", 1)} for x in (-8, 0, 8)]
TORN_NOTE = [_paper("M-15 -19 H9 L14 -13 L9 -7 L14 -1 L9 5 L14 11 L9 19 H-15 Z", "#f4f1ea", "#8a8a84")] + \
            [{"roundRect": [x - 2.5, -6, 5, 14, 2.5], "fill": "#a3a3a0", "stroke": stroke("#55554f", 1)} for x in (-8, 0)]
FOLDED_NOTE = [_paper("M-15 -19 H8 L15 -12 V19 H-15 Z", "#f6e7c1", "#9b8a66"),
               {"path": "M8 -19 V-12 H15 Z", "fill": "#d8c89a", "stroke": stroke("#9b8a66", 1)}] + \
              [{"ellipse": [round(9 * math.sin(math.radians(60 * k)) - 3, 1), round(2 - 9 * math.cos(math.radians(60 * k)) - 3, 1),
                            6, 6], "fill": "#f2c230", "stroke": stroke("#9a7410", 1)} for k in range(6)]

# The exit panel's valve handle: a red wheel with spokes round a brass hub.
VALVE_HANDLE = [{"ellipse": [-17, -17, 34, 34], "stroke": stroke("#c0392b", 5)},
                {"line": [-15, 0, 15, 0], "stroke": stroke("#a02a20", 3)},
                {"line": [0, -15, 0, 15], "stroke": stroke("#a02a20", 3)},
                {"ellipse": [-6, -6, 12, 12], "fill": "#c9a13b", "stroke": stroke("#6a4a10", 1.5)}]
WOOD_HAND = hand("#a8733f", "#5c3b1a")
STONE_HAND = hand("#a3a3a0", "#55554f")
HEAD = "\U0001F5FF"

grid = " ".join(f"M{x} -14 V14" for x in (-7.5, -2.5, 2.5, 7.5)) + " " + \
       " ".join(f"M-13 {y} H13" for y in (-8.4, -2.8, 2.8, 8.4))

# Each item: its name (the catalog key of its caption is item.<name as a slug>,
# whose English is in art/texts.json) and its icon.
ITEMS = {
    1: ("Axe", [E("\U0001FA93")]),
    2: ("Skull", [E("\U0001F480")]),
    3: ("Stick", [{"line": [-17, 17, 17, -17], "stroke": stroke("#8b5a2b", 6)},
                  {"line": [4, -4, 13, 1], "stroke": stroke("#8b5a2b", 3)}]),
    4: ("Bucket", [E("\U0001FAA3")]),
    5: ("Stone shape", [{"path": star(20, 9), "fill": "#9c9a92", "stroke": stroke("#4f4d47", 2)},
                        {"path": star(9, 4), "fill": "#b9b7ae"}]),
    6: ("Panel piece", scaled(quarter(1), 1.5)),
    7: ("Copper coin", [E("\U0001FA99")]),
    8: ("Panel piece", scaled(quarter(2), 1.5)),
    9: ("Panel piece", scaled(quarter(3), 1.5)),
    10: ("Glass bead", [{"ellipse": [-14, -14, 28, 28], "fill": "#3a7bd5", "stroke": stroke("#1d3f73", 2)},
                        {"ellipse": [-8, -9, 9, 6], "fill": "#ffffffaa"}]),
    11: ("Panel piece", scaled(quarter(4), 1.5)),
    12: ("Rusty key", [E("\U0001F5DD\ufe0f")]),
    13: ("Sink plug", scaled([{"ellipse": [-4, -20, 8, 8], "stroke": stroke("#aaaaaa", 2)},
                       {"line": [0, -12, 0, -3], "stroke": stroke("#aaaaaa", 2)},
                       {"ellipse": [-15, -4, 30, 20], "fill": "#2a2a2a", "stroke": stroke("#777777", 2)},
                       {"ellipse": [-9, 0, 18, 9], "fill": "#444444"}], 1.1)),
    14: ("Iron nail", scaled([{"line": [0, -14, 0, 19], "stroke": stroke("#8a8f96", 4)},
                       {"rect": [-9, -19, 18, 5], "fill": "#6d7278"}], 1.1)),
    15: ("Towel", towel("#efe3c4", "#9b8a66", "#c0504d")),
    16: ("Hook", [E("\U0001FA9D")]),
    17: ("Magnet", [E("\U0001F9F2")]),
    18: ("Match", scaled([{"line": [-13, 15, 8, -6], "stroke": stroke("#e0c080", 3)},
                   {"ellipse": [5, -13, 9, 9], "fill": "#c0392b"}], 1.15)),
    19: ("Letter", [E("\u2709\ufe0f")]),
    20: ("Knife", [E("\U0001F52A")]),
    21: ("Jar opener", JAR_OPENER),
    22: ("Sword", [E("\U0001F5E1\ufe0f")]),
    23: ("Iron weight", scaled([{"ellipse": [-7, -20, 14, 14], "stroke": stroke("#4a4d52", 4)},
                         {"path": "M-17 18 L17 18 L11 -7 L-11 -7 Z", "fill": "#4a4d52", "stroke": stroke("#222222")}], 1.15)),
    24: ("Candle", [E("\U0001F56F\ufe0f")]),
    25: ("Wooden hand", WOOD_HAND), 26: ("Wooden hand", WOOD_HAND), 27: ("Wooden hand", WOOD_HAND),
    28: ("Wooden hand", WOOD_HAND), 29: ("Wooden hand", WOOD_HAND),
    30: ("Old note", OLD_NOTE),
    31: ("Torn note", TORN_NOTE),
    32: ("Red button", button("#7a1f1f", "#d33b3b", 2)),
    33: ("Blue button", button("#1f3a7a", "#3b6fd3", 6)),
    34: ("Tap handle", [{"roundRect": [-19, -4, 38, 8, 4], "fill": "#c9a13b", "stroke": stroke("#7a5c16")},
                        {"roundRect": [-4, -19, 8, 38, 4], "fill": "#c9a13b", "stroke": stroke("#7a5c16")},
                        {"ellipse": [-6, -6, 12, 12], "fill": "#8a6a1e"}]),
    35: ("Stone hand", STONE_HAND), 36: ("Stone hand", STONE_HAND), 37: ("Stone hand", STONE_HAND),
    38: ("Spanner", [E("\U0001F527")]),
    39: ("Silver emblem", [{"ellipse": [-19, -19, 38, 38], "fill": "#e8eef4", "stroke": stroke("#6a7a88", 2)},
                           {"ellipse": [-14, -14, 28, 28], "stroke": stroke("#a8b8c8", 1.5)},
                           {"path": "M0 -11 L3.3 -3.3 L11 -2.2 L5.5 3.3 L6.6 11 L0 6.6 L-6.6 11 L-5.5 3.3 L-11 -2.2 L-3.3 -3.3 Z",
                            "fill": "#98a8b8", "stroke": stroke("#6a7a88", 1)}]),
    40: ("Stone head", [E(HEAD)]), 41: ("Stone head", [E(HEAD)]), 42: ("Stone head", [E(HEAD)]),
    43: ("Stone head", [E(HEAD)]), 44: ("Stone head", [E(HEAD)]),
    45: ("Mug", [E("\u2615")]),
    46: ("Mallet", scaled([{"rect": [-3, -4, 6, 23], "fill": "#c49a6c", "stroke": stroke("#6b4a2a", 1)},
                    {"roundRect": [-17, -18, 34, 15, 3], "fill": "#8b5a2b", "stroke": stroke("#4a2c10")}], 1.15)),
    47: ("Idol key", [E("\U0001F511")]),
    48: ("Wood", [E("\U0001FAB5")]),
    49: ("Gear", [E(GEAR)]),
    50: ("Crowbar", scaled([{"path": "M-15 18 L9 -10 Q14 -17 19 -12", "stroke": stroke("#c0392b", 5)}], 1.1)),
    51: ("Gear", [E(GEAR)]),
    52: ("Shovel", [{"line": [-18, -18, 3, 3], "stroke": stroke("#8b5a2b", 4)},
                    {"line": [-21, -14, -14, -21], "stroke": stroke("#8b5a2b", 4)},
                    {"path": "M0 -1 L13 12 L5 20 L-8 7 Z", "fill": "#9aa0a6", "stroke": stroke("#555555")}]),
    53: ("Hammer head", scaled([{"roundRect": [-17, -9, 34, 18, 3], "fill": "#6d7278", "stroke": stroke("#33373b", 2)},
                         {"ellipse": [-3, -5, 6, 10], "fill": "#222222"}], 1.2)),
    54: ("Offering", OFFERING),
    55: ("Gear", [E(GEAR)]),
    56: ("Chess piece", [E("\u265f\ufe0f")]),
    57: ("Sweet", [E("\U0001F36C")]),
    58: ("Paint bottle", [E("\U0001F9F4")]),
    59: ("Hammer", [E("\U0001F528")]),
    60: ("Small pot", scaled(pot(0, "#b5653a", "#8d4a26"), 1.5)),
    61: ("Colours", [E("\U0001F3A8")]),
    62: ("Skull crown", [{"path": "M-19 14 L-19 -12 L-10 -2 L0 -18 L10 -2 L19 -12 L19 14 Z", "fill": "#d9a23b",
                           "stroke": stroke("#7a5416", 2)},
                          {"rect": [-19, 8, 38, 7], "fill": "#b8862e"},
                          E("\U0001F480", 14, -9, 4), E("\U0001F480", 14, 9, 4), E("\U0001F480", 14, 0, -4)]),
    63: ("Diamond", [E("\U0001F48E")]),
    64: ("Flask", flask()),
    65: ("Green essence", [{"path": "M0 -19 C8 -7 14 1 14 7 A14 14 0 0 1 -14 7 C-14 1 -8 -7 0 -19 Z",
                            "fill": "#2ecc71", "stroke": stroke("#1b7a43")},
                           {"ellipse": [-8, 0, 6, 9], "fill": "#ffffff77"}]),
    66: ("Green flask", flask("#2ecc71")),
    67: ("Wet towel", towel("#a9cbea", "#4a6f94", "#5b87b5") +
         [{"ellipse": [14, 12, 5, 7], "fill": "#4aa3df"}, {"ellipse": [-4, 15, 4, 6], "fill": "#4aa3df"}]),
    68: ("Valve handle", VALVE_HANDLE),
    69: ("Clay pot", [E("\U0001F3FA")]),
    70: ("Folded note", FOLDED_NOTE),
    71: ("Feather", [E("\U0001FAB6")]),
    72: ("Gear", [E(GEAR)]),
    73: ("Yellow token", token()), 74: ("Yellow token", token()), 75: ("Yellow token", token()),
    76: ("Small knife", scaled([{"line": [-18, 17, -9, 8], "stroke": stroke("#6b4a2a", 5)},
                         {"path": "M-11 6 L9 -12 Q15 -16 13 -8 L-7 10 Z", "fill": "#c8ccd0", "stroke": stroke("#666666")}], 1.3)),
    77: ("Torch", [E("\U0001F526")]),
    78: ("Grid note", [{"roundRect": [-15, -19, 30, 38, 2], "fill": "#f1e6c8", "stroke": stroke("#9b8a66")},
                       {"path": grid, "stroke": stroke("#8a7a5a", 0.8)}]),
    79: ("Scroll", [E("\U0001F4DC")]),
    80: ("Pots", scaled(pot(-9, "#7a8a4a", "#5a6a32", 18) + pot(9, "#b5653a", "#8d4a26", 18), 1.3)),
    81: ("Glass jar", [E("\U0001FAD9")]),
    82: ("Skull board", [{"roundRect": [-20, -20, 40, 40, 4], "fill": "#6b4a2a", "stroke": stroke("#3a2410", 2)}] +
         [{"ellipse": [x - 6.5, y - 6.5, 13, 13], "fill": "#2a1a0c"} for x, y in
          ((-11, -11), (11, -11), (0, 0), (-11, 11), (11, 11))]),
}
SKULL_SOCKETS = [(-11, -11), (11, -11), (0, 0), (-11, 11), (11, 11)]
STACKABLE = {5, 7, 10, 14, 18}

assert sorted(ITEMS) == list(range(1, 83))

symbols = []

for n in range(1, 83):
    symbols.append({"name": f"ItemArt{n}", "layers": [{"name": "picture", "placements": ITEMS[n][1]}]})

symbols.append({"name": "SkullBoardHead", "layers": [{"name": "head", "placements": [E(HEAD, 15)]}]})

for n in range(1, 83):
    layers = [
        {"name": "hit", "placements": [{"rect": [-26, -26, 52, 52], "fill": "#00000000"}]},
        {"name": "mark", "placements": [{"roundRect": [-26, -26, 52, 52, 9], "frames": 2, "fill": "#ffd54a30",
                                         "stroke": stroke("#ffd54a", 2.5)}]},
        {"name": "picture", "placements": [{"symbol": f"ItemArt{n}", "frames": [1, 2],
                                            "keys": [{"frame": 2, "scaleX": 1.08, "scaleY": 1.08}]}]},
    ]
    if n in STACKABLE:
        layers.append({"name": "count", "placements": [
            {"ellipse": [8, 9, 20, 17], "fill": "#b23a2a", "stroke": stroke("#ffffff", 1)},
            {"field": "0", "name": "gtxt", "box": [8, 10, 20, 15], "font": {"size": 11, "bold": True},
             "color": "#ffffff", "align": "center", "mouseEnabled": False}]})
    if n == 82:
        layers.append({"name": "heads", "placements": [
            {"symbol": "SkullBoardHead", "name": f"d{k + 1}", "x": x, "y": y, "visible": False, "mouseEnabled": False}
            for k, (x, y) in enumerate(SKULL_SOCKETS)]})
    symbols.append({"name": f"ItemIcon{n}", "frames": 2, "layers": layers})

symbols.append({"name": "InventorySlot", "frames": 2, "layers": [{"name": "well", "placements": [
    {"roundRect": [-27, -27, 54, 54, 9], "frames": 1, "fill": "#2b2117", "stroke": stroke("#6b5a44")},
    {"roundRect": [-27, -27, 54, 54, 9], "frames": 2, "fill": "#4d3b1a", "stroke": stroke("#ffd54a", 3)}]}]})

symbols.append({"name": "InventoryContent", "layers": [
    {"name": "slots", "placements": [{"symbol": "InventorySlot", "name": f"nn{k}", "x": S0X, "y": S0Y + PITCH * k}
                                     for k in range(SLOTS)]},
    # Every icon waits left of the stage until the layout gives it a slot; a tap
    # anywhere on an icon is a tap on the icon itself, never on its parts.
    {"name": "icons", "placements": [{"symbol": f"ItemIcon{n}", "name": f"md{n}", "x": -200, "y": S0Y,
                                      "mouseChildren": False}
                                     for n in range(1, 83)]},
]})

symbols.append({"name": "InventoryBar", "layers": [
    {"name": "frame", "placements": [{"roundRect": [4, 46, 82, 384, 14], "fill": "#15100bd9", "stroke": stroke("#8a7150", 2)}]},
    {"name": "view", "placements": [{"rect": [6, 54, 78, 372], "name": "view", "fill": "#00000000"}]},
    {"name": "content", "placements": [{"symbol": "InventoryContent", "name": "content"}]},
]})

symbols.append({"name": "ItemCaptions", "frames": 84, "labels": {"end": 84}, "layers": [
    {"name": "plate", "placements": [{"roundRect": [6, 8, 196, 30, 8], "frames": [2, 83], "fill": "#1b140ee6",
                                      "stroke": stroke("#c9a86a")}]},
    {"name": "text", "placements": [{"text": key("item." + slug(ITEMS[n][0])), "frames": n + 1, "box": [16, 14, 176, 20],
                                     "font": {"size": 15, "bold": True}, "color": "#f6ead0"} for n in range(1, 83)]},
]})

symbols.append({"name": "FlyingPicture", "frames": 82, "layers": [
    {"name": "picture", "placements": [{"symbol": f"ItemArt{n}", "frames": n} for n in range(1, 83)]}]})

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_inventory_art.py OUT.json")
    write_symbols(sys.argv[1], symbols)
