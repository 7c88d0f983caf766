#!/usr/bin/env python3
"""Writes art/symbols/hotspots.json: the scene clips that give objects and
show the state of the rooms (pick-up clips, the close-ups behind a plain tap,
the strongbox and token box with their own close-ups, the round door, the fuse
box, the two-look clips, the clue markers) and the pictures of the objects.
The sockets these clips hold are drawn by tools/gen_socket_art.py.

Every object lies where the player sees it drawn: its picture is the item's
own icon art (ItemArt<id>, art/symbols/inventory.json) enlarged, over an
invisible disc that takes the tap, so the thing in the room matches what lands
in the bar. Clips inside a zoomed view or a room frame are drawn in stage
space (their holder places them at 0, 0); close-ups of the item panel are
drawn about their centre, where the panel places them.

AREA_LOOKS holds the later looks of the zoom areas (their frames 3 and 4 and
the children their code shows or hides); tools/gen_zoom_art.py, which draws
the areas, adds them to its symbols.

Edit here, then run
    tools/gen_hotspot_art.py art/symbols/hotspots.json"""
import json, re, sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import key, write_symbols
from lock_colours import CODE, colour, ink, name

def stroke(c, w=2):
    return {"color": c, "width": w}

def text(t, box, size, color, bold=True):
    return {"text": t, "box": box, "font": {"size": size, "bold": bold}, "color": color, "align": "center"}

def frames(parts, span):
    return [dict(p, frames=span) for p in parts]

def at(parts, dx, dy):
    """Primitives moved by dx, dy (through each placement's own origin)."""
    return [dict(p, x=p.get("x", 0) + dx, y=p.get("y", 0) + dy) for p in parts]

# ---------------------------------------------------------------- objects
OBJECT_SCALE = 1.5
HIT_RADIUS = 34

def item_symbol(n):
    return {"name": f"PickUpItem{n}", "layers": [{"name": "object", "placements": [
        {"ellipse": [-HIT_RADIUS, -HIT_RADIUS, 2 * HIT_RADIUS, 2 * HIT_RADIUS], "fill": "#00000000"},
        {"ellipse": [-26, 18, 52, 12], "fill": "#00000033"},
        {"symbol": f"ItemArt{n}", "scaleX": OBJECT_SCALE, "scaleY": OBJECT_SCALE}]}]}

def obj(name, item, x, y, span=None, rotation=0, scale=1):
    p = {"symbol": f"PickUpItem{item}", "name": name, "x": x, "y": y}
    if rotation:
        p["rotation"] = rotation
    if scale != 1:
        p["scaleX"] = p["scaleY"] = scale
    if span is not None:
        p["frames"] = span
    return p

# ---------------------------------------------------------------- plain pick-up clips
# One frame each, in stage space over the zoomed view that holds them.
PICK_UP_CLIPS = {
    "Symbol173copy_128": [obj("stick", 3, 640, 398, rotation=-12)],  # on the floor before the planter
    "Symbol121copy_190": [obj("buget", 4, 606, 240)],  # on the right end of the look's shelf
    # The towel hangs from the enlarged look's rail over the bath; the plug lies by its foot.
    "Symbol70_532": [obj("top", 13, 320, 318), obj("towel", 15, 500, 108)],
    "Symbol43_530": [{"ellipse": [438, 150, 16, 16], "fill": "#5a3a20"}, obj("hook", 16, 446, 196)],
    "Symbol106copy_566": [obj("sword", 22, 612, 318, rotation=-45, scale=1.5)],  # leaning by the door, tip down
    # The heads stand on the enlarged look's shelf board (its top at y 320), either side of the idol.
    "Symbol307copy_730": [obj("head3", 40, 250, 290)],
    "Symbol306copy_728": [obj("head4", 42, 584, 290)],
    "Symbol308copy_732": [obj("head5", 43, 650, 290)],
    "Symbol337_845": [obj("shavel", 52, 204, 300, rotation=10, scale=1.2)],
    "Symbol346_883": [obj("chess", 56, 232, 318)],
    "Symbol347_885": [obj("sweet", 57, 668, 322)],
    # On the upper board of the enlarged shelf (its top at y 156).
    "Symbol97_905": [obj("pots", 80, 380, 130), obj("glass", 81, 520, 128)],
    # On the enlarged desk's top (its face from y 124 to 176), right of the lamp.
    "Symbol56_581": [obj("paper1", 30, 310, 146, rotation=-8), obj("paper2", 31, 384, 142, rotation=6),
                     obj("paper3", 70, 458, 148, rotation=-4), obj("button1", 32, 548, 146),
                     obj("button2", 33, 624, 148)],
}

# ---------------------------------------------------------------- close-ups behind a plain tap
def clay_pot():
    return [{"ellipse": [-150, -90, 300, 250], "fill": "#b5653a", "stroke": stroke("#5a2a10", 4)},
            {"ellipse": [-96, -118, 192, 56], "fill": "#8d4a26", "stroke": stroke("#5a2a10", 3)},
            {"ellipse": [-80, -110, 160, 36], "fill": "#3a1a08"},
            {"path": "M-120 10 Q0 50 120 10", "stroke": stroke("#d98a5a", 5)}]

def clay_lid():
    return [{"ellipse": [-104, -30, 208, 56], "fill": "#c97a4a", "stroke": stroke("#5a2a10", 3)},
            {"ellipse": [-22, -48, 44, 30], "fill": "#a85a30", "stroke": stroke("#5a2a10", 2)}]

def paint_bottle():
    return [{"roundRect": [-90, -70, 180, 220, 30], "fill": "#8a5ab0", "stroke": stroke("#3a1a50", 4)},
            {"roundRect": [-40, -130, 80, 70, 10], "fill": "#a07ac0", "stroke": stroke("#3a1a50", 3)},
            {"rect": [-70, 10, 140, 60], "fill": "#f6e7c1"},
            text(key("label.paint"), [-70, 22, 140, 36], 26, "#3a1a50")]

def cork():
    return [{"roundRect": [-30, -30, 60, 44, 8], "fill": "#c8a070", "stroke": stroke("#6a4a20", 2)},
            {"ellipse": [-14, -24, 8, 8], "fill": "#8a6a40"}, {"ellipse": [6, -12, 8, 8], "fill": "#8a6a40"}]

def two_pots():
    return [{"ellipse": [-230, -60, 200, 200], "fill": "#7a8a4a", "stroke": stroke("#3a4a1a", 4)},
            {"ellipse": [30, -60, 200, 200], "fill": "#b5653a", "stroke": stroke("#5a2a10", 4)},
            {"ellipse": [-196, -80, 132, 44], "fill": "#5a6a32", "stroke": stroke("#3a4a1a", 3)},
            {"ellipse": [64, -80, 132, 44], "fill": "#8d4a26", "stroke": stroke("#5a2a10", 3)}]

def pots_lid():
    return [{"roundRect": [-70, -22, 140, 36, 12], "fill": "#9aa05a", "stroke": stroke("#3a4a1a", 3)},
            {"ellipse": [-16, -36, 32, 22], "fill": "#7a8a4a", "stroke": stroke("#3a4a1a", 2)}]

def part(name, parts):
    return {"name": name, "layers": [{"name": "picture", "placements": parts}]}

PARTS = [part("ClayPotLid", clay_lid()), part("PaintCork", cork()), part("PotsLid", pots_lid())]

def plain_tap(name, body, lid, lid_at, lid_aside, prize, opened_art=()):
    """Frame 1: the lid `w2` on; frame 2 ("a3"): the lid aside, the prize offered.
    The lid set aside stays on the panel's surface (316 x 170 about its middle)."""
    return {"name": name, "frames": 2, "labels": {"a3": 2}, "layers": [
        {"name": "body", "placements": body},
        {"name": "opened", "placements": frames(list(opened_art), 2)},
        {"name": "prize", "placements": [dict(prize, frames=2)]},
        {"name": "lid", "placements": [
            {"symbol": lid, "name": "w2", "frames": 1, "x": lid_at[0], "y": lid_at[1]},
            {"symbol": lid, "frames": 2, "x": lid_aside[0], "y": lid_aside[1], "rotation": lid_aside[2]}]}]}

def lantern():
    return [{"rect": [188, 120, 84, 16], "fill": "#3a3a3a"},
            {"path": "M230 92 Q230 80 242 80 Q254 80 254 92", "stroke": stroke("#3a3a3a", 4)},
            {"roundRect": [192, 136, 76, 150, 6], "fill": "#1e2024", "stroke": stroke("#3a3a3a", 5)},
            {"rect": [184, 284, 92, 14], "fill": "#3a3a3a"}]

LANTERN_DOOR = part("LanternDoor", [{"roundRect": [0, 0, 64, 138, 4], "fill": "#6a7078cc", "stroke": stroke("#2a2a2a", 4)},
                                   {"path": "M8 46 H56 M8 92 H56", "stroke": stroke("#2a2a2a", 3)},
                                   {"ellipse": [50, 62, 10, 10], "fill": "#c9a13b"}])
PARTS.append(LANTERN_DOOR)

PLAIN_TAPS = [
    plain_tap("Symbol158_221", clay_pot(), "ClayPotLid", (0, -96), (178, 112, 8), obj("gpot", 60, 0, -104)),
    plain_tap("Symbol164_236", paint_bottle(), "PaintCork", (0, -140), (190, 118, 70), obj("colors", 61, 0, -170)),
    plain_tap("Symbol2copy5_252", two_pots(), "PotsLid", (130, -86), (228, 128, -10), obj("ggpot", 64, 130, -110)),
    # The lantern in the machine corner: the door swings open on the torch.
    {"name": "Symbol82_749", "frames": 2, "layers": [
        {"name": "lantern", "placements": lantern()},
        {"name": "torch", "placements": [obj("torch", 77, 230, 212, span=2, rotation=-90)]},
        {"name": "door", "placements": [
            {"symbol": "LanternDoor", "name": "w2", "frames": 1, "x": 198, "y": 142},
            {"symbol": "LanternDoor", "frames": 2, "x": 198, "y": 142, "scaleX": -0.35}]}]},
]

# The close-ups where a second item is used on the examined one: frame 1 the
# examined item with its target `w2`; the animation of the use with input off
# up to the frame before "a3"; on "a3" the new item, offered.
BIG = 3.2

def use_close_up(name, rest, examined, target, motion, prize, extra=()):
    """`motion`: placements animated over frames 2..rest-1 (the use itself)."""
    return {"name": name, "frames": rest, "labels": {"a3": rest}, "layers": [
        {"name": "examined", "placements": [dict(p, frames=[1, rest - 1]) for p in examined]},
        {"name": "use", "placements": [dict(p, frames=[2, rest - 1]) for p in motion] + list(extra)},
        {"name": "prize", "placements": [dict(prize, frames=rest)]},
        {"name": "target", "placements": [dict(target, name="w2", frames=1)]}]}

def big(item, x=0, y=0, k=BIG, **more):
    return dict({"symbol": f"ItemArt{item}", "x": x, "y": y, "scaleX": k, "scaleY": k}, **more)

def tap_area(x, y, kx, ky):
    return {"symbol": "TapArea", "x": x, "y": y, "scaleX": kx, "scaleY": ky}

USE_CLOSE_UPS = [
    # The wood slides into the hammer head's eye.
    use_close_up("Symbol157copy_219", 10, [big(53, 0, -40)], tap_area(0, -40, 0.9, 0.5),
                 [big(48, 260, 120, 2.4, keys=[{"frame": 9, "x": 0, "y": 40}])],
                 obj("hammer4", 59, 0, 0, scale=2.2)),
    # The opener twists the jar's lid off.
    use_close_up("Symbol167_248", 63, [big(81, 0, 10)], tap_area(0, -40, 0.8, 0.5),
                 [big(21, 0, -110, 2.6, keys=[{"frame": 20, "y": -70}, {"frame": 50, "rotation": 270},
                                              {"frame": 62, "y": -170, "alpha": 0}])],
                 obj("diamond", 63, 0, -20, scale=2.2)),
    # A drop of green falls into the flask and fills it.
    use_close_up("Symbol199copy_254", 39, [big(64)], tap_area(0, 0, 0.8, 0.8),
                 [big(65, 0, -160, 1.4, keys=[{"frame": 20, "y": -20, "alpha": 0.2}]),
                  {"rect": [-40, 30, 80, 24], "fill": "#2ecc7100", "keys": [{"frame": 38, "alpha": 1}]}],
                 obj("gpot1", 66, 0, 0, scale=2.2)),
    # The small pot tips over the towel and soaks it.
    use_close_up("Symbol126copy_256", 33, [big(15)], tap_area(0, 0, 0.9, 0.7),
                 [big(60, 120, -140, 2.2, keys=[{"frame": 12, "rotation": -70}, {"frame": 32, "rotation": -70}]),
                  {"ellipse": [-60, -40, 120, 90], "fill": "#4aa3df", "alpha": 0,
                   "keys": [{"frame": 32, "alpha": 0.5}]}],
                 obj("towel1", 67, 0, 0, scale=2.2)),
]

# ---------------------------------------------------------------- clips with a close-up of their own
BACK = (446, 402)
CLOSE_UP_BACK = part("CloseUpBack", [{"ellipse": [-25, -23, 50, 50], "fill": "#00000055"},
                                     {"ellipse": [-25, -25, 50, 50], "fill": "#3a2418d0", "stroke": stroke("#f6e7c1", 3)},
                                     {"path": "M-12 -6 L0 8 L12 -6", "stroke": stroke("#f6e7c1", 5)}])
PARTS.append(CLOSE_UP_BACK)

def cover(fill):
    """A close-up fills the view above the zoomed area."""
    return [{"rect": [0, 0, 800, 480], "fill": fill},
            {"rect": [0, 0, 800, 480], "fill": "#00000000", "stroke": stroke("#00000066", 30)}]

def steel_box(cx, cy, w, h):
    return [{"roundRect": [cx - w / 2, cy - h / 2, w, h, 10], "fill": "#5a6068", "stroke": stroke("#23272c", 4)},
            {"rect": [cx - w / 2 + 10, cy - h / 2 + 10, w - 20, 12], "fill": "#6e757e"}]

def token_box(cx, cy, w, h):
    return [{"roundRect": [cx - w / 2, cy - h / 2, w, h, 8], "fill": "#8b5a2b", "stroke": stroke("#3a2410", 4)},
            {"path": f"M{cx - w / 2 + 8} {cy} H{cx + w / 2 - 8}", "stroke": stroke("#5a3a18", 3)}]

def sub_close_up(name, front, lid, cover_fill, close_art, puzzle, prize, mirrors=()):
    """Frame 1 the outer look with `w2`; 2 the close-up with its puzzle and
    `Down_btn`; 3-7 the lid lifting once solved; 8 ("a3") open with the prize."""
    lid_lift = {"symbol": lid, "frames": [3, 8], "x": 0, "y": 0, "keys": [{"frame": 7, "y": -70, "alpha": 0.3}]}
    return {"name": name, "frames": 8, "labels": {"a3": 8}, "layers": [
        {"name": "outer look", "placements":
            [{"symbol": front, "name": "w2", "frames": 1}, {"symbol": front, "frames": [3, 8]}] +
            [dict(m, frames=1) for m in mirrors]},
        {"name": "open", "placements": [dict(prize, frames=8), dict(lid_lift, frames=[3, 7])] +
            [{"symbol": lid, "frames": 8, "y": -70, "alpha": 0.3}]},
        {"name": "close-up", "placements": frames(cover(cover_fill) + close_art, 2) + [{"symbol": puzzle, "frames": 2}]},
        {"name": "back", "placements": [{"symbol": "CloseUpBack", "name": "Down_btn", "frames": 2, "x": BACK[0], "y": BACK[1]}]},
    ]}

# The strongbox (f4 m4): two stone-shape wells on its front, a four-wheel lock in its close-up.
STRONGBOX_FRONT = part("StrongboxFront", steel_box(446, 236, 300, 160) + [
    {"ellipse": [380, 214, 40, 40], "fill": "#2e3238"}, {"ellipse": [472, 214, 40, 40], "fill": "#2e3238"},
    {"ellipse": [428, 276, 36, 36], "fill": "#c8ccd0", "stroke": stroke("#3a3e44", 3)}])
STRONGBOX_LID = part("StrongboxLid", [{"roundRect": [290, 128, 312, 34, 8], "fill": "#6e757e", "stroke": stroke("#23272c", 4)}])
TOKEN_BOX_FRONT = part("TokenBoxFront", token_box(446, 240, 280, 150) + [
    {"ellipse": [431, 226, 30, 30], "fill": "#f2c230", "stroke": stroke("#9a7410", 3)}])
TOKEN_BOX_LID = part("TokenBoxLid", [{"roundRect": [300, 140, 292, 30, 6], "fill": "#a0703a", "stroke": stroke("#3a2410", 4)}])
PARTS += [STRONGBOX_FRONT, STRONGBOX_LID, TOKEN_BOX_FRONT, TOKEN_BOX_LID]

SHAPE_IN_WELL = lambda name, x: {"symbol": "ItemArt5", "name": name, "x": x, "y": 234}

SUB_CLOSE_UPS = [
    sub_close_up("Symbol48_541", "StrongboxFront", "StrongboxLid", "#3a1414",
                 steel_box(446, 212, 520, 280), "Symbol215_546", obj("pot1", 69, 446, 222),
                 [SHAPE_IN_WELL("d1", 400), SHAPE_IN_WELL("d2", 492)]),
    sub_close_up("Symbol84_807", "TokenBoxFront", "TokenBoxLid", "#1c2a38",
                 token_box(446, 212, 520, 280), "Symbol319_809", obj("wheel3", 49, 446, 226)),
]

# The round door (f2 m10): the lock plate `m` and the plate's tap `w2`; `ss`
# the way through once the ring board is solved; frame 3 the ring close-up.
ROUND_DOOR = {"name": "Symbol75_631", "frames": 3, "layers": [
    {"name": "plate", "placements": [
        {"symbol": "RoundDoorPlate", "name": "m", "frames": [1, 2]},
        {"symbol": "TapArea", "name": "w2", "frames": [1, 2], "x": 446, "y": 212, "scaleX": 0.8, "scaleY": 0.7}]},
    # Above the plate's tap: the open way takes the taps once it shows.
    {"name": "way", "placements": [{"symbol": "Symbol76_635", "name": "ss", "frames": [1, 2]}]},
    {"name": "close-up", "placements": frames(cover("#22382e") + [
        {"ellipse": [246, 32, 400, 360], "fill": "#6a4a2a", "stroke": stroke("#2e1c0e", 6)}], 3) +
        [{"symbol": "Symbol77_639", "frames": 3}]},
    {"name": "back", "placements": [{"symbol": "CloseUpBack", "name": "Down_btn", "frames": 3, "x": BACK[0], "y": BACK[1]}]},
]}
PARTS.append(part("RoundDoorPlate", [
    {"roundRect": [376, 152, 140, 120, 14], "fill": "#c9a13b", "stroke": stroke("#6a4a10", 4)},
    {"ellipse": [398, 190, 40, 40], "fill": "#3a2a10"}, {"ellipse": [454, 190, 40, 40], "fill": "#3a2a10"}]))

def doorway(cx, cy, rx, ry, name="mm"):
    return [{"ellipse": [cx - rx, cy - ry, 2 * rx, 2 * ry], "fill": "#0c0a08", "stroke": stroke("#c9a13b", 4)},
            {"ellipse": [cx - rx * 0.6, cy - ry * 0.2, rx * 1.2, ry * 1.1], "fill": "#5a2222"},
            text("\u2192", [cx - 40, cy - 30, 80, 60], 44, "#f6e7c1")]

PASSAGE = [
    {"name": "Symbol76_635", "frames": 2, "layers": [{"name": "way", "placements": [
        dict(p, frames=2) for p in doorway(446, 212, 150, 130)] + [
        {"symbol": "TapArea", "name": "mm", "frames": 2, "x": 446, "y": 212, "scaleX": 1.5, "scaleY": 1.3}]}]},
    {"name": "Symbol380_632", "frames": 2, "layers": [{"name": "way", "placements": [
        dict(p, frames=2) for p in doorway(612, 258, 50, 58)] + [
        {"symbol": "TapArea", "name": "mm", "frames": 2, "x": 612, "y": 258, "scaleX": 0.5, "scaleY": 0.58}]}]},
]
PARTS.append(part("TapArea", [{"ellipse": [-100, -100, 200, 200], "fill": "#00000000"}]))

# ---------------------------------------------------------------- the fuse box and the picture
FUSE_BOX = {"name": "Symbol166_246", "frames": 3, "layers": [
    {"name": "box", "placements": [
        {"roundRect": [560, 120, 120, 170, 6], "fill": "#3a3e44", "stroke": stroke("#1a1c20", 4)},
        {"rect": [574, 136, 92, 138], "fill": "#22252a"},
        {"rect": [584, 150, 24, 40], "fill": "#c8ccd0", "frames": [2, 3]},
        {"rect": [632, 150, 24, 40], "fill": "#c8ccd0", "frames": [2, 3]},
        {"ellipse": [600, 244, 16, 16], "fill": "#5a1010", "frames": 2},
        {"ellipse": [600, 244, 16, 16], "fill": "#3ae060", "stroke": stroke("#b0ffb8", 2), "frames": 3},
        text(key("label.main_switch"), [588, 196, 64, 16], 12, "#f6e7c1")]},
    {"name": "switch", "placements": [
        {"symbol": "FuseSwitch", "name": "cc", "frames": 2, "x": 620, "y": 230},
        {"symbol": "FuseSwitch", "frames": 3, "x": 620, "y": 230, "scaleY": -1}]},
    {"name": "door", "placements": [
        {"symbol": "FuseBoxDoor", "name": "w2", "frames": 1, "x": 560, "y": 120},
        {"symbol": "FuseBoxDoor", "frames": [2, 3], "x": 560, "y": 120, "scaleX": -0.3}]},
]}
PARTS += [
    part("SwungPicture", [{"rect": [0, 0, 312, 244], "fill": "#c8a050", "stroke": stroke("#5a3a20", 8)},
                          {"rect": [26, 26, 260, 192], "fill": "#6a8ab0"},
                          {"path": "M26 160 L108 86 L176 148 L224 108 L286 160 V218 H26 Z", "fill": "#3a5a3a"}]),
    part("FuseBoxDoor", [{"roundRect": [0, 0, 120, 170, 6], "fill": "#5a6068", "stroke": stroke("#1a1c20", 4)},
                         {"path": "M60 60 L48 90 H62 L52 118 L76 82 H62 L72 60 Z", "fill": "#f2c230", "stroke": stroke("#1a1c20", 1.5)},
                         {"rect": [104, 76, 8, 20], "fill": "#1a1c20"}]),
    part("FuseSwitch", [{"rect": [-6, -24, 12, 30], "fill": "#b02a20", "stroke": stroke("#3a0a08", 2)},
                        {"roundRect": [-18, 4, 36, 14, 4], "fill": "#1a1c20"}]),
]

# The picture of the side table's close-up: it swings aside on the code 7-4-5-2.
# Taken down, it leans against the wall on the right, clear of every digit; the
# wall keeps the brighter patch where it hung, and the nail.
PICTURE = {"name": "Symbol348_888", "frames": 2, "layers": [
    {"name": "wall behind", "placements": frames([
        {"rect": [290, 90, 312, 210], "fill": "#96695a"},
        {"ellipse": [442, 80, 8, 8], "fill": "#3a2418"},
        {"roundRect": [330, 160, 232, 104, 8], "fill": "#3a2418", "stroke": stroke("#c8a050", 3)},
        text("7 4 5 2", [330, 178, 232, 68], 56, "#f6e7c1")], 2)},
    {"name": "picture", "placements": [
        {"symbol": "TapArea", "name": "cc", "frames": 1, "x": 446, "y": 212, "scaleX": 1.56, "scaleY": 1.22},
        {"ellipse": [604, 372, 180, 14], "fill": "#00000040", "frames": 2},
        {"symbol": "SwungPicture", "frames": 2, "x": 612, "y": 242, "rotation": 5, "scaleX": 0.55, "scaleY": 0.55}]},
]}

# ---------------------------------------------------------------- two-look clips and the clue marker
def candle(x, y, lit):
    parts = [{"roundRect": [x - 6, y, 12, 34, 3], "fill": "#f0e6c8", "stroke": stroke("#8a7a5a", 1.5)}]
    if lit:
        parts += [{"ellipse": [x - 14, y - 30, 28, 34], "fill": "#ffd86a55"},
                  {"path": f"M{x} {y - 20} Q{x + 7} {y - 8} {x} {y - 1} Q{x - 7} {y - 8} {x} {y - 20} Z", "fill": "#ffb030"}]
    else:
        parts += [{"line": [x, y, x, y - 6], "stroke": stroke("#2a2a2a", 2)}]
    return parts

def two_look(name, first, second):
    return {"name": name, "frames": 2, "layers": [{"name": "looks", "placements": frames(first, 1) + frames(second, 2)}]}

def plate(x, y, fallen):
    if fallen:
        return [{"rect": [x - 4, y + 26, 48, 16], "fill": "#8a6a1e", "stroke": stroke("#4a3a10", 2)},
                {"rect": [x, y, 40, 22], "fill": "#1a0e08"}]
    return [{"rect": [x, y, 40, 22], "fill": "#c9a13b", "stroke": stroke("#6a4a10", 2)},
            {"ellipse": [x + 15, y + 6, 10, 10], "fill": "#2a1a08"}]

def lamp(x, y, colour, lit):
    """The door lamp: red with a bar across while the door is locked, green
    with a tick once it is open, so its shape tells the state too."""
    mark = ([{"line": [x - 5, y + 4, x - 1, y + 8], "stroke": stroke("#ffffff", 2.5)},
             {"line": [x - 1, y + 8, x + 6, y - 1], "stroke": stroke("#ffffff", 2.5)}] if lit else
            [{"line": [x - 6, y + 4, x + 6, y + 4], "stroke": stroke("#ffffff", 3)}])
    return [{"rect": [x - 3, y - 20, 6, 14], "fill": "#3a3a3a"},
            {"ellipse": [x - 12, y - 8, 24, 24], "fill": colour, "stroke": stroke("#2a2a2a", 2)}] + mark

def pots_at(x, y):
    return [{"ellipse": [x - 12, y, 16, 20], "fill": "#7a8a4a", "stroke": stroke("#3a4a1a", 1)},
            {"ellipse": [x + 2, y, 16, 20], "fill": "#b5653a", "stroke": stroke("#5a2a10", 1)}]

def jar_at(x, y):
    return [{"roundRect": [x - 9, y - 2, 18, 24, 4], "fill": "#cfe8f488", "stroke": stroke("#6fa8c8", 1.5)},
            {"rect": [x - 7, y - 6, 14, 5], "fill": "#8a6a44"}]

TWO_LOOKS = [
    two_look("Symbol6_182", candle(300, 196, False) + candle(520, 196, False), candle(300, 196, True) + candle(520, 196, True)),
    two_look("Symbol20_196", plate(657, 166, False), plate(657, 166, True)),
    two_look("Symbol72_181", lamp(0, 0, "#b02a20", False), lamp(0, 0, "#3ae060", True)),
    # Standing on the jar shelf's upper board (its top at y 118).
    two_look("Symbol344_903", pots_at(676, 98), []),
    two_look("Symbol345_904", jar_at(714, 96), []),
    # The glass panel's zoomed view glows with the colour order once the floor board is solved.
    # The colours are the colour lock's own, each with its name, top to bottom in the order of its wheels.
    # Inside the enlarged panel's glass (x 394-498).
    two_look("Symbol78_744", [{"roundRect": [396, 72, 100, 292, 6], "fill": "#1a2430aa"}],
             [{"roundRect": [396, 72, 100, 292, 6], "fill": "#1a2430aa"}] +
             [p for k, f in enumerate(CODE) for p in (
                 {"rect": [402, 86 + k * 68, 88, 56], "fill": colour(f), "stroke": stroke("#f6e7c1", 2)},
                 text(name(f), [402, 102 + k * 68, 88, 24], 16, ink(f)))]),
]
# The mosaic's clue marker: the numbered tiles are drawn by its zoomed view.
MARKERS = [{"name": "Symbol86_801", "layers": [{"name": "frame", "placements": [
    {"roundRect": [320, 70, 252, 280, 8], "fill": "#00000000", "stroke": stroke("#c9a13b", 4)}]}]}]

# ---------------------------------------------------------------- the later looks of the zoom areas
# Per area class: its frame count, its labels and the placements of the looks
# beyond the zoomed view (stage space, like the room look), with the children
# its code shows or hides.
def copy(item, name, x, y, span):
    return {"symbol": f"ItemArt{item}", "name": name, "x": x, "y": y, "frames": span, "scaleX": 0.5, "scaleY": 0.5}

def marks(box, colour, span):
    x, y, w, h = box
    return [{"rect": [x + 4, y + 4, w - 8, h - 8], "fill": colour, "frames": span}]

AREA_LOOKS = {
    # The boarded door: broken open (frame 3), and the way through once the board is solved (frame 4).
    "Symbol14_564": {"frames": 4, "placements": [
        {"rect": [116, 124, 80, 203], "fill": "#0c0a08", "frames": [3, 4]},
        {"path": "M112 150 L140 160 M200 150 L176 166 M112 300 L136 292 M200 306 L178 296",
         "stroke": stroke("#8b5a2b", 9), "frames": [3, 4]},
        text("\u2192", [116, 200, 80, 50], 40, "#f6e7c1") | {"frames": 4},
        {"symbol": "TapArea", "name": "mm", "frames": 4, "x": 156, "y": 226, "scaleX": 0.44, "scaleY": 1.0}]},
    "Symbol15_572": {"frames": 3, "placements": marks([420, 76, 82, 82], "#3a2a1888", 3)},
    "Symbol18_596": {"frames": 3, "placements": marks([330, 186, 72, 66], "#1a1a1aaa", 3) + [
        copy(38, "spanner", 350, 220, 3), copy(39, "symbol", 384, 220, 3)]},
    "Symbol22_684": {"frames": 3, "placements": [{"ellipse": [330, 66, 42, 70], "fill": "#e8f4fa", "frames": 3},
                                                 text("6 9", [320, 80, 62, 40], 24, "#1d2233", True) | {"frames": 3}]},
    "Symbol259_506": {"frames": 3, "placements": marks([622, 196, 110, 60], "#1a0e08aa", 3) + [
        copy(17, "magnet", 654, 226, 3), copy(19, "letter", 702, 226, 3)]},
    "Symbol260_513": {"frames": 3, "placements": [copy(20, "knife", 410, 250, 3)]},
    "Symbol261_540": {"frames": 3, "placements": marks([526, 268, 86, 30], "#1a1a1aaa", 3)},
    "Symbol262_518": {"frames": 3, "placements": [text("3 3 3 3", [356, 60, 108, 30], 18, "#ffd86a", True) | {"frames": 3}]},
    "Symbol27_806": {"frames": 3, "placements": marks([522, 196, 60, 26], "#1a0e08aa", 3) + [copy(49, "wheel3", 552, 226, 3)]},
    "Symbol2_135": {"frames": 3, "placements": marks([676, 346, 60, 24], "#1a0e08aa", 3)},
    "Symbol36_913": {"frames": 3, "placements": marks([548, 104, 92, 231], "#1a0e0866", 3) + [copy(55, "wheel4", 594, 220, 3)]},
    "Symbol38_778": {"frames": 3, "placements": [{"line": [424, 250, 500, 170], "stroke": stroke("#8b5a2b", 6), "frames": 3}]},
    "Symbol4_162": {"frames": 3, "placements": marks([664, 150, 64, 112], "#1a1a1a66", 3)},
    "Symbol95_611": {"frames": 3, "placements": marks([420, 188, 112, 147], "#1a0e0888", 3) + [copy(23, "weight", 476, 262, 3)]},
    # Frame 6 is drawn as the zoomed view beyond the gate, over no room look.
    "Symbol32_854": {"frames": 6, "looks": (3, 5), "placements":
        # Frame 5: the gate risen, the arch's opening clear (the bowl and the
        # lever are seen only in the zoomed view, so frames 3 and 4 look as 1).
        [{"path": "M129 335 V146 Q129 87 195 87 Q261 87 261 146 V335 Z", "fill": "#0e1424", "frames": 5},
         {"ellipse": [150, 280, 90, 50], "fill": "#9ab8f040", "frames": 5}] +
        # the final sequence, drawn with the use-item spots, fills the stage over this
        frames([{"rect": [0, 0, 800, 480], "fill": "#0a1024"}], 6) +
        [{"symbol": "Symbol185_872", "frames": 6}]},
    # The screwed panel of the machine corner (an inner area): `m1` the screws
    # out; the drag board on the zoomed view; opened, the knife and the tokens.
    "Symbol80_752": {"frames": 4, "looks": (4, 4), "placements": [
        {"path": "M500 330 h40 v46 h-40 Z", "name": "m1", "frames": 1, "fill": "#5a6068", "stroke": stroke("#e6d28a", 2)},
        {"symbol": "Symbol331_755", "frames": 2},
        # Opened: the panel leans against the machine's side, and what lay behind
        # it rests on the floor in front, clear of the back button.
        {"rect": [502, 332, 36, 42], "fill": "#16181c", "frames": 4},
        {"rect": [-22, -25, 44, 50], "x": 568, "y": 347, "fill": "#4a5058", "stroke": stroke("#e6d28a", 2), "rotation": 6,
         "frames": 4},
        obj("knife", 76, 520, 398, span=4, scale=0.75),
        obj("yellow1", 73, 592, 400, span=4, scale=0.75),
        obj("yellow2", 74, 644, 400, span=4, scale=0.75),
        obj("yellow3", 75, 696, 400, span=4, scale=0.75)]},
    # The visibility areas: display copies and the twin locks' closed plates.
    "Symbol16_578": {"frames": 2, "placements": [copy(30, "paper1", 250, 350, 1), copy(31, "paper2", 290, 352, 1)]},
    "Symbol24_704": {"frames": 2, "placements": [
        {"roundRect": [326, 176, 32, 24, 4], "name": "mm", "frames": 1, "fill": "#7a6a52", "stroke": stroke("#2e2418", 2)},
        {"roundRect": [364, 176, 32, 24, 4], "name": "tt", "frames": 1, "fill": "#7d3c98", "stroke": stroke("#2e2418", 2)}]},
    "Symbol264_528": {"frames": 2, "placements": [copy(16, "hook", 192, 150, 1)]},
    # The inner areas of the twin locks and the machine corner (their small looks and
    # zoomed views are in tools/gen_zoom_art.py): frame 3 hands back, frame 4 ("a3")
    # is the solved small look with the rewards.
    # The padlock: its shackle sprung, the dials on 3 1 4 5, the mallet beside it.
    "Symbol88_709": {"frames": 4, "labels": {"a3": 4}, "looks": (4, 4), "placements": [
        {"path": "M402 168 V128 A29 29 0 0 0 344 128 V146", "stroke": stroke("#a8acb0", 9), "frames": 4},
        text("3 1 4 5", [334, 190, 78, 28], 20, "#f6e7c1") | {"frames": 4},
        obj("hammers", 46, 373, 286, span=4, scale=0.8)]},
    # The colour box: its lid up, the four colours of the code, the idol key and the wood.
    "Symbol89_716": {"frames": 4, "labels": {"a3": 4}, "looks": (4, 4), "placements": [
        {"rect": [466, 118, 108, 14], "fill": "#7a5030", "stroke": stroke("#2e1c0e", 2), "frames": 4}] +
        [{"rect": [479 + 23 * k, 176, 18, 34], "fill": colour(f), "stroke": stroke("#f6e7c1", 1.5), "frames": 4}
         for k, f in enumerate(CODE)] + [
        obj("eduki", 47, 494, 284, span=4, scale=0.75), obj("wood", 48, 548, 284, span=4, scale=0.75)]},
    # The gear machine: its four gears turning in the window, the grid note it gives.
    "Symbol81_767": {"frames": 4, "looks": (4, 4), "placements": [
        {"symbol": "TurningGears", "frames": 4}, obj("clue2", 78, 499, 246, span=4, scale=0.75)]},
}

def all_symbols():
    clips = [{"name": n, "layers": [{"name": "objects", "placements": ps}]} for n, ps in PICK_UP_CLIPS.items()]
    clips += PLAIN_TAPS + USE_CLOSE_UPS + SUB_CLOSE_UPS + [ROUND_DOOR] + PASSAGE + [FUSE_BOX, PICTURE] + TWO_LOOKS + MARKERS
    # The picture of every object that a clip here or an area's later look offers.
    used = sorted({int(n) for n in re.findall(r'"PickUpItem(\d+)"', json.dumps([clips, AREA_LOOKS]))})
    return [item_symbol(n) for n in used] + clips + PARTS

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_hotspot_art.py OUT.json")
    write_symbols(sys.argv[1], all_symbols())
