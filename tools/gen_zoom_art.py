#!/usr/bin/env python3
"""Writes the art of the zoomable places to art/symbols/zoom_places.json:
the wrappers, zoom containers, their areas, the close-up chooser, the back
buttons.
Every area has the same shape (frame 1 its look in the room, frame 2 the
zoomed view), so the file is generated from the compact description below.
The room looks themselves are drawn by hand in art/symbols/rooms.json
(`HallLook_m1`, ...); a zoomed view shows the same look enlarged over a
backdrop in the room's colours, plus whatever clue the place carries. Edit
here, then run
    tools/gen_zoom_art.py art/symbols"""
import os, sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import key, write_symbols
from gen_hotspot_art import AREA_LOOKS  # the areas' later looks, drawn with their state clips
from gen_hotspot_art import frames as frames_of  # placements over one span of frames
from lock_colours import colour

# Where a zoomed view puts its subject: the stage minus the bar on the left,
# the clock on top and the back button and banner at the bottom.
VIEW_CX, VIEW_CY, VIEW_W, VIEW_H, MAX_SCALE = 446, 212, 620, 310, 4.5
BACK_X, BACK_Y = 446, 402

def stroke(c, w=1.5):
    return {"color": c, "width": w}

def E(g, cx, cy, size):
    return {"emoji": g, "box": [cx - size / 2, cy - size / 2, size, size]}

def text(t, box, size, color, bold=True):
    return {"text": t, "box": box, "font": {"size": size, "bold": bold}, "color": color, "align": "center"}

# Room palettes: wall, wall dado, floor, skirting (taken from the room art).
ROOMS = {
    "Hall":     ("#d8c49e", "#a8865c", "#6e4b2e", "#5a3b22"),
    "Workshop": ("#8a5f4a", "#76503e", "#5f5a55", "#4a3a30"),
    "Gallery":  ("#3e5f50", "#2f4a3e", "#8b5a2b", "#22382e"),
    "Study":    ("#2f4358", "#26384a", "#5a3d28", "#1c2a38"),
    "Shrine":   ("#6e2a2a", "#5a2222", "#5e5650", "#3a1414"),
}

# ---------------------------------------------------------------- clue art
# Drawn in stage space over the enlarged look; each is a list of placements.

def painting_clue():
    # 5 birds in the sky, 8 fish in the sea, 7 stars in the night strip along
    # the top of the canvas (the enlarged look's bands: night 87-148, sky to
    # 238, sea to 337).
    out = []
    for k, x in enumerate((300, 380, 460, 540, 600)):
        out.append(E("\U0001F426", x, 180 + (k % 2) * 22, 30))
    for k in range(8):
        out.append(E("\U0001F41F", 290 + k * 46, 290 + (k % 2) * 22, 28))
    for k in range(7):
        out.append(E("\u2B50", 290 + k * 52, 108 + (k % 2) * 16, 22))
    return out

def legend_clue():
    # The plate's engraved lines give way to the words they stand for.
    return [{"roundRect": [352, 126, 188, 172, 6], "fill": "#b08a40"},
text(key("legend.sky"), [266, 134, 360, 50], 34, "#3a2410"),
            text(key("legend.sea"), [266, 188, 360, 50], 34, "#3a2410"),
            text(key("legend.night"), [266, 242, 360, 50], 34, "#3a2410")]

def carving_clue():
    # A 5 x 5 grid carved into a wall panel beside the boarded doorway (the
    # doorway and its boards cover the middle of the view), marks in an X:
    # rows 2 and 4 at columns 2 and 4, and the centre.
    x0, y0, c = 160, 124, 28
    out = [{"rect": [x0 - 6, y0 - 6, 5 * c + 12, 5 * c + 12], "fill": "#6a4428", "stroke": stroke("#3a2414", 3)}]
    grid = " ".join(f"M{x0 + k * c} {y0} V{y0 + 5 * c}" for k in range(6)) + " " + \
           " ".join(f"M{x0} {y0 + k * c} H{x0 + 5 * c}" for k in range(6))
    out.append({"path": grid, "stroke": stroke("#3a2414", 2)})
    for r, col in ((2, 2), (2, 4), (3, 3), (4, 2), (4, 4)):
        cx, cy = x0 + (col - 0.5) * c, y0 + (r - 0.5) * c
        out.append({"path": f"M{cx - 9} {cy - 9} L{cx + 9} {cy + 9} M{cx + 9} {cy - 9} L{cx - 9} {cy + 9}",
                    "stroke": stroke("#f0d8a8", 4)})
    return out

def diagram_clue():
    # Four strokes out of the middle, numbered in order: up, left, right, up.
    cx, cy, r = 446, 216, 96
    out = [{"rect": [282, 72, 328, 282], "fill": "#efe6d2"},
           {"ellipse": [cx - 12, cy - 12, 24, 24], "fill": "#b02a20"}]
    for n, (dx, dy, ox) in enumerate(((0, -1, -26), (-1, 0, 0), (1, 0, 0), (0, -1, 26)), start=1):
        ex, ey = cx + ox + dx * r, cy + dy * r
        sx = cx + ox
        out.append({"line": [sx, cy, ex, ey], "stroke": stroke("#3a3020", 6)})
        out.append({"ellipse": [ex - 17 + dx * 26, ey - 17 + dy * 26, 34, 34], "fill": "#f6efdc", "stroke": stroke("#3a3020", 2)})
        out.append(text(str(n), [ex - 17 + dx * 26, ey - 12 + dy * 26, 34, 26], 20, "#b02a20"))
    return out

def mosaic_numbers(k, cx, cy):
    # The enlarged look's five tiles carry their token numbers.
    tiles = ((422.6, 84.6, 1), (455.4, 84.6, 2), (439, 101, 3), (422.6, 117.4, 4), (455.4, 117.4, 5))
    return [text(str(n), [VIEW_CX + (x - cx) * k - 30, VIEW_CY + (y - cy) * k - 24, 60, 48], 36, "#fff6e0")
            for x, y, n in tiles]

# ---------------------------------------------------------------- the house
# One row per area, in the room's drawing order:
#   (number, place, box in the room, area class or None for a plain area,
#    clips on the room look, clips on the zoomed view, extra zoomed art)
# The clips are drawn by the other generators, or here (the chooser, the
# inner wrappers).
def A(n, place, box, cls=None, look=(), view=(), art=None, lookart=(), fitbox=None, cue="top right"):
    # fitbox: the part of the look the zoomed view enlarges, when the look
    # reaches beyond its tappable box; cue: the corner of the look-closer badge.
    return {"n": n, "place": place, "box": box, "cls": cls, "look": list(look), "view": list(view), "art": art,
            "lookart": list(lookart), "fit": fitbox or box, "cue": cue}

# The glass panel's light `ll`, shown once the floor board is solved.
PANEL_LIGHT = {"rect": [106, 50, 44, 140], "name": "ll", "fill": "#ffe9a070", "visible": False}

SIDE_TABLE_FIT = [394, 312, 172, 120]  # the look with the picture standing on the table
INNER_NUMBER_LOCKS = ("Symbol79_747", "Symbol313_708")
INNER_MACHINE = ("Symbol79_747", "Symbol327_748")

CONTAINERS = [
    ("Symbol26_123", "Hall", [
        A(4, "tool shelf", [524, 128, 120, 104], view=["Symbol51_189", "Symbol121copy_190"]),
        A(3, "high hook", [662, 40, 54, 56], view=["Symbol69_184"], cue="bottom left"),
        A(6, "exit panel", [664, 150, 64, 112], "Symbol4_162", look=["Symbol187_165"], view=["Symbol53_163"]),
        A(1, "flower bed", [214, 352, 150, 72], fitbox=[210, 330, 158, 100], view=["Symbol45_126", "Symbol173copy_128"]),
        A(5, "chess table", [520, 288, 140, 116], view=["Symbol52_154"]),
        A(2, "sweet box", [676, 346, 60, 64], "Symbol2_135", view=["Symbol46_137"]),
    ]),
    ("Symbol42_831", "Workshop", [
        A(3, "iron gate", [118, 74, 154, 261], "Symbol32_854", view=["Symbol92_858"]),
        A(1, "dark niche", [300, 86, 72, 84], view=["Symbol90_898"]),
        # The cabinet on top: the close-up of the small box inside it covers the view.
        A(2, "workbench", [290, 150, 240, 185], view=["Symbol337_845", "Symbol340_838", "Symbol288_834", "Symbol60_552"]),
        A(4, "cupboard", [548, 104, 92, 231], "Symbol36_913", view=["Symbol94_914"]),
        A(6, "jar shelf", [658, 90, 80, 88], look=["Symbol344_903", "Symbol345_904"], view=["Symbol97_905"]),
        A(5, "side table", [400, 330, 160, 94], fitbox=SIDE_TABLE_FIT, view=["Symbol346_883", "Symbol347_885", "Symbol351_890", "Symbol93_879"]),
    ]),
    ("Symbol29_550", "Gallery", [
        A(3, "boarded door", [108, 116, 96, 219], "Symbol14_564", view=["Symbol58_565", "Symbol106copy_566"], art="carving"),
        A(1, "painting", [226, 76, 112, 82], "Symbol13_562", art="painting"),
        A(2, "legend", [344, 92, 48, 44], art="legend"),
        A(6, "wall diagram", [226, 178, 80, 70], "Symbol19_608", art="diagram"),
        A(9, "safe", [330, 186, 72, 66], "Symbol18_596", view=["Symbol54_597"]),
        A(5, "wall frame", [420, 76, 82, 82], "Symbol15_572", view=["Symbol57_573"]),
        A(4, "cabinet", [420, 188, 112, 147], "Symbol95_611", view=["Symbol162_223", "Symbol96_613"]),
        A(10, "round door", [548, 180, 128, 155], look=["Symbol380_632"], view=["Symbol75_631"]),
        A(8, "statue", [684, 130, 54, 205], view=["Symbol55_589"]),
        A(7, "desk", [196, 330, 168, 94], "Symbol16_578", view=["Symbol56_581"]),
    ]),
    ("Symbol39_653", "Study", [
        A(11, "glass panel", [104, 48, 48, 144], "Symbol31_742", view=["Symbol78_744"], lookart=[PANEL_LIGHT]),
        A(8, "machine corner", [160, 104, 144, 231], view=["Symbol82_749", "Symbol61_655", INNER_MACHINE]),
        A(5, "misted mirror", [320, 54, 62, 94], "Symbol22_684", view=["Symbol66_686"]),
        A(9, "mosaic", [398, 60, 82, 82], view=["Symbol86_801"], art="mosaic"),
        A(3, "idol shelf", [500, 64, 142, 90], view=["Symbol63copy_725", "Symbol307copy_730", "Symbol306copy_728", "Symbol308copy_732"]),
        A(4, "twin locks", [320, 166, 82, 76], "Symbol24_704", view=[INNER_NUMBER_LOCKS]),
        A(6, "hand cabinet", [414, 160, 96, 100], "Symbol38_778", view=["Symbol83_779"]),
        A(7, "token box", [522, 196, 60, 56], "Symbol27_806", view=["Symbol84_807"]),
        A(10, "gear box", [594, 186, 68, 66], view=["Symbol120_803"]),
        A(2, "sink", [670, 196, 66, 139], fitbox=[664, 146, 78, 194], view=["Symbol85_696"]),  # the mirror above it too
        A(1, "floor board", [300, 346, 204, 80], view=["boardFrame"]),
    ]),
    ("Symbol28_505", "Shrine", [
        A(1, "idol niche", [356, 52, 108, 150], "Symbol262_518", view=["Symbol47_520"]),
        A(5, "altar", [326, 228, 168, 107], "Symbol260_513", view=["Symbol49_514"]),
        A(3, "coat rack", [164, 104, 56, 231], "Symbol264_528", view=["Symbol43_530"]),
        A(2, "bath corner", [226, 226, 94, 109], view=["Symbol70_532"]),
        A(4, "strongbox", [526, 268, 86, 67], "Symbol261_540", view=["Symbol48_541"]),
        A(6, "locked drawer", [622, 196, 110, 139], "Symbol259_506", view=["Symbol50_507"]),
    ]),
]

# Inner containers: areas drawn here in full (they sit inside an enlarged
# look, so they have no hand-drawn room look of their own). `closed` shows on
# the small look of frame 1 only (what the later looks of AREA_LOOKS redraw
# opened); `handback` keeps the zoomed view on frame 3, the frame that hands
# back to the container.
def inner_area(n, place, cls, small, big, look=(), closed=(), handback=False):
    return {"n": n, "place": place, "cls": cls, "small": small, "big": big, "look": list(look), "closed": list(closed),
            "zoomed": [2, 3] if handback else 2}

def wheel_row(symbol, y, step, count=4):
    return [{"symbol": symbol, "name": f"d{k + 1}", "x": VIEW_CX + step * (k - (count - 1) / 2), "y": y}
            for k in range(count)]

# The 3-1-4-5 padlock: small in the twin cabinet's left door, large when zoomed.
PADLOCK_SMALL = [{"roundRect": [330, 168, 86, 70, 10], "fill": "#c9a13b", "stroke": stroke("#6a4a10", 3)},
                 {"rect": [338, 190, 70, 28], "fill": "#3a2a10"}]
PADLOCK_CLOSED = [{"path": "M344 168 V142 A29 29 0 0 1 402 142 V168", "stroke": stroke("#a8acb0", 9)},
                  text("0 0 0 0", [334, 190, 78, 28], 20, "#f6e7c1")]
PADLOCK_BIG = [{"path": "M316 140 V120 A130 56 0 0 1 576 120 V140", "stroke": stroke("#8a8e92", 34)},
               {"path": "M316 140 V120 A130 56 0 0 1 576 120 V140", "stroke": stroke("#c8ccd0", 14)},
               {"roundRect": [226, 130, 440, 220, 24], "fill": "#c9a13b", "stroke": stroke("#6a4a10", 5)},
               {"roundRect": [256, 174, 380, 124, 10], "fill": "#3a2a10"}] + wheel_row("LockDigit", 236, 92)

# The colour box: four windows that show the wheels' colours, white at rest.
COLOUR_BOX_SMALL = [{"roundRect": [470, 150, 100, 84, 8], "fill": "#5a3a20", "stroke": stroke("#2e1c0e", 3)}] + \
                   [{"rect": [479 + 23 * k, 176, 18, 34], "fill": "#2e1c0e"} for k in range(4)]
COLOUR_BOX_CLOSED = [{"rect": [466, 140, 108, 16], "fill": "#7a5030", "stroke": stroke("#2e1c0e", 2)}] + \
                    [{"rect": [479 + 23 * k, 176, 18, 34], "fill": colour(1), "stroke": stroke("#2e1c0e", 1.5)} for k in range(4)]
COLOUR_WHEELS = wheel_row("ColourWheel", 262, 104)
COLOUR_BOX_BIG = [{"roundRect": [206, 110, 480, 250, 14], "fill": "#5a3a20", "stroke": stroke("#2e1c0e", 5)},
                  {"roundRect": [230, 196, 432, 132, 8], "fill": "#2e1c0e"}] + COLOUR_WHEELS + [
                  {"symbol": "ColourLockClue", "name": "mm", "visible": False}]

# The gear machine's window (small look) with the four gears' places in it, and
# its socket (zoomed view): four wells, the gears `d1`-`d4` on them, `w3` over all.
GEAR_WINDOW = (499, 181, 28)
GEAR_SPOTS = [(487, 169), (511, 169), (487, 193), (511, 193)]
GEAR_ITEMS = (72, 49, 55, 51)
GEAR_WELLS = [(320, 178), (440, 150), (566, 190), (446, 288)]
GEAR_SMALL = [{"roundRect": [462, 148, 74, 66, 6], "fill": "#6a7078", "stroke": stroke("#2e3338", 2)},
              {"ellipse": [GEAR_WINDOW[0] - GEAR_WINDOW[2], GEAR_WINDOW[1] - GEAR_WINDOW[2], 2 * GEAR_WINDOW[2],
                           2 * GEAR_WINDOW[2]], "fill": "#3a4048", "stroke": stroke("#8a7a4a", 2)}]
GEAR_BIG = [{"roundRect": [226, 80, 440, 270, 10], "fill": "#5a6068", "stroke": stroke("#2e3338", 4)}] + \
           [p for x, y in GEAR_WELLS for p in (
               {"ellipse": [x - 48, y - 48, 96, 96], "fill": "#2e3338", "stroke": stroke("#8a7a4a", 3)},
               {"ellipse": [x - 8, y - 8, 16, 16], "fill": "#8a8e92"})] + \
           [{"symbol": f"ItemArt{item}", "name": f"d{k + 1}", "x": x, "y": y, "scaleX": 2.2, "scaleY": 2.2}
            for k, (item, (x, y)) in enumerate(zip(GEAR_ITEMS, GEAR_WELLS))] + \
           [{"symbol": "TapArea", "name": "w3", "x": 446, "y": 215, "scaleX": 2.2, "scaleY": 1.35}]

INNER = [
    ("Symbol313_708", "Study", [
        inner_area(1, "number lock", "Symbol88_709", PADLOCK_SMALL, PADLOCK_BIG, closed=PADLOCK_CLOSED, handback=True),
        inner_area(2, "colour lock", "Symbol89_716", COLOUR_BOX_SMALL, COLOUR_BOX_BIG, closed=COLOUR_BOX_CLOSED,
                   handback=True),
    ]),
    ("Symbol327_748", "Study", [
        inner_area(1, "screwed panel", "Symbol80_752",
                   [{"rect": [498, 328, 44, 50], "fill": "#4a5058", "stroke": stroke("#e6d28a", 3)}] +
                   [{"ellipse": [x - 3.5, y - 3.5, 7, 7], "fill": "#c8ccd0"} for x, y in ((504, 334), (536, 334), (504, 372), (536, 372))],
                   [{"roundRect": [226, 90, 440, 250, 10], "fill": "#4a5058", "stroke": stroke("#2e3338", 4)}] +
                   [{"ellipse": [x - 9, y - 9, 18, 18], "fill": "#c8ccd0", "stroke": stroke("#6a6e72", 2)}
                    for x, y in ((248, 112), (644, 112), (248, 318), (644, 318))]),
        inner_area(2, "gear socket", "Symbol81_767", GEAR_SMALL, GEAR_BIG, look=["Symbol329_768"], handback=True),
    ]),
]

# ---------------------------------------------------------------- building
def fit(box):
    x, y, w, h = box
    k = min(VIEW_W / w, VIEW_H / h, MAX_SCALE)
    return k, x + w / 2, y + h / 2

def backdrop(room):
    wall, dado, floor, skirting = ROOMS[room]
    return [{"rect": [0, 0, 800, 480], "fill": wall},
            {"rect": [0, 300, 800, 80], "fill": dado},
            {"rect": [0, 380, 800, 100], "fill": floor},
            {"rect": [0, 372, 800, 10], "fill": skirting},
            {"rect": [0, 0, 800, 480], "fill": "#00000000", "stroke": stroke("#00000055", 24)}]

def cue(box, corner="top right"):
    # The look-closer badge on a corner of a tappable area; the container
    # shows it while the area can be tapped (a phone has no hand cursor).
    x, y, w, h = box
    cx = x + 4 if "left" in corner else x + w - 4
    cy = y + h - 4 if "bottom" in corner else y + 4
    return {"symbol": "ZoomCue", "name": "cue", "x": cx, "y": cy}

def clips(names, frames):
    out = []
    for c in names:
        if isinstance(c, tuple):  # an inner wrapper and the container it holds
            wrapper, dor = c
            out.append({"symbol": wrapper, "frames": frames, "params": {"dor": dor}})
        else:
            out.append({"symbol": c, "frames": frames})
    return out

def area_symbol(name, room, row):
    box = row["box"]
    look = f"{room}Look_m{row['n']}"
    k, cx, cy = fit(row["fit"])
    view = backdrop(room) + [
        {"symbol": look, "x": VIEW_CX - cx * k, "y": VIEW_CY - cy * k, "scaleX": k, "scaleY": k}]
    art = row["art"]
    if art == "painting": view += painting_clue()
    elif art == "legend": view += legend_clue()
    elif art == "carving": view += carving_clue()
    elif art == "diagram": view += diagram_clue()
    elif art == "mosaic": view += mosaic_numbers(k, cx, cy)
    layers = [
        {"name": "room look", "placements": [{"symbol": look, "frames": 1},
                                             {"rect": box, "frames": 1, "fill": "#00000000"}] +
                                            [dict(p, frames=1) for p in row["lookart"]] + clips(row["look"], 1)},
        {"name": "zoomed view", "placements": [dict(p, frames=2) for p in view]},
        {"name": "zoomed clips", "placements": clips(row["view"], 2)},
        {"name": "cue", "placements": [dict(cue(box, row["cue"]), frames=1)]},
    ]
    later = AREA_LOOKS.get(name)
    if not later:
        return {"name": name, "frames": 2, "layers": layers}
    # Frames 3 on are the room look again as the player changed the place.
    first, last = later.get("looks", (3, later["frames"]))
    again = [{"symbol": look, "frames": [first, last]}, {"rect": box, "frames": [first, last], "fill": "#00000000"},
             dict(cue(box, row["cue"]), frames=[first, last])] if first <= last else []
    # The clips of the room look show on the later looks too (the exit panel's mirror).
    layers.insert(1, {"name": "later looks", "placements": again[:2] + later["placements"] +
                                                           (clips(row["look"], [first, last]) if again else [])})
    layers[-1]["placements"] += again[2:]
    return {"name": name, "frames": later["frames"], "layers": layers}

def inner_symbol(name, room, row):
    first = row["small"][0]
    box = first.get("roundRect", first.get("rect", first.get("ellipse")))[:4]
    layers = [
        {"name": "small look", "placements": [dict(p, frames=1) for p in row["small"] + row["closed"]] + clips(row["look"], 1)},
        {"name": "zoomed view", "placements": [dict(p, frames=row["zoomed"]) for p in backdrop(room) + row["big"]]},
        {"name": "cue", "placements": [dict(cue(box), frames=1)]},
    ]
    later = AREA_LOOKS.get(name)
    if not later:
        return {"name": name, "frames": 2, "layers": layers}
    first, last = later.get("looks", (3, later["frames"]))
    again = [dict(p, frames=[first, last]) for p in row["small"]] if first <= last else []
    # Above the zoomed view: the clips the area holds on its frame 2 lie here too.
    layers.insert(2, {"name": "later looks", "placements": again + later["placements"]})
    out = {"name": name, "frames": later["frames"], "layers": layers}
    if "labels" in later:
        out["labels"] = later["labels"]
    return out

places = []
for container, room, rows in CONTAINERS:
    children = []
    for row in rows:
        name = row["cls"] or f"{room}Area_m{row['n']}"
        places.append(area_symbol(name, room, row))
        children.append({"symbol": name, "name": f"m{row['n']}"})
    layers = []
    if container == "Symbol26_123":
        layers.append({"name": "doorway", "placements": [{"symbol": "HallDoorway", "name": "mm"}]})
    layers.append({"name": "areas", "placements": children})
    places.append({"name": container, "layers": layers})

for container, room, rows in INNER:
    children = []
    for row in rows:
        places.append(inner_symbol(row["cls"], room, row))
        children.append({"symbol": row["cls"], "name": f"m{row['n']}"})
    places.append({"name": container, "layers": [{"name": "areas", "placements": children}]})

# The zoom back button and the wrappers; a wrapper's `dor` is named by its placement's params.
places.append({"name": "ZoomBackButton", "layers": [{"name": "face", "placements": [
    {"ellipse": [-25, -23, 50, 50], "fill": "#00000055"},
    {"ellipse": [-25, -25, 50, 50], "fill": "#1d2233b0", "stroke": stroke("#f6e7c1", 3)},
    {"path": "M-12 -6 L0 8 L12 -6", "stroke": stroke("#f6e7c1", 5)}]}]})
for wrapper in ("Symbol10_549", "Symbol79_747"):
    places.append({"name": wrapper, "layers": [{"name": "back", "placements": [
        {"symbol": "ZoomBackButton", "name": "Down_btn", "x": BACK_X, "y": BACK_Y, "visible": False}]}]})

places.append({"name": "ZoomCue", "layers": [{"name": "badge", "placements": [
    {"ellipse": [-11, -11, 22, 22], "fill": "#fff6dccc", "stroke": stroke("#5a4020", 1.5)},
    {"ellipse": [-6, -6, 9, 9], "stroke": stroke("#5a4020", 2)},
    {"line": [1.5, 1.5, 6, 6], "stroke": stroke("#5a4020", 2.5)}]}]})

# The art holder of the floor board: one frame, no code, holds the 5x5 board.
places.append({"name": "boardFrame", "layers": [{"name": "board", "placements": [{"symbol": "Symbol1_661"}]}]})

# The close-up chooser of the Workshop's side table. Frame 1 lies over the
# enlarged table: `d1` is the spot of the little picture, `d2` that of the
# basin, `ss` the silver emblem's place. Frames 2 and 3 are the two
# sub-close-ups, each with its own back button where the zoom's one was.
def chooser():
    # The table's look is enlarged about its fit box; the spots follow it.
    k, cx, cy = fit(SIDE_TABLE_FIT)
    def spot(x, y, w, h):
        return [VIEW_CX + (x - cx) * k, VIEW_CY + (y - cy) * k, w * k, h * k]
    def hit(box):
        x, y, w, h = box
        return [{"rect": [x, y, w, h], "fill": "#00000000"}, dict(cue(box))]
    picture = [{"rect": [-46, -36, 92, 72], "fill": "#c8a050", "stroke": stroke("#7a5a20", 3)},
               {"rect": [-38, -28, 76, 56], "fill": "#6d8fb5"},
               {"path": "M-38 14 L-14 -8 L6 10 L20 -2 L38 14 V28 H-38 Z", "fill": "#3d6a4a"}]
    basin = [{"ellipse": [-56, -20, 112, 44], "fill": "#9a9088", "stroke": stroke("#5e5650", 3)},
             {"ellipse": [-44, -12, 88, 24], "fill": "#5e7a8a"}]
    ss = [{"ellipse": [-14, -14, 28, 28], "fill": "#e8eef4", "stroke": stroke("#8a9aa8", 2)},
          {"path": "M0 -8 L3 -2 L9 -1 L4 3 L6 9 L0 6 L-6 9 L-4 3 L-9 -1 L-3 -2 Z", "fill": "#b8c8d8"}]
    table_top = spot(404, 356, 152, 16)
    return {"name": "Symbol93_879", "frames": 3, "layers": [
        {"name": "choices", "placements": [
            {"symbol": "ChooserPictureSpot", "name": "d1", "frames": 1},
            {"symbol": "ChooserBasinSpot", "name": "d2", "frames": 1},
            {"symbol": "ChooserSilver", "name": "ss", "frames": 1,
             "x": table_top[0] + 60, "y": table_top[1] + table_top[3] / 2}]},
        {"name": "sub-close-ups", "placements": [dict(p, frames=[2, 3]) for p in backdrop("Workshop")] + [
            {"symbol": "ChooserPicture", "frames": 2, "x": VIEW_CX, "y": VIEW_CY, "scaleX": 3.4, "scaleY": 3.4},
            {"symbol": "ChooserBasin", "frames": 3, "x": VIEW_CX, "y": VIEW_CY, "scaleX": 4, "scaleY": 4},
            {"symbol": "Symbol348_888", "frames": 2},
            {"symbol": "ghiiSymbol204_816", "frames": 3}]},
        {"name": "back", "placements": [{"symbol": "ZoomBackButton", "name": "Down_btn", "frames": [2, 3], "x": BACK_X, "y": BACK_Y}]},
    ]}, [
        {"name": "ChooserPictureSpot", "layers": [{"name": "spot", "placements": hit(spot(430, 314, 44, 40))}]},
        {"name": "ChooserBasinSpot", "layers": [{"name": "spot", "placements": hit(spot(494, 336, 56, 24))}]},
        {"name": "ChooserPicture", "layers": [{"name": "picture", "placements": picture}]},
        {"name": "ChooserBasin", "layers": [{"name": "basin", "placements": basin}]},
        {"name": "ChooserSilver", "layers": [{"name": "emblem", "placements": ss}]},
    ]

sym, parts = chooser()
places.append(sym)
places.extend(parts)

# ---------------------------------------------------------------- clips of these places
# The Workshop cabinet (on the workbench's zoomed view, stage space, over the
# cabinet the enlarged look draws). Frame 1: the closed door, a graphic that
# takes the taps meant for the opener lying behind it, and the three latches
# `d1`-`d3`. Frames 2-3: the door swung open, the opener `opener` and the small
# box `Symbol142_847` (tools/gen_lock_art.py draws it inside 480..624 x 56..176);
# the box on top, since its close-up covers the view.
CABINET = [470, 46, 164, 140]
CABINET_INSIDE = [480, 56, 144, 120]
LATCHES = [(612, 76), (612, 116), (612, 156)]

def cabinet():
    x, y, w, h = CABINET
    ix, iy, iw, ih = CABINET_INSIDE
    door = [{"roundRect": [x + 6, y + 6, w - 12, h - 12, 4], "fill": "#7a5030", "stroke": stroke("#2e1c0e", 3)},
            {"roundRect": [x + 18, y + 16, w - 72, h - 32, 4], "fill": "#00000000", "stroke": stroke("#2e1c0e55", 2)},
            {"ellipse": [x + 20, y + h / 2 - 6, 12, 12], "fill": "#c9a13b", "stroke": stroke("#6a4a10", 1.5)}]
    leaf = [{"path": f"M{x} {y + 2} L{x - 34} {y + 18} V{y + h - 18} L{x} {y + h - 2} Z", "fill": "#7a5030",
             "stroke": stroke("#2e1c0e", 3)}]
    return [{"name": "Symbol60_552", "frames": 3, "layers": [
        {"name": "body", "placements": [{"roundRect": CABINET + [6], "fill": "#5a3a20", "stroke": stroke("#2e1c0e", 4)}]},
        {"name": "inside", "placements": frames_of([{"rect": CABINET_INSIDE, "fill": "#1a0e08"},
                                                    {"rect": [ix, iy + ih - 8, iw, 8], "fill": "#3a2414"}], [2, 3])},
        {"name": "opener", "placements": [{"symbol": "CabinetOpener", "name": "opener", "x": 594, "y": 134}]},
        {"name": "door", "placements": frames_of(door, 1) + frames_of(leaf, [2, 3])},
        {"name": "latches", "placements": [{"symbol": "CabinetLatch", "name": f"d{k + 1}", "x": lx, "y": ly, "frames": 1}
                                           for k, (lx, ly) in enumerate(LATCHES)]},
        {"name": "box", "placements": [{"symbol": "Symbol142_847", "frames": [2, 3]}]}]},
        # A latch: frame 1 its bolt across the door's edge, frame 2 the bolt turned up, open.
        {"name": "CabinetLatch", "frames": 2, "layers": [{"name": "latch", "placements": [
            {"rect": [-22, -20, 44, 40], "fill": "#00000000"},
            {"roundRect": [-9, -12, 18, 24, 3], "fill": "#6a4a10", "stroke": stroke("#2e1c0e", 1.5)},
            {"roundRect": [-19, -5, 38, 10, 3], "fill": "#e0b848", "stroke": stroke("#6a4a10", 1.5), "frames": 1},
            {"roundRect": [-5, -19, 10, 38, 3], "fill": "#e0b848", "stroke": stroke("#6a4a10", 1.5), "frames": 2},
            {"ellipse": [10, -16, 9, 9], "fill": "#3ae060", "frames": 2}]}]},
        {"name": "CabinetOpener", "layers": [{"name": "object", "placements": [
            {"ellipse": [-28, -28, 56, 56], "fill": "#00000000"},
            {"symbol": "ItemArt21", "scaleX": 1.3, "scaleY": 1.3}]}]}]

# The cover of the gear machine's window (small look of Symbol81_767): `w2` on
# frame 1 only; frames 2-5 it slides aside; frame 5 ("a3") shows the gears
# `d1`-`d4` placed so far in the window.
def gear_cover():
    cx, cy, r = GEAR_WINDOW
    plate = [{"ellipse": [-r - 4, -r - 4, 2 * r + 8, 2 * r + 8], "fill": "#8a9098", "stroke": stroke("#2e3338", 3)},
             {"roundRect": [-16, -5, 32, 10, 4], "fill": "#5a6068", "stroke": stroke("#2e3338", 1.5)}] + \
            [{"ellipse": [x - 3, y - 3, 6, 6], "fill": "#c8ccd0"} for x, y in ((-20, -20), (20, -20), (-20, 20), (20, 20))]
    return [{"name": "Symbol329_768", "frames": 5, "labels": {"a3": 5}, "layers": [
        {"name": "gears", "placements": [
            {"symbol": f"ItemArt{item}", "name": f"d{k + 1}", "x": x, "y": y, "scaleX": 0.45, "scaleY": 0.45, "frames": 5}
            for k, (item, (x, y)) in enumerate(zip(GEAR_ITEMS, GEAR_SPOTS))]},
        {"name": "cover", "placements": [
            {"symbol": "GearCover", "name": "w2", "x": cx, "y": cy, "frames": 1},
            {"symbol": "GearCover", "x": cx, "y": cy, "frames": [2, 5], "keys": [{"frame": 5, "x": cx + 68, "alpha": 0.85}]}]}]},
        {"name": "GearCover", "layers": [{"name": "plate", "placements": plate}]},
        # The solved machine: its gears turn in the window, neighbours the other way.
        {"name": "TurningGears", "frames": 48, "layers": [{"name": "gears", "placements": [
            {"symbol": f"ItemArt{item}", "x": x, "y": y, "scaleX": 0.45, "scaleY": 0.45,
             "keys": [{"frame": 48, "rotation": 360 if k in (0, 3) else -360}]}
            for k, (item, (x, y)) in enumerate(zip(GEAR_ITEMS, GEAR_SPOTS))]}]}]

# The colour lock's reminder `mm`, shown once the glass panel has been seen: a
# small glowing panel that points back to where the colours are shown. The
# colours themselves stay on the glass panel, so the lock never solves itself.
def colour_clue():
    x, y = VIEW_CX, 150
    out = [{"roundRect": [x - 166, y - 22, 332, 44, 10], "fill": "#2e1c0e", "stroke": stroke("#c9a13b", 2)},
           {"roundRect": [x - 154, y - 16, 18, 32, 3], "fill": "#ffe9a070", "stroke": stroke("#f6e7c1", 1.5)},
           {"line": [x - 145, y - 16, x - 145, y + 16], "stroke": stroke("#f6e7c1", 1)},
           text(key("clue.colour_lock"), [x - 128, y - 10, 286, 20], 14, "#f6e7c1")]
    return [{"name": "ColourLockClue", "layers": [{"name": "reminder", "placements": out}]}]

# The Hall's exit panel as the room shows it (Symbol187_165, on the room look
# of Symbol4_162): the four panel pieces `d1`-`d4` as placed, a disc of quarters
# in the panel's middle window.
def panel_mirror():
    cx, cy, k = 696, 226, 0.4
    spots = [(-1, -1), (1, -1), (-1, 1), (1, 1)]  # the quarters of items 6, 8, 9, 11
    return [{"name": "Symbol187_165", "layers": [{"name": "pieces", "placements": [
        {"symbol": f"ItemArt{item}", "name": f"d{n + 1}", "x": cx + dx * 15 * k, "y": cy + dy * 15 * k, "scaleX": k, "scaleY": k}
        for n, (item, (dx, dy)) in enumerate(zip((6, 8, 9, 11), spots))]}]}]

places += cabinet() + gear_cover() + colour_clue() + panel_mirror()


if len(sys.argv) != 2:
    sys.exit("usage: gen_zoom_art.py OUT_DIR")
write_symbols(os.path.join(sys.argv[1], "zoom_places.json"), places)
