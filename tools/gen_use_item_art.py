#!/usr/bin/env python3
"""Writes art/symbols/use_items.json: the use-item spots of the house and the
final sequence. Every spot repeats the same pieces (an invisible target pad,
an item flying in, a lid or door on keyframes), so they are written from the
short descriptions below; edit here, then run
    tools/gen_use_item_art.py art/symbols/use_items.json"""
import json, sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import key

# ---------------------------------------------------------------- pieces

def st(c, w=2):
    return {"color": c, "width": w}

def rect(bx, by, w, h, fill=None, stroke=None, **k):
    p = {"rect": [bx, by, w, h]}
    if fill: p["fill"] = fill
    if stroke: p["stroke"] = stroke
    p.update(k)
    return p

def rrect(bx, by, w, h, r, fill=None, stroke=None, **k):
    p = {"roundRect": [bx, by, w, h, r]}
    if fill: p["fill"] = fill
    if stroke: p["stroke"] = stroke
    p.update(k)
    return p

def ell(bx, by, w, h, fill=None, stroke=None, **k):
    p = {"ellipse": [bx, by, w, h]}
    if fill: p["fill"] = fill
    if stroke: p["stroke"] = stroke
    p.update(k)
    return p

def path(d, fill=None, stroke=None, **k):
    p = {"path": d}
    if fill: p["fill"] = fill
    if stroke: p["stroke"] = stroke
    p.update(k)
    return p

def line(x1, y1, x2, y2, stroke, **k):
    p = {"line": [x1, y1, x2, y2], "stroke": stroke}
    p.update(k)
    return p

def text(t, box, size=22, color="#f4ecd8", bold=True, **k):
    p = {"text": t, "box": box, "font": {"size": size, "bold": bold}, "color": color, "align": "center"}
    p.update(k)
    return p

def span(p, frames):
    """The placement over frames: a number or [first, last]."""
    q = dict(p)
    q["frames"] = frames if isinstance(frames, int) else list(frames)
    return q

BOXED = ("rect", "roundRect", "ellipse")

def centred(p):
    """A box primitive redrawn about its own centre, placed at that centre, so
    that it turns and scales in place; (dx, dy) keys then move it from there."""
    q = dict(p)
    kind = next((k for k in BOXED if k in q), None)
    if kind is None or q.get("centred"):
        return q, 0, 0
    box = list(q[kind])
    cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
    box[0], box[1] = -box[2] / 2, -box[3] / 2
    q[kind] = box
    q["x"], q["y"] = cx + q.get("x", 0), cy + q.get("y", 0)
    return q, cx, cy

def keys(p, *ks):
    """Later keyframes. A symbol's x and y are where it goes; a shape's are how
    far it moves from where it is drawn."""
    q, cx, cy = (dict(p), None, None) if "symbol" in p else centred(p)
    out = []
    for k in ks:
        k = dict(k)
        if cx is not None:
            if "x" in k: k["x"] = q.get("x", 0) + k["x"]
            if "y" in k: k["y"] = q.get("y", 0) + k["y"]
        first = q.get("frames", 1)
        first = first if isinstance(first, int) else first[0]
        if k["frame"] <= first:  # a key on the first frame is the placement itself
            q.update({n: v for n, v in k.items() if n != "frame"})
            continue
        out.append(k)
    if out: q["keys"] = out
    return q

def turned(p, degrees, dx=0, dy=0):
    """A shape turned about its own centre and moved by (dx, dy)."""
    q, _, _ = centred(p)
    q["rotation"] = degrees
    q["x"] += dx
    q["y"] += dy
    return q

def item(n, x, y, frames, name=None, s=1.6, **k):
    """Item n's own picture (the one its icon shows), centred on x, y."""
    p = {"symbol": f"ItemArt{n}", "frames": frames if isinstance(frames, int) else list(frames),
         "x": x, "y": y, "scaleX": s, "scaleY": s}
    if name: p["name"] = name
    p.update(k)
    return p

def pad(name, x, y, w, h, frames):
    """An invisible target over the part of the picture that takes the tap."""
    return {"symbol": "UseTargetPad", "name": name, "frames": frames if isinstance(frames, int) else list(frames),
            "x": x, "y": y, "scaleX": w / 100, "scaleY": h / 100}

def child(symbol, name, x, y, frames, **k):
    p = {"symbol": symbol, "frames": frames if isinstance(frames, int) else list(frames), "x": x, "y": y}
    if name: p["name"] = name
    p.update(k)
    return p

def fly_in(n, x0, y0, x1, y1, first, last, s=1.6, turn=0):
    """Item n moves from (x0, y0) to (x1, y1) over the frames, then fades."""
    mid = first + max(1, (last - first) * 2 // 3)
    p = item(n, x0, y0, [first, last], s=s)
    ks = [{"frame": mid, "x": x1, "y": y1, "rotation": turn}]
    if last > mid: ks.append({"frame": last, "alpha": 0})
    return keys(p, *ks)

def glow(x, y, r, color="#fff6b040", frames=None):
    p = ell(x - r, y - r, 2 * r, 2 * r, fill=color)
    return span(p, frames) if frames else p

def layer(name, *placements):
    return {"name": name, "placements": [p for p in placements if p]}

def clip(name, frames, labels, *layers):
    s = {"name": name, "frames": frames}
    if labels: s["labels"] = labels
    s["layers"] = list(layers)
    return s

WOOD, WOOD_D, WOOD_L = "#8a5a34", "#4a2c18", "#a8744a"
STONE, STONE_D, STONE_L = "#8a8580", "#55504c", "#a8a29c"
IRON, IRON_D = "#5a5a62", "#2a2a30"
BRASS = "#c8a050"
SOIL, SOIL_D = "#6a4a30", "#3e2a1a"
NIGHT = "#0e1424"

# ---------------------------------------------------------------- single-step spots

def gear_box():  # f3 m10: the knife cuts the box open, a gear inside
    return clip("Symbol120_803", 6, {"a3": 6},
        layer("box", rect(40, 60, 280, 160, "#6a6e74", st(IRON_D, 3)),
              rect(60, 80, 240, 120, "#7c8088", st("#4a4e54", 2)),
              span(line(60, 140, 300, 140, st("#c8b070", 5)), [1, 2]),
              span(line(180, 140, 300, 140, st("#c8b070", 5)), [3, 4]),
              span(rect(60, 80, 240, 120, NIGHT), 6)),
        layer("lid", keys(span(rect(60, 80, 240, 60, "#8a8e96", st("#4a4e54", 2)), [3, 6]),
                          {"frame": 5, "y": -40, "alpha": 0.4}, {"frame": 6, "alpha": 0})),
        layer("knife", fly_in(76, 40, 140, 300, 140, 2, 5, turn=0)),
        layer("gear", item(51, 180, 150, 6, name="wheel2", s=2)),
        layer("target", pad("w2", 60, 80, 240, 120, 1)))

# The iron gate's arch as the Workshop's enlarged look draws it (f1 m3, stage
# space): the opening x 371-521, its round top from y 76, its foot at y 367.
GATE_OPENING = "M371 367 V142 Q371 76 446 76 Q521 76 521 142 V367 Z"
GATE_STONE = "M352 367 V136 Q352 57 446 57 Q540 57 540 136 V367 Z"

def gate_chain():  # f1 m3, on the bowl's last frame: the weight pulls the chain and the gate rises
    # Drawn in stage space over the look's gate: the night and a gate of its
    # own cover the look's bars, and the gate rises into the stone, which is
    # drawn again above it so that the bars vanish into the arch.
    bars = " ".join(f"M{x} {88 if 400 < x < 490 else 112} V367" for x in (388, 407, 426, 445, 464, 483, 502))
    cross = "M371 171 H521 M371 290 H521 M371 142 Q371 88 446 88 Q521 88 521 142"
    arch_stone = path(GATE_STONE + " " + GATE_OPENING, "#6e6a66", evenOdd=True)
    wall = path("M340 0 H552 V300 H540 V136 Q540 57 446 57 Q352 57 352 136 V300 H340 Z", "#8a5f4a")
    return clip("Symbol1copy_868", 39, {"a3": 39},
        layer("beyond", path(GATE_OPENING, NIGHT), ell(381, 266, 130, 118, "#6a90d030"), ell(404, 314, 84, 60, "#9ab8f040"),
              ell(390, 181, 4, 4, "#e8f0ff"), ell(466, 157, 4, 4, "#e8f0ff"), ell(483, 205, 4, 4, "#e8f0ff"),
              ell(421, 240, 4, 4, "#e8f0ff")),
        layer("gate", keys(span(path(bars + " " + cross, stroke=st("#2a2a2e", 6)), [1, 38]), {"frame": 10}, {"frame": 38, "y": -300})),
        layer("arch", span(wall, [1, 39]), span(arch_stone, [1, 39]), span(rect(340, 0, 212, 12, "#00000055"), [1, 39])),
        layer("chain", keys(span(path("M0 0 V156", stroke=st("#9a9aa0", 4), x=576, y=60), [1, 38]), {"frame": 10},
                            {"frame": 38, "scaleY": 1.5}),
              span(ell(566, 214, 20, 20, stroke=st("#9a9aa0", 3)), [1, 9])),
        layer("weight", keys(item(23, 672, 243, [2, 38], s=1.8), {"frame": 9, "x": 576, "y": 240},
                             {"frame": 38, "y": 318})),
        layer("way through", span(path("M421 262 L446 232 L471 262 M446 232 V302", stroke=st("#f4ecd8", 5)), 39),
              child("UseTargetPad", "mm", 372, 80, 39, scaleX=1.48, scaleY=2.85)),
        layer("target", pad("w4", 546, 180, 60, 72, 1)))

def key_door():  # main, room frame: the upper door, over the room's own door picture
    swing = keys(child("UpperDoorLeaf", None, 0, 0, [1, 17]), {"frame": 6}, {"frame": 17, "scaleX": 0.15})
    return clip("Symbol270_535", 18, {"a3": 18},
        layer("opening", rect(0, 0, 88, 200, "#1a120c"), span(ell(14, 150, 60, 40, "#f6d36a30"), [6, 18])),
        layer("door", swing),
        layer("key", keys(item(12, 130, 120, [2, 8], s=1.2), {"frame": 5, "x": 70, "y": 116},
                          {"frame": 8, "rotation": 90, "alpha": 0})),
        layer("passage", span(path("M30 110 L44 90 L58 110 M44 90 V140", stroke=st("#f4ecd8", 4)), 18),
              child("UseTargetPad", "mm", 0, 0, 18, scaleX=0.88, scaleY=2)),
        layer("target", pad("w2", 56, 96, 30, 36, 1)))

def skull_tray():  # f1 m2: the skull crown on its tray gives the note
    return clip("Symbol340_838", 8, {"a3": 8},
        layer("tray", ell(60, 150, 240, 70, "#6a6e74", st(IRON_D, 3)), ell(130, 160, 100, 40, "#3a3a40")),
        layer("crown", keys(item(62, 180, -20, [2, 8], s=2.5), {"frame": 6, "y": 160}), ),
        layer("note", keys(item(79, 180, 110, 8, name="clue3", s=2.2), )),
        layer("target", pad("w2", 100, 140, 160, 80, 1)))

def emblem_slot():  # f1 m5: the silver emblem opens the little door
    return clip("Symbol351_890", 7, {"a3": 7},
        layer("cabinet", rect(80, 40, 200, 200, WOOD, st(WOOD_D, 3)), span(rect(100, 60, 160, 160, NIGHT), 7)),
        layer("door", keys(child("SmallDoorLeaf", None, 100, 60, [1, 6]), {"frame": 3}, {"frame": 6, "scaleX": 0.1}),
),
        layer("emblem", keys(item(39, 300, 30, [2, 4], s=1.6), {"frame": 4, "x": 180, "y": 140})),
        layer("bottle", item(58, 180, 150, 7, name="colorbottle", s=2.2)),
        layer("target", pad("w2", 150, 110, 60, 60, 1)))

def idol_niche():  # f4 m1: the offering wakes the idol, which shows 3 3 3 3
    return clip("Symbol47_520", 56, {"a3": 56},
        layer("niche", path("M60 250 V80 Q60 20 180 20 Q300 20 300 80 V250 Z", "#3a2a22"),
              ell(130, 60, 100, 110, "#a0783a", st("#5a4020", 3)), rect(120, 160, 120, 80, "#a0783a", st("#5a4020", 3)),
              ell(150, 95, 16, 12, "#2a1a0e"), ell(194, 95, 16, 12, "#2a1a0e"), rect(110, 230, 140, 14, "#5a4020")),
        layer("eyes", keys(span(ell(148, 93, 20, 16, "#ffd040"), [20, 56]), {"frame": 20, "alpha": 0}, {"frame": 40, "alpha": 1})),
        layer("offering", keys(item(54, 320, 200, [2, 56], s=1.8), {"frame": 14, "x": 180, "y": 222})),
        layer("code", keys(span(text("3 3 3 3", [110, 170, 140, 40], 28, "#ffe080"), [30, 56]), {"frame": 30, "alpha": 0},
                           {"frame": 55, "alpha": 1})),
        layer("target", pad("w2", 110, 160, 140, 90, 1)))

def altar():  # f4 m5: the skull on the altar, the candles flare, a knife appears
    flames = [keys(span(ell(x, 50, 12, 22, "#ffb040"), [2, 15]), {"frame": 2, "alpha": 0}, {"frame": 10, "alpha": 1}) for x in (64, 284)]
    return clip("Symbol49_514", 15, {"a3": 15},
        layer("altar", rect(40, 150, 280, 90, STONE, st(STONE_D, 3)), rect(30, 140, 300, 16, STONE_L, st(STONE_D, 2)),
              rect(62, 72, 16, 70, "#e8e0c8"), rect(282, 72, 16, 70, "#e8e0c8"), *flames),
        layer("skull", keys(item(2, 180, -30, [2, 15], s=2), {"frame": 10, "y": 110})),
        layer("knife", item(20, 180, 200, 15, name="knife", s=2)),
        layer("target", pad("w2", 100, 90, 160, 60, 1)))

def drawer():  # f4 m6: the knife forces the drawer, which slides out
    return clip("Symbol50_507", 23, {"a3": 23},
        layer("chest", rect(40, 40, 280, 180, WOOD, st(WOOD_D, 3))),
        layer("drawer", keys(rect(60, 90, 240, 90, WOOD_L, st(WOOD_D, 2)), {"frame": 10}, {"frame": 22, "y": 40, "scaleY": 1.25}),
              keys(rect(160, 120, 40, 14, BRASS), {"frame": 10}, {"frame": 22, "y": 40})),
        layer("inside", span(rect(72, 150, 216, 70, "#3a2414"), 23)),
        layer("knife", fly_in(20, 340, 60, 190, 128, 2, 12, turn=-30)),
        layer("finds", item(17, 130, 185, 23, name="magnet"), item(19, 230, 185, 23, name="letter")),
        layer("target", pad("w2", 150, 100, 60, 50, 1)))

def sword_clamp():  # main m4: the sword in the clamp presses out the stone shape
    return clip("Symbol51_189", 20, {"a3": 20},
        # The clamp stands on the shelf the enlarged look draws, over the look's vice.
        layer("clamp", rect(120, 90, 120, 80, IRON, st(IRON_D, 3)), rect(150, 110, 60, 20, NIGHT)),
        layer("jaw", keys(rect(120, 70, 120, 22, "#7a7a82", st(IRON_D, 2)), {"frame": 8}, {"frame": 16, "y": 18})),
        layer("sword", keys(item(22, 320, 40, [2, 19], s=2.2), {"frame": 8, "x": 180, "y": 120, "rotation": 90})),
        layer("shape", item(5, 300, 140, 20, name="shape2", s=1.6)),
        layer("target", pad("w2", 120, 70, 120, 100, 1)))

def chess_table():  # main m5: the chess piece on its square frees the four pieces
    squares = [rect(60 + 30 * (i % 8), 60 + 20 * (i // 8), 30, 20, "#e8d8b0" if (i + i // 8) % 2 == 0 else "#5a3a22")
               for i in range(48)]
    return clip("Symbol52_154", 23, {"a3": 23},
        layer("table", rect(40, 40, 280, 160, WOOD, st(WOOD_D, 3)), *squares),
        layer("drawer", keys(span(rect(60, 200, 240, 30, WOOD_L, st(WOOD_D, 2)), [1, 23]), {"frame": 10},
                             {"frame": 22, "y": 20})),
        layer("piece", keys(item(56, 330, 30, [2, 23], s=1.4), {"frame": 10, "x": 165, "y": 110})),
        layer("pieces", item(6, 90, 240, 23, name="piece1", s=1.2), item(8, 150, 240, 23, name="piece2", s=1.2),
              item(9, 210, 240, 23, name="piece3", s=1.2), item(11, 270, 240, 23, name="piece4", s=1.2)),
        layer("target", pad("w2", 150, 100, 30, 20, 1)))

def statue():  # f2 m8: the magnet draws the chest plate off, the tap handle falls free
    hands = lambda f, names: [item(35 + i, 110 + 70 * i, 60, f, name=n, s=1.4) for i, n in enumerate(names)]
    return clip("Symbol55_589", 17, {"a3": 17},
        # Over the slimmer statue of the enlarged look, head to plinth.
        layer("statue", ell(125, 0, 110, 92, STONE, st(STONE_D, 3)), rect(110, 90, 140, 176, STONE, st(STONE_D, 3)),
              rect(100, 250, 160, 16, STONE_L, st(STONE_D, 2)),
              span(rect(150, 130, 60, 70, "#3a3a40"), 17)),
        layer("plate", keys(span(rect(150, 130, 60, 70, STONE_L, st(STONE_D, 2)), [1, 16]), {"frame": 6},
                            {"frame": 16, "x": 60, "y": -40, "alpha": 0})),
        layer("magnet", keys(item(17, 330, 170, [2, 16], s=2), {"frame": 6, "x": 240, "y": 165}, {"frame": 16, "x": 330, "alpha": 0})),
        layer("hands", *hands([1, 16], ["hand1", "hand2", "hand3"]), *hands(17, ["hands1", "hands2", "hands3"])),
        layer("tap handle", span(glow(180, 200, 30), 17) | {"name": "ss"}, item(34, 180, 200, 17, name="watertap", s=2)),
        layer("target", pad("w2", 150, 130, 60, 70, 1)))

def wall_frame():  # f2 m5: the mallet knocks the boards out of the frame: five wooden hands
    boards = [keys(span(rect(70, 50 + 36 * i, 220, 30, WOOD_L, st(WOOD_D, 2)), [1, 33]), {"frame": 8 + 4 * i},
                   {"frame": 20 + 3 * i, "y": 300, "rotation": 20 - 10 * i, "alpha": 0}) for i in range(5)]
    return clip("Symbol57_573", 35, {"a3": 34, "a5": 35},
        layer("frame", rect(50, 30, 260, 210, "#2a1a0e", st(BRASS, 6))),
        layer("hands", item(25, 180, 135, 34, name="hand", s=3)),
        layer("boards", *boards),
        layer("mallet", keys(item(46, 340, 60, [2, 33], s=2.2), {"frame": 8, "x": 240, "y": 100, "rotation": -50},
                             {"frame": 12, "rotation": 0}, {"frame": 16, "rotation": -50}, {"frame": 20, "rotation": 0},
                             {"frame": 33, "x": 340, "alpha": 0})),
        layer("target", pad("w2", 70, 50, 220, 180, 1)))

def boarded_door():  # f2 m3: the axe breaks the boards; beyond is the way to the Study
    boards = [keys(span(turned(rect(20, 40 + 50 * i, 200, 26, WOOD_L, st(WOOD_D, 2)), 8 if i % 2 else -8), [1, 20]),
                   {"frame": 6 + 3 * i}, {"frame": 14 + 2 * i, "y": 320, "rotation": 30 * (1 if i % 2 else -1), "alpha": 0})
              for i in range(4)]
    return clip("Symbol58_565", 21, {"a3": 21},
        layer("doorway", rect(20, 10, 200, 240, "#1a120c", st(WOOD_D, 6)), span(ell(60, 180, 120, 60, "#f6d36a30"), [10, 21])),
        layer("boards", *boards),
        layer("axe", keys(item(1, 280, 60, [2, 19], s=2.4), {"frame": 6, "x": 180, "y": 100, "rotation": -40},
                          {"frame": 9, "rotation": 10}, {"frame": 12, "rotation": -40}, {"frame": 15, "rotation": 10},
                          {"frame": 19, "x": 280, "alpha": 0})),
        layer("passage", span(path("M100 130 L120 100 L140 130 M120 100 V170", stroke=st("#f4ecd8", 5)), 21),
              child("UseTargetPad", "mm", 20, 10, 21, scaleX=2, scaleY=2.4)),
        layer("target", pad("w2", 20, 30, 200, 210, 1)))

def high_hook():  # main m3: the hook reaches the key down
    # Over the enlarged look (the Hall's wall, its hook plate and hook): the key
    # hangs on the hook's curl and falls to the floor right of the back button.
    return clip("Symbol69_184", 25, {"a3": 24, "a4": 25},
        layer("hanging key", keys(span(item(12, 156, 166, [1, 23], s=1.6), [1, 23]), {"frame": 12},
                                  {"frame": 23, "x": 260, "y": 288, "rotation": 90})),
        layer("hook", keys(item(16, 300, 300, [2, 23], s=2.4), {"frame": 12, "x": 172, "y": 176}, {"frame": 23, "y": 300, "alpha": 0})),
        layer("key", item(12, 260, 288, 24, name="key1", s=1.8)),
        layer("target", pad("w2", 126, 136, 64, 64, 1)))

def cupboard():  # f1 m4: the hammer breaks the padlock and the door swings open
    # In stage space, on the enlarged look's tall cupboard (384-508 x 57-367),
    # its padlock where the look hangs it.
    return clip("Symbol94_914", 31, {"a3": 31},
        layer("cupboard", rect(384, 57, 124, 310, WOOD, st(WOOD_D, 3)), rect(392, 66, 108, 292, "#2a1a0e"),
              rect(396, 206, 100, 8, WOOD_D)),
        layer("door", keys(child("CupboardLeaf", None, 392, 66, [1, 30]), {"frame": 14}, {"frame": 30, "scaleX": 0.08})),
        layer("padlock", keys(span(rrect(432, 184, 28, 28, 4, BRASS, st("#6a5020", 2)), [1, 30]), {"frame": 10},
                              {"frame": 16, "y": 150, "rotation": 60, "alpha": 0}),
              keys(span(path("M438 184 V176 Q446 166 454 176 V184", stroke=st("#8a8e92", 3)), [1, 30]), {"frame": 10},
                   {"frame": 16, "y": 150, "alpha": 0})),
        layer("hammer", keys(item(59, 640, 90, [2, 14], s=2.6), {"frame": 6, "x": 480, "y": 170, "rotation": -60},
                             {"frame": 9, "rotation": 0}, {"frame": 14, "x": 640, "alpha": 0})),
        layer("gear", item(55, 446, 160, 31, name="wheel4", s=2)),
        layer("target", pad("w2", 418, 164, 56, 60, 1)))

def colour_basin():  # f1 m5 chooser frame 3: the colours swirl in the basin; `mm` plays the effect
    # In stage space, in the water of the chooser's enlarged basin (270-622 x
    # 164-260, tools/gen_zoom_art.py), which stands on a pedestal.
    swirl = [keys(span(ell(356 + 30 * i, 194, 120 - 14 * i, 40, c), [12, 52]), {"frame": 12, "alpha": 0},
                  {"frame": 40, "alpha": 0.9, "rotation": 10 * i}) for i, c in enumerate(["#c03030", "#3050c0", "#e0c030", "#8040a0"])]
    return clip("ghiiSymbol204_816", 52, {"a3": 52},
        layer("basin", rect(414, 310, 64, 62, STONE, st(STONE_D, 2))),
        layer("colours", *swirl),
        layer("bottle", keys(item(61, 700, 96, [2, 40], s=2.3), {"frame": 12, "x": 560, "y": 150, "rotation": 110},
                             {"frame": 36, "rotation": 120}, {"frame": 40, "x": 700, "alpha": 0})),
        layer("effect", child("BasinSparkle", "ss", 446, 212, [1, 52])),
        layer("tap", rrect(568, 154, 46, 34, 6, BRASS, st("#6a5020", 2)),
              child("UseTargetPad", "mm", 563, 149, [1, 52], scaleX=0.56, scaleY=0.44)),
        layer("target", pad("w2", 270, 164, 352, 96, 1)))

# ---------------------------------------------------------------- multi-step spots

def flower_bed():
    # Everything happens on the planter's soil, which the enlarged look draws
    # (stage 214-676 x 131-203, the flowers along its back): the axe lies at
    # its front left, the mound in front of the flowers.
    mound = ell(214, 78, 104, 30, "#7a5838", st(SOIL_D, 2))
    hole = ell(214, 78, 104, 30, "#2a1a10")
    heap = keys(span(ell(326, 86, 56, 20, SOIL_D), [3, 41]), {"frame": 3, "scaleY": 0.2}, {"frame": 40, "scaleY": 1})
    return clip("Symbol45_126", 41, {"a3": 41},
        layer("mound", span(mound, [1, 2]),
              keys(span(hole, [3, 41]), {"frame": 3, "scaleX": 0.3}, {"frame": 40, "scaleX": 1}),
              heap),
        layer("shovel", keys(item(52, 290, 20, [3, 40], s=1.8, rotation=20), {"frame": 8, "y": 62}, {"frame": 13, "y": 34},
                             {"frame": 18, "y": 62}, {"frame": 23, "y": 34}, {"frame": 28, "y": 62}, {"frame": 33, "y": 34},
                             {"frame": 40, "x": 340, "y": 10, "alpha": 0})),
        layer("finds", item(1, 130, 96, 1, name="axe", s=1.5, rotation=-60), item(2, 266, 88, 41, name="skull", s=1.4)),
        layer("target", pad("w2", 210, 70, 112, 46, 2)))

def green_basin():
    return clip("Symbol162_223", 80, {"a3": 80},
        layer("basin", rect(70, 120, 220, 110, STONE, st(STONE_D, 3)), rect(86, 130, 188, 30, "#1a1a20")),
        layer("water", keys(span(rect(86, 130, 188, 30, "#3ac05a"), [10, 80]), {"frame": 10, "alpha": 0}, {"frame": 70, "alpha": 1}),
              keys(span(glow(180, 140, 60, "#80ff9040"), [40, 80]), {"frame": 40, "alpha": 0}, {"frame": 79, "alpha": 1})),
        layer("lid", span(rect(64, 108, 232, 26, STONE_L, st(STONE_D, 2)), 1),
              span(turned(rect(64, 108, 232, 26, STONE_L, st(STONE_D, 2)), -70, -100, -40), [2, 80])),
        layer("flask", keys(item(66, 320, 20, [3, 78], s=2.2), {"frame": 14, "x": 240, "y": 80, "rotation": 120},
                            {"frame": 66, "rotation": 130}, {"frame": 78, "x": 330, "y": 10, "alpha": 0})),
        layer("targets", pad("w2", 64, 100, 232, 40, 1), pad("w3", 86, 120, 188, 50, 2)))

def green_stone():
    return clip("Symbol288_834", 64, {"a3": 10, "a4": 11, "a5": 64},
        layer("stone", path("M80 220 L110 70 L250 70 L280 220 Z", "#3a6a4a", st("#1a3a2a", 3)),
              ell(155, 110, 50, 40, "#1a3a2a")),
        layer("diamond", keys(item(63, 320, 30, [2, 63], s=1.6), {"frame": 9, "x": 180, "y": 130})),
        layer("glow", keys(span(glow(180, 130, 50, "#80ff9060"), [10, 63]), {"frame": 30, "scaleX": 1.4, "scaleY": 1.4},
                           {"frame": 63, "scaleX": 1, "scaleY": 1, "alpha": 0.3}),
              keys(span(path("M180 70 L170 120 L190 160 L175 220", stroke=st("#0a1a10", 3)), [30, 64]), {"frame": 30, "alpha": 0},
                   {"frame": 60, "alpha": 1})),
        layer("green", span(glow(180, 200, 36, "#80ff9050"), 64) | {"name": "ss"}, item(65, 180, 200, 64, name="green", s=2)),
        layer("targets", pad("w2", 150, 100, 60, 60, 1), pad("w3", 130, 80, 100, 100, 10)))

def sweet_box():
    # Drawn over the enlarged look's gift box (body, ribbon, lid); opened, the
    # lid leans against the wall right of the stool, inside the view.
    lid = rrect(90, -3, 180, 31, 6, "#e888a4", st("#8a3050", 3))
    return clip("Symbol46_137", 20, {"a3": 19, "a5": 20},
        layer("box", rect(102, 13, 156, 86, "#d86a8a", st("#8a3050", 3)), rect(168, 13, 24, 86, "#f6d36a")),
        layer("inside", span(rect(110, 22, 140, 70, "#4a1a2a"), 20), span(rect(110, 22, 140, 10, "#2a0e18"), 20)),
        layer("lid", span(lid, [1, 19]), span(rect(168, -3, 24, 31, "#f6d36a"), [1, 19]),
              span(ell(160, 4, 40, 14, "#4a1a2a"), [1, 1]),
              span(turned(lid, 78, 169, 161), 20), span(turned(rect(168, -3, 24, 31, "#f6d36a"), 78, 169, 161), 20)),
        layer("sweet", keys(item(57, 320, 20, [2, 18], s=1.6), {"frame": 14, "x": 180, "y": 6}, {"frame": 18, "alpha": 0})),
        layer("shape", item(5, 180, 58, 20, name="shape1", s=1.6)),
        layer("targets", pad("w2", 150, -8, 60, 30, 1), pad("w3", 90, -6, 180, 40, 19)))

def crate():
    nails = [ell(x, y, 8, 8, IRON) for x in (84, 268) for y in (72, 108)]
    return clip("Symbol61_655", 13, {"a3": 11, "a6": 12, "a5": 13},
        layer("crate", span(rect(80, 100, 200, 130, WOOD, st(WOOD_D, 3)), [1, 12]),
              span(turned(rect(80, 100, 200, 130, WOOD, st(WOOD_D, 3)), 80, 20, 30), 13),
              span(rect(92, 110, 176, 110, "#2a1a0e"), [3, 12])),
        layer("lid", span(rect(76, 64, 208, 50, WOOD_L, st(WOOD_D, 3)), 1), *[span(n, 1) for n in nails],
              keys(span(turned(rect(76, 54, 208, 50, WOOD_L, st(WOOD_D, 3)), -6), [2, 10]), {"frame": 3},
                   {"frame": 10, "x": 120, "y": -80, "rotation": 40, "alpha": 0})),
        layer("gear", item(72, 180, 170, 11, name="wheel1", s=2)),
        layer("targets", pad("w2", 76, 60, 208, 50, 1), pad("cc", 76, 50, 208, 60, 2), pad("cc1", 80, 100, 200, 130, 12)))

def idol_keys():
    return clip("Symbol63copy_725", 34, {"a3": 16, "a4": 17, "a5": 34},
        layer("idol", ell(110, 20, 140, 120, "#a0783a", st("#5a4020", 3)), rect(100, 130, 160, 110, "#a0783a", st("#5a4020", 3)),
              ell(140, 60, 20, 14, "#2a1a0e"), ell(200, 60, 20, 14, "#2a1a0e"),
              ell(170, 160, 20, 20, "#2a1a0e"), ell(170, 200, 20, 20, "#2a1a0e")),
        layer("mouth", keys(span(rect(150, 100, 60, 10, "#2a1a0e"), [1, 34]), {"frame": 4}, {"frame": 15, "scaleY": 3}),
              keys(span(rect(110, 226, 140, 10, "#2a1a0e"), [17, 34]), {"frame": 20}, {"frame": 33, "scaleY": 2.5})),
        layer("key", keys(item(47, 320, 170, [2, 15], s=1.6), {"frame": 8, "x": 180, "y": 170, "rotation": 0},
                          {"frame": 14, "rotation": 90}, {"frame": 15, "alpha": 0}),
              keys(item(47, 320, 210, [18, 33], s=1.6), {"frame": 24, "x": 180, "y": 210}, {"frame": 30, "rotation": 90},
                   {"frame": 33, "alpha": 0})),
        layer("heads", item(41, 180, 280, 16, name="head1", s=1.6),
              span(glow(180, 280, 30), 34) | {"name": "ss"}, item(44, 180, 280, 34, name="head2", s=1.6)),
        layer("answer", child("Symbol21copy2_735", "mm1", 180, 100, [1, 34])),
        layer("targets", pad("w2", 160, 150, 40, 40, 1), pad("w3", 160, 190, 40, 40, 17)))

def mirror():
    # In stage space, on the oval mirror of the enlarged look (its glass
    # 370-522 x 83-341): the mist and the digits follow the glass's oval.
    glass = (370, 83, 152, 258)
    return clip("Symbol66_686", 77, {"a3": 58, "a4": 59},
        layer("mirror", ell(*glass, "#9ab0c0")),
        layer("digits", span(text("6 9", [370, 178, 152, 70], 50, "#2a3a4a"), [30, 77])),
        layer("mist", keys(ell(*glass, "#e8eef2"), {"frame": 10}, {"frame": 57, "alpha": 0.15},
                           {"frame": 59, "alpha": 0.15}, {"frame": 76, "alpha": 0.85})),
        layer("towel", keys(item(67, 690, 200, [2, 57], s=2.76), {"frame": 10, "x": 412, "y": 140}, {"frame": 20, "x": 480, "y": 190},
                            {"frame": 30, "x": 412, "y": 240}, {"frame": 40, "x": 480, "y": 290}, {"frame": 57, "x": 700, "alpha": 0})),
        layer("target", pad("w2", *glass, 1)))

def sink():
    # Drawn in stage space over the enlarged pedestal sink of the look (tools/
    # gen_zoom_art.py fits it whole, mirror included): the bowl 396-496 x
    # 185-233, the tap on its back at x 446, its spout ending at (467, 147).
    bowl = "M399 189 H493 Q489 229 446 231 Q403 229 399 189 Z"
    return clip("Symbol85_696", 44, {"a3": 24, "a4": 25, "a5": 43, "a6": 44},
        layer("fitted", child("SinkHandle", "water", 446, 150, 1), child("SinkPlug", "hole", 446, 193, 1),
              child("SinkHandle", None, 446, 150, [2, 44]), span(ell(437, 189, 18, 8, "#2a2a2a"), [2, 42])),
        layer("water", keys(span(line(467, 150, 467, 212, st("#6ab0e0", 5)), [3, 23]), {"frame": 20}, {"frame": 23, "alpha": 0}),
              keys(span(path(bowl, "#6ab0e0c0"), [6, 42]), {"frame": 6, "alpha": 0}, {"frame": 22, "alpha": 1},
                   {"frame": 34}, {"frame": 42, "alpha": 0})),
        layer("bucket", keys(item(4, 640, 120, [25, 42], s=2), {"frame": 30, "x": 460, "y": 176}, {"frame": 36},
                             {"frame": 42, "x": 640, "y": 120, "alpha": 0})),
        layer("mug", item(45, 446, 206, 43, name="mug", s=1.2)),
        layer("targets", pad("w2", 396, 130, 100, 105, 1), pad("cc", 422, 128, 48, 44, 2), pad("w3", 396, 176, 100, 60, 24)))

def dark_niche():
    return clip("Symbol90_898", 15, {"a3": 15},
        layer("niche", path("M80 250 V80 Q80 10 180 10 Q280 10 280 80 V250 Z", "#120e0c", st("#5e4a3e", 6))),
        layer("bracket", span(rect(150, 150, 60, 30, IRON, st(IRON_D, 2)), 1),
              span(path("M150 180 H210 V150 M150 180 V150", stroke=st(IRON, 5)), [2, 15])),
        layer("torch", keys(item(77, 330, 220, [3, 15], s=2, rotation=-90), {"frame": 10, "x": 180, "y": 150}), ),
        layer("beam", keys(span(path("M180 140 L110 40 H250 Z", "#fff6b060"), [8, 15]), {"frame": 8, "alpha": 0}, {"frame": 14, "alpha": 1}),
              keys(span(text("3 1 4 5", [110, 44, 140, 36], 26, "#3a2a10"), [10, 15]), {"frame": 10, "alpha": 0}, {"frame": 14, "alpha": 1})),
        layer("targets", pad("cc", 150, 150, 60, 30, 1), pad("w3", 140, 130, 80, 60, 2)))

def bowl():
    return clip("Symbol92_858", 41, {"a3": 39, "a4": 40, "a5": 41},
        layer("bowl", path("M60 150 Q180 240 300 150 Z", STONE, st(STONE_D, 3)), rect(160, 190, 40, 40, STONE, st(STONE_D, 2))),
        layer("water", keys(span(ell(80, 144, 200, 20, "#6ab0e0"), [8, 41]), {"frame": 8, "alpha": 0}, {"frame": 30, "alpha": 1})),
        layer("mug", keys(item(45, 320, 40, [2, 30], s=2), {"frame": 10, "x": 230, "y": 100, "rotation": 100},
                          {"frame": 26, "rotation": 110}, {"frame": 30, "x": 330, "alpha": 0})),
        layer("offering", keys(span(item(54, 180, 150, [20, 38], s=1.8), [20, 38]), {"frame": 20, "alpha": 0},
                               {"frame": 38, "y": 120, "alpha": 1}), item(54, 180, 120, 39, name="kari", s=1.8)),
        layer("lever", span(line(320, 220, 320, 120, st(IRON_D, 8)), [1, 40]), span(ell(310, 110, 20, 20, "#b02a20"), [1, 40]),
              span(line(320, 220, 380, 180, st(IRON_D, 8)), 41), span(ell(372, 170, 20, 20, "#b02a20"), 41)),
        # The chain and the gate draw in stage space: this placement undoes the one PLACES gives the bowl.
        layer("chain", child("Symbol1copy_868", "chain", -520 / 0.65, -190 / 0.65, 41, scaleX=1 / 0.65, scaleY=1 / 0.65)),
        layer("targets", pad("w2", 80, 130, 200, 50, 1), pad("w3", 300, 100, 40, 130, 40)))

def exit_panel():
    wheels = [rect(120 + 70 * i, 90, 50, 60, "#2a2a30", st(BRASS, 2)) for i in range(2)]
    return clip("Symbol53_163", 33, {"a3": 33, "a4": 6, "a5": 7},
        layer("panel", rect(80, 20, 200, 220, "#6a6e74", st(IRON_D, 4)), span(rect(100, 40, 160, 180, NIGHT), [3, 33])),
        layer("cover", span(rect(100, 40, 160, 180, "#7c8088", st("#4a4e54", 2)), [1, 2]),
              *[span(w, 1) for w in wheels],
              keys(span(rect(100, 40, 160, 180, "#7c8088", st("#4a4e54", 2)), [3, 5]), {"frame": 5, "scaleX": 0.1})),
        # The socket draws in stage space: its placement undoes the one PLACES gives this spot.
        layer("close-up", span(rect(-400, -200, 1400, 900, "#1e1a18f0"), 2),
              child("Symbol170_172", "socket", -288 / 0.875, -40.5 / 0.875, 2, scaleX=1 / 0.875, scaleY=1 / 0.875),
              # The back button every close-up has, where they all have it (stage 446, 402),
              # under its pad: a tap on it closes.
              child("CloseUpBack", None, (446 - 288) / 0.875, (402 - 40.5) / 0.875, 2, scaleX=1 / 0.875, scaleY=1 / 0.875),
              child("UseTargetPad", "Down_btn", (446 - 288) / 0.875 - 32, (402 - 40.5) / 0.875 - 32, 2,
                    scaleX=0.64, scaleY=0.64)),
        layer("socket", span(ell(150, 100, 60, 60, "#3a3a40", st(BRASS, 3)), [6, 33]),
              keys(span(item(68, 320, 30, [7, 33], s=1.6), [7, 33]), {"frame": 16, "x": 180, "y": 130},
                   {"frame": 30, "rotation": 180}),
              keys(span(glow(180, 130, 60, "#80ff9040"), [20, 33]), {"frame": 20, "alpha": 0}, {"frame": 32, "alpha": 1})),
        layer("targets", pad("w2", 100, 40, 160, 180, 1), pad("w3", 140, 90, 80, 80, 6)))

# ---------------------------------------------------------------- the escape

def escape():
    # The whole stage, in stage space: beyond the gate (frame 1, the valve
    # handle in the snow), then the walk into the night. One picture from edge
    # to edge, so nothing of the zoomed view's backdrop shows at its sides.
    flakes = []
    for i in range(40):
        x = (i * 97) % 800
        y0 = -10 - (i * 53) % 300
        flakes.append(keys(span(ell(x, y0, 5, 5, "#ffffff"), [1, 98]), {"frame": 98, "y": 480, "x": -60}))
    walker = keys(child("EscapeWalker", None, 446, 404, [2, 98], scaleX=1.3, scaleY=1.3), {"frame": 10},
                  {"frame": 80, "y": 306, "scaleX": 0.4, "scaleY": 0.4}, {"frame": 96, "alpha": 0})
    trees = []
    for x, base, h in ((96, 302, 70), (150, 296, 90), (212, 300, 60), (616, 292, 80), (676, 298, 96), (738, 296, 64)):
        trees += [path(f"M{x - h * 0.32} {base} L{x} {base - h} L{x + h * 0.32} {base} Z", "#1a2a2a"),
                  path(f"M{x - h * 0.12} {base - h * 0.62} L{x} {base - h} L{x + h * 0.12} {base - h * 0.62} Z", "#e8eef6")]
    return clip("Symbol185_872", 98, {"a3": 98},
        layer("night", rect(0, 0, 800, 480, NIGHT),
              *[rect(0, y, 800, 310 - y, "#2232542a") for y in range(150, 300, 15)],
              *[ell(x, y, 3, 3, "#e8f0ff") for x, y in ((60, 60), (180, 110), (260, 40), (330, 150), (520, 120),
                                                          (700, 160), (760, 60), (120, 190), (580, 40))],
              ell(600, 50, 60, 60, "#e8f0ff"), ell(614, 42, 54, 54, NIGHT)),
        layer("hills", path("M0 300 Q200 262 400 292 T800 284 V480 H0 Z", "#c8d4e4"),
              *trees,
              path("M0 352 Q220 324 420 346 T800 342 V480 H0 Z", "#e8eef6"),
              path("M372 480 L434 300 H458 L528 480 Z", "#d4deec")),
        layer("beyond", span(text(key("exit.way_out"), [246, 84, 400, 36], 26, "#f6e7c1"), 1)),
        layer("walker", walker),
        layer("snow", *flakes),
        layer("dusk", keys(span(rect(0, 0, 800, 480, "#000000"), [60, 98]), {"frame": 60, "alpha": 0}, {"frame": 96, "alpha": 0.7})),
        layer("words", keys(span(text(key("exit.free"), [250, 150, 300, 70], 56), [70, 98]), {"frame": 70, "alpha": 0}, {"frame": 90, "alpha": 1})),
        layer("handle", item(68, 300, 400, 1, name="val", s=1.6)))

# ---------------------------------------------------------------- small parts

def parts():
    return [
        clip("UseTargetPad", 1, None, layer("hit", rect(0, 0, 100, 100, "#00000000"))),
        # The tap handle (item 34) fitted on the tap; the sink plug in the bowl's drain.
        clip("SinkHandle", 1, None, layer("handle", item(34, 0, 0, 1, s=0.8))),
        clip("SinkPlug", 1, None, layer("plug", ell(-9, -4, 18, 8, "#2a2a2a"), line(0, -4, 6, -12, st("#aaaaaa", 1.5)))),
        clip("UpperDoorLeaf", 1, None, layer("leaf", rect(0, 0, 88, 200, "#7a4a2a", st(WOOD_D, 2)),
             rect(10, 12, 68, 76, stroke=st("#5a361e", 3)), rect(10, 104, 68, 84, stroke=st("#5a361e", 3)),
             ell(66, 96, 8, 8, "#e0b050"), rect(66, 110, 8, 12, "#2a1a0e"))),
        clip("CupboardLeaf", 1, None, layer("leaf", rect(0, 0, 108, 292, WOOD_L, st(WOOD_D, 2)),
             rect(10, 12, 88, 120, stroke=st(WOOD_D, 2)), rect(10, 160, 88, 120, stroke=st(WOOD_D, 2)))),
        clip("SmallDoorLeaf", 1, None, layer("leaf", rect(0, 0, 160, 160, WOOD_L, st(WOOD_D, 2)),
             ell(60, 60, 40, 40, "#4a3020", st("#c0c0c8", 2)))),
        # The walker's feet are its origin: scaled down as it walks away, it stays on the path.
        clip("EscapeWalker", 1, None, layer("figure", ell(-10, -84, 20, 20, "#2a2a30"), rrect(-12, -64, 24, 40, 6, "#3a4a6a"),
             line(-6, -24, -10, 0, st("#2a2a30", 5)), line(6, -24, 10, 0, st("#2a2a30", 5)))),
        clip("BasinSparkle", 1, None, layer("holder"), layer("sparkle", child("Symbol429_824", "ss1", 0, 0, 1))),
    ]

SPOTS = [gear_box, gate_chain, key_door, skull_tray, emblem_slot, idol_niche, altar,
         drawer, sword_clamp, chess_table, statue, wall_frame, boarded_door, high_hook, cupboard, colour_basin,
         flower_bed, green_basin, green_stone, sweet_box, crate, idol_keys, mirror, sink, dark_niche, bowl, exit_panel,
         escape]

# ---------------------------------------------------------------- where each spot lies
# Each spot is drawn in a 360 x 260 box from its own origin; its holder (a
# zoomed view, a room frame, the gate's look beyond) places it at 0, 0, so the
# spot itself carries where it lies on the stage: (x, y, scale) of its box.
def middle(s):
    """The box centred on the zoomed view's subject (x 446, y 212)."""
    return (446 - 180 * s, 212 - 130 * s, s)

PLACES = {
    # Hall
    "Symbol45_126": (140, 70, 1.15), "Symbol46_137": middle(1.15), "Symbol69_184": middle(1.15),
    "Symbol51_189": (150, 73, 1.1), "Symbol52_154": middle(1.15), "Symbol53_163": (288, 40.5, 0.875),
    "Symbol270_535": (404, 100, 1),
    # Workshop
    # The skull tray and the green stone stand where the enlarged workbench draws them.
    "Symbol90_898": middle(1.15), "Symbol340_838": (227, 96, 0.45), "Symbol288_834": (311, 70, 0.55),
    "Symbol92_858": (520, 190, 0.65), "Symbol351_890": (560, 70, 0.5),
    # Gallery
    "Symbol58_565": (302, 45, 1.2), "Symbol162_223": (101, 209, 0.7), "Symbol57_573": middle(1.15),
    "Symbol55_589": middle(1.15),
    # Study
    "Symbol63copy_725": (293, 60, 0.85),
    "Symbol61_655": (150, 250, 0.45), "Symbol120_803": middle(1.15),
    # Shrine
    "Symbol47_520": middle(1.15), "Symbol49_514": middle(1.15), "Symbol50_507": middle(1.15),
}

def placed(symbol):
    """The spot with its box moved and scaled to where it lies."""
    if symbol["name"] not in PLACES:
        return symbol
    ox, oy, k = PLACES[symbol["name"]]
    def move(t):
        if "x" in t or "frame" not in t: t["x"] = round(ox + k * t.get("x", 0), 3)
        if "y" in t or "frame" not in t: t["y"] = round(oy + k * t.get("y", 0), 3)
        for axis in ("scaleX", "scaleY"):
            if axis in t or "frame" not in t: t[axis] = round(k * t.get(axis, 1), 4)
    for lay in symbol["layers"]:
        for p in lay["placements"]:
            move(p)
            for key in p.get("keys", []):
                move(key)
    return symbol

def document():
    return {"symbols": parts() + [placed(make()) for make in SPOTS]}

def render():
    lines = ['{"symbols": [']
    syms = document()["symbols"]
    for i, s in enumerate(syms):
        lines.append("  " + json.dumps(s, ensure_ascii=False) + ("," if i + 1 < len(syms) else ""))
    lines.append("]}")
    return "\n".join(lines) + "\n"

if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    with open(args[0], "w", encoding="utf-8") as f:
        f.write(render())
