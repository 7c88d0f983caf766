#!/usr/bin/env python3
"""Writes art/symbols/boards.json: the three boards and the drag board.
  Symbol1_661    the floor board, 5 x 5 stones with step budgets and markers
  swapBoard      the token box's 3 x 3 board (the socket Symbol319_809 places
                 it on its frame 2)
  ringBoard      the round door's ring of six places round a hub (the socket
                 Symbol77_639 places it on its frame 2)
  Symbol331_755  the screwed panel (frame 1) and the drag board (frame 2)
Every board draws in the zoomed view's own space (800 x 480, the bar on the
left, the banner along the bottom 50 px), centred on the free part of it.
Cells are named m1 ... row by row from the top left, the ring clockwise from
the top, as the code's neighbour tables expect. Edit here, then run
    tools/gen_board_art.py art/symbols/boards.json
A test checks that the committed file is what this writes."""
import math, sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import key, write_symbols
from gen_inventory_art import button, scaled  # the ring buttons are the items 32 and 33 as the bar shows them

CX, CY = 446, 212        # middle of the free part of a zoomed view, which is about 620 x 310
INK = "#2b2118"


def stroke(c, w=2):
    return {"color": c, "width": w}


def label(t, size, color=INK, box=None):
    box = box or [-30, -size * 0.62, 60, size * 1.24]
    return {"text": t, "box": box, "font": {"size": size, "bold": True}, "color": color, "align": "center"}


def disc(r, fill, line=None, w=2):
    p = {"ellipse": [-r, -r, 2 * r, 2 * r], "fill": fill}
    if line:
        p["stroke"] = stroke(line, w)
    return p


def framed(placements, frames):
    return [dict(p, frames=frames) for p in placements]


symbols = []

# --- the floor board: a carved plank, 50 px wells at a 56 px pitch, clear of the clock ---
PITCH5 = 56
ORIGIN5 = (CX - 2 * PITCH5, CY - 3 - 2 * PITCH5)


def cell5(n):
    r, c = divmod(n - 1, 5)
    return ORIGIN5[0] + c * PITCH5, ORIGIN5[1] + r * PITCH5


# The wells are carved into the plank; a cell draws only its stone over a clear
# pad that takes the tap, so a cell raised over the others while its stone
# slides never hides a move marker.
WELL = [-25, -25, 50, 50, 7]
stone = [{"roundRect": WELL, "fill": "#00000000"}]
stone += framed([disc(20, "#77736c", "#4f4b45", 3), disc(7, "#5a5650")], 1)  # spent
for steps in range(1, 7):
    stone += framed([disc(21, "#e4dccb", "#8a8171", 3), label(str(steps), 22)], steps + 1)
symbols.append({"name": "BoardStone", "frames": 8, "layers": [{"name": "stone", "placements": stone}]})
symbols.append({"name": "BoardMarker", "layers": [{"name": "marker", "placements": [
    disc(11, "#7cfc8a55", "#7cfc8a", 3)]}]})
plank = [{"roundRect": [ORIGIN5[0] - 36, ORIGIN5[1] - 36, 4 * PITCH5 + 72, 4 * PITCH5 + 72, 14],
          "fill": "#8b5e34", "stroke": stroke("#4a2f18", 4)},
         {"roundRect": [ORIGIN5[0] - 30, ORIGIN5[1] - 30, 4 * PITCH5 + 60, 4 * PITCH5 + 60, 10],
          "fill": "#9c6b3e"}]
plank += [{"roundRect": [x + WELL[0], y + WELL[1]] + WELL[2:], "fill": "#3b2a1c", "stroke": stroke("#1f150d", 2)}
          for x, y in map(cell5, range(1, 26))]
symbols.append({"name": "Symbol1_661", "frames": 2, "layers": [
    {"name": "plank", "placements": plank},
    {"name": "cells", "placements": [dict({"symbol": "BoardStone", "name": f"m{n}", "frames": 1},
                                          **dict(zip("xy", cell5(n)))) for n in range(1, 26)]},
    # Above the cells, but a tap goes through to the cell beneath.
    {"name": "markers", "placements": [dict({"symbol": "BoardMarker", "name": f"r{n}", "frames": 1,
                                             "mouseEnabled": False}, **dict(zip("xy", cell5(n))))
                                       for n in range(1, 26)]},
]})

# --- the swap board: five numbered tokens on a 3 x 3 tray ---
PITCH3 = 96


def cell3(n):
    r, c = divmod(n - 1, 3)
    return CX + (c - 1) * PITCH3, CY + (r - 1) * PITCH3


# The tokens are the yellow tokens of the bar (items 73-75), numbered; the ring
# round each number takes the colour of its tile in the mosaic that shows the goal.
MOSAIC_COLOURS = ["#5a7a9a", "#9a5a5a", "#5a8a5a", "#8a7a3a", "#7a5a9a"]
token = [{"roundRect": [-42, -42, 84, 84, 10], "fill": "#1f2a36", "stroke": stroke("#0f151c", 2)}]
for t in range(1, 6):
    token += framed([disc(34, "#f2c230", "#9a7410", 3), disc(25, "#00000000", MOSAIC_COLOURS[t - 1], 5),
                     label(str(t), 32)], t)
symbols.append({"name": "SwapToken", "frames": 6, "layers": [{"name": "token", "placements": token}]})
symbols.append({"name": "swapBoard", "layers": [
    {"name": "tray", "placements": [{"roundRect": [CX - 156, CY - 156, 312, 312, 16], "fill": "#5b4636",
                                     "stroke": stroke("#2e2219", 4)}]},
    {"name": "cells", "placements": [dict({"symbol": "SwapToken", "name": f"m{n}"}, **dict(zip("xy", cell3(n))))
                                     for n in range(1, 10)]},
]})

# --- the ring board: a stone disc, six places clockwise from the top, a hub ---
RING = 112


def ring_cell(n):
    if n == 7:
        return CX, CY
    a = math.radians(60 * (n - 1))
    return round(CX + RING * math.sin(a), 1), round(CY - RING * math.cos(a), 1)


# The tokens are round buttons like the two the player brings (token 2 the red
# button, item 32; token 6 the blue one, item 33), numbered 1-6.
RING_BUTTONS = [("#8a6a10", "#f2c14e", INK), ("#7a1f1f", "#d33b3b", "#fff6e0"), ("#1f5a2a", "#4caf50", "#fff6e0"),
                ("#7a3a0a", "#e8892a", INK), ("#4a1f6a", "#9a5ad3", "#fff6e0"), ("#1f3a7a", "#3b6fd3", "#fff6e0")]
ring_token = [disc(40, "#263238", "#11181c", 3)]
for t in range(1, 7):
    dark, light, ink = RING_BUTTONS[t - 1]
    ring_token += framed(scaled(button(dark, light), 2) + [label(str(t), 28, ink, [-30, -22, 60, 36])], t + 1)
symbols.append({"name": "RingToken", "frames": 7, "layers": [{"name": "token", "placements": ring_token}]})
grooves = [{"line": [*ring_cell(7), *ring_cell(n)], "stroke": stroke("#39464d", 10)} for n in range(1, 7)]
grooves += [{"ellipse": [CX - RING, CY - RING, 2 * RING, 2 * RING], "fill": "#00000000",
             "stroke": stroke("#39464d", 10)}]
symbols.append({"name": "ringBoard", "layers": [
    {"name": "plate", "placements": [{"ellipse": [CX - 164, CY - 164, 328, 328], "fill": "#56656e",
                                      "stroke": stroke("#2b3338", 5)}] + grooves},
    {"name": "cells", "placements": [dict({"symbol": "RingToken", "name": f"m{n}"}, **dict(zip("xy", ring_cell(n))))
                                     for n in range(1, 8)]},
]})

# --- the drag board: pad in the middle, targets up, right, down (the decoy), left ---
PAD = (CX, CY)
TARGETS = {"m2": (CX, CY - 112), "m3": (CX + 150, CY), "m4": (CX, CY + 112), "m5": (CX - 150, CY)}
symbols.append({"name": "DragPad", "frames": 2, "layers": [{"name": "pad", "placements":
    framed([disc(34, "#3d4a52", "#9fb3bf", 4), disc(12, "#9fb3bf")], 1) +
    framed([disc(34, "#f7e27a", "#fff8d0", 4), disc(12, "#fff8d0")], 2)}]})
symbols.append({"name": "DragTarget", "frames": 2, "layers": [{"name": "target", "placements":
    framed([disc(32, "#ffd84a", "#fff6c2", 4), disc(14, "#fff6c2")], 1) +
    framed([disc(32, "#2a3439", "#c8a85a", 4), disc(14, "#c8a85a")], 2)}]})
symbols.append({"name": "DragBall", "layers": [{"name": "ball", "placements": [
    disc(16, "#d9462e", "#6e1f12", 3), {"ellipse": [-9, -11, 8, 6], "fill": "#ffffffaa"}]}]})
# The reminder `mm`, once the wall diagram has been seen: it points back to the
# diagram (a plain cross of strokes, no order), which alone tells the order.
symbols.append({"name": "DragClue", "layers": [{"name": "card", "placements": [
    {"roundRect": [-68, -34, 136, 68, 8], "fill": "#efe2c0", "stroke": stroke("#6b5a3a", 2)},
    {"rect": [-60, -24, 34, 34], "fill": "#f6efdc", "stroke": stroke("#6b5a3a", 1.5)},
    {"path": "M-43 -7 V-20 M-43 -7 H-56 M-43 -7 H-30", "stroke": stroke("#3a3020", 2.5)},
    {"ellipse": [-46, -10, 6, 6], "fill": "#b02a20"},
    {"text": key("clue.drag_card"), "box": [-22, -29, 86, 58], "font": {"size": 12, "bold": True},
     "color": "#3a2c18", "align": "center", "multiline": True}]}]})
# The board is played by dragging: a finger on the ball's path, and a line saying so.
DRAG_SIGN = [{"emoji": "👆", "box": [CX + 36, CY + 30, 34, 34]},
             {"path": f"M{CX + 62} {CY + 74} q40 6 62 -24", "stroke": stroke("#e8dcc0", 3)},
             {"path": f"M{CX + 114} {CY + 52} l12 -2 l0 12", "stroke": stroke("#e8dcc0", 3)},
             {"text": key("board.drag_instruction"), "box": [CX - 180, CY + 112, 140, 36],
              "font": {"size": 13, "bold": True}, "color": "#e8dcc0", "align": "left", "multiline": True}]
symbols.append({"name": "DragPanelBolt", "layers": [{"name": "bolt", "placements": [
    {"path": "M-34 0 L-17 -29 L17 -29 L34 0 L17 29 L-17 29 Z", "fill": "#b9bec4", "stroke": stroke("#5c6166", 3)},
    disc(14, "#8d9298", "#5c6166", 2)]}]})
plate = [{"roundRect": [CX - 215, CY - 158, 430, 316, 14], "fill": "#4a5058", "stroke": stroke("#2e3338", 4)}]
plate += [dict(disc(9, "#c8ccd0", "#6a6e72", 2), x=CX + dx, y=CY + dy)
          for dx in (-195, 195) for dy in (-138, 138)]
paths = [{"line": [*PAD, *TARGETS[t]], "stroke": stroke("#363b42", 14), "frames": 2} for t in ("m2", "m3", "m4", "m5")]
symbols.append({"name": "Symbol331_755", "frames": 2, "layers": [
    {"name": "plate", "placements": plate},
    {"name": "closed", "placements": [
        {"roundRect": [CX - 175, CY - 122, 350, 244, 10], "fill": "#6b727b", "stroke": stroke("#2e3338", 3),
         "frames": 1},
        {"symbol": "DragPanelBolt", "name": "w2", "x": CX, "y": CY, "frames": 1}]},
    {"name": "paths", "placements": paths},
    {"name": "board", "placements": [{"symbol": "DragPad", "name": "m1", "x": PAD[0], "y": PAD[1], "frames": 2}] +
        [{"symbol": "DragTarget", "name": t, "x": x, "y": y, "frames": 2} for t, (x, y) in TARGETS.items()]},
    {"name": "drag sign", "placements": framed(DRAG_SIGN, 2)},
    {"name": "clue", "placements": [{"symbol": "DragClue", "name": "mm", "x": 570, "y": 114, "frames": 2,
                                     "mouseEnabled": False}]},
    # On top, and no tap stops on it: a press on the pad under it reaches the pad.
    {"name": "ball", "placements": [{"symbol": "DragBall", "name": "ball", "x": PAD[0], "y": PAD[1], "frames": 2,
                                     "mouseEnabled": False}]},
]})


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_board_art.py OUT.json")
    write_symbols(sys.argv[1], symbols)
