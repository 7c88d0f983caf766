#!/usr/bin/env python3
"""Writes art/symbols/locks.json: the close-up locks and their wheels.
  LockDigit      a digit wheel: frame k shows the digit k - 1, large
  LockCell       a smaller digit cell, for the twenty-cell lock
  ColourWheel    a colour wheel: frame k shows colour k of tools/lock_colours.py,
                 its name written small under it
  Symbol54_597   the gallery safe: closed door (w2), close-up with d1-d4,
                 the door swinging open, the open safe with spanner and symbol
  Symbol96_613   the cabinet panel: closed panel (w2), close-up with d1-d20
                 five to a row, the panel lifting, the weight inside
  Symbol142_847  the small box in the Workshop cabinet: closed box (w2), close-up
                 with d1-d3, the lid lifting, the hammer head inside
The locks draw in the zoomed view's space (800 x 480). Edit here, then run
    tools/gen_lock_art.py art/symbols/locks.json
A test checks that the committed file is what this writes."""
import sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import write_symbols
from lock_colours import colour, name as name_key

INK = "#2b2118"


def stroke(c, w=2):
    return {"color": c, "width": w}


def wheel(name, w, h, size):
    layers = [{"name": "face", "placements": [
        {"roundRect": [-w / 2, -h / 2, w, h, 6], "fill": "#f1e6c8", "stroke": stroke(INK, 3)},
        {"rect": [-w / 2 + 3, -h / 2 + 3, w - 6, h * 0.18], "fill": "#00000022"},
        {"rect": [-w / 2 + 3, h / 2 - 3 - h * 0.18, w - 6, h * 0.18], "fill": "#00000022"}]},
        {"name": "digit", "placements": [
            {"text": str(k - 1), "box": [-w / 2, -size * 0.62, w, size * 1.24], "font": {"size": size, "bold": True},
             "color": INK, "align": "center", "frames": k} for k in range(1, 11)]}]
    return {"name": name, "frames": 10, "layers": layers}


def colour_wheel(name, w, h):
    # The swatch fills the top of the face; the name sits under it.
    sw = h - 38
    swatches = [{"roundRect": [-w / 2 + 6, -h / 2 + 6, w - 12, sw, 5], "fill": colour(k), "stroke": stroke(INK, 2),
                 "frames": k} for k in range(1, 11)]
    names = [{"text": name_key(k), "box": [-w / 2, -h / 2 + sw + 8, w, h - sw - 12],
              "font": {"size": 15, "bold": True}, "color": INK, "align": "center", "frames": k} for k in range(1, 11)]
    return {"name": name, "frames": 10, "layers": [
        {"name": "face", "placements": [{"roundRect": [-w / 2, -h / 2, w, h, 6], "fill": "#f1e6c8", "stroke": stroke(INK, 3)}]},
        {"name": "swatch", "placements": swatches}, {"name": "name", "placements": names}]}


def door(name, w, h, fill, knob):
    return {"name": name, "layers": [{"name": "door", "placements": [
        {"roundRect": [0, 0, w, h, 8], "fill": fill, "stroke": stroke("#1c1c1c", 4)},
        {"roundRect": [12, 12, w - 24, h - 24, 6], "fill": "#00000000", "stroke": stroke("#ffffff33", 2)},
        {"ellipse": [w - 44, h / 2 - 14, 28, 28], "fill": knob, "stroke": stroke("#1c1c1c", 2)}]}]}


def close_up_lock(name, end, box, inner, door_symbol, wheels, wheel_symbol, rewards, backdrop):
    x, y, w, h = box
    on = [3, end - 1]
    closed = [{"symbol": door_symbol, "name": "w2", "x": x, "y": y, "frames": 1}]
    opening = [
        {"rect": box, "fill": inner, "stroke": stroke("#1c1c1c", 4), "frames": [3, end]},
        {"symbol": door_symbol, "x": x, "y": y, "frames": on, "keys": [{"frame": end - 1, "scaleX": 0.08}]},
        {"symbol": door_symbol, "x": x, "y": y, "frames": end, "scaleX": 0.08}]
    close_up = [{"rect": [0, 0, 800, 480], "fill": backdrop, "frames": 2},
                {"rect": [0, 0, 800, 480], "fill": "#00000000", "stroke": stroke("#00000066", 30), "frames": 2}]
    close_up += [{"symbol": wheel_symbol, "name": f"d{n}", "x": px, "y": py, "frames": 2} for n, (px, py) in
                 enumerate(wheels, 1)]
    back = [{"symbol": "CloseUpBack", "name": "Down_btn", "x": 446, "y": 402, "frames": 2}]  # where every back button is
    prizes = [{"symbol": art, "name": item, "x": px, "y": py, "frames": end} for item, art, px, py in rewards]
    return {"name": name, "frames": end, "labels": {"a3": end}, "layers": [
        {"name": "inside", "placements": opening}, {"name": "closed", "placements": closed},
        {"name": "rewards", "placements": prizes}, {"name": "close-up", "placements": close_up},
        {"name": "back", "placements": back}]}


def row_of(count, y, step, cx=446):
    return [(cx + step * (k - (count - 1) / 2), y) for k in range(count)]


symbols = [
    wheel("LockDigit", 76, 104, 60),
    wheel("LockCell", 52, 52, 32),
    colour_wheel("ColourWheel", 84, 110),
    door("SafeDoor", 200, 180, "#5b6066", "#c8a050"),
    door("CabinetPanel", 180, 140, "#6b4a2e", "#d8c090"),
]
# The safe plate behind the four wheels.
safe = close_up_lock("Symbol54_597", 10, [346, 150, 200, 180], "#141414", "SafeDoor",
                     row_of(4, 220, 100), "LockDigit",
                     [("spanner", "ItemArt38", 410, 250), ("symbol", "ItemArt39", 486, 250)], "#2c3036")
safe["layers"][3]["placements"].insert(2, {"roundRect": [226, 140, 440, 160, 12], "fill": "#5b6066",
                                           "stroke": stroke("#1c1c1c", 4), "frames": 2})
cells = [(446 + 64 * (c - 2), 102 + 64 * r) for r in range(4) for c in range(5)]  # the panel clear of the clock
cabinet = close_up_lock("Symbol96_613", 9, [356, 170, 180, 140], "#24160c", "CabinetPanel", cells, "LockCell",
                        [("weight", "ItemArt23", 446, 250)], "#3a2414")
cabinet["layers"][3]["placements"].insert(2, {"roundRect": [272, 64, 348, 272, 12], "fill": "#6b4a2e",
                                              "stroke": stroke("#1c1c1c", 4), "frames": 2})
symbols += [safe, cabinet]

# The small box that stands inside the Workshop cabinet (Symbol60_552 of
# tools/gen_zoom_art.py, whose open inside is 480..624 x 56..176): three little
# wheels on its front hint at the three-digit code.
SMALL_BOX = [488, 102, 78, 66]
bx, by, bw, bh = SMALL_BOX
symbols.append({"name": "SmallBoxFront", "layers": [{"name": "front", "placements": [
    {"roundRect": [0, 0, bw, bh, 6], "fill": "#8b5a2b", "stroke": stroke("#2e1c0e", 3)},
    {"rect": [4, 4, bw - 8, 10], "fill": "#a0703a"}] + [
    {"roundRect": [12 + 20 * k, 26, 14, 24, 2], "fill": "#f1e6c8", "stroke": stroke("#2e1c0e", 1.5)} for k in range(3)]}]})
# The hammer head is flat: an invisible disc around it takes a finger's tap.
symbols.append({"name": "LockPrize53", "layers": [{"name": "object", "placements": [
    {"ellipse": [-30, -30, 60, 60], "fill": "#00000000"}, {"symbol": "ItemArt53", "scaleX": 1.25, "scaleY": 1.25}]}]})
small_box = close_up_lock("Symbol142_847", 6, SMALL_BOX, "#4a2e18", "SmallBoxFront", row_of(3, 220, 110), "LockDigit",
                          [("hammerhead", "LockPrize53", bx + bw / 2, by + bh / 2)], "#3a2414")
small_box["layers"][3]["placements"].insert(2, {"roundRect": [256, 130, 380, 180, 14], "fill": "#8b5a2b",
                                                "stroke": stroke("#2e1c0e", 5), "frames": 2})
symbols.append(small_box)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_lock_art.py OUT.json")
    write_symbols(sys.argv[1], symbols)
