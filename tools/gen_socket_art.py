#!/usr/bin/env python3
"""Writes art/symbols/sockets.json: the sockets that take several items, one
per tap, and the stage each opens.
  Symbol165_239  the skull board of the close-up panel (frame 6): five wells
                 (w2, heads d1-d5), then the heads joined and the skulls
  Symbol83_779   the hand cabinet: closed (w2 takes the stick), the doors
                 swinging open (2-35), the eight-hand socket (36 "a3": w3,
                 wooden hands d1-d5 left, stone hands d6-d8 right, as the two
                 notes draw the halves), the hands in place and the crowbar
                 in the opened compartment (37 "a5")
  Symbol170_172  the exit panel's medallion of four pieces (w2, d1-d4), then
                 the two wheels d1, d2 of the 6-9 lock
  Symbol215_546  the strongbox's two stone-shape wells (pp, d1, d2), then the
                 four wheels d1-d4 of the 3-3-3-3 lock
  Symbol319_809  the token box's tray with its five tokens (w2, d1-d5 standing
                 where the swap board's cells stand), then the swap board
  Symbol77_639   the round door's ring (w2, cells m1-m7 where the ring board's
                 cells stand), then the ring board
Pieces are the items' own pictures (ItemArt<id>) or the boards' own cells, so
what the player places is what shows. Every clip draws in the stage space of
the view that holds it (800 x 480), except the skull board, which the panel
places at the middle of its card. Edit here, then run
    tools/gen_socket_art.py art/symbols/sockets.json"""
import sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import write_symbols
import gen_board_art
from gen_hotspot_art import item_symbol
from gen_inventory_art import SKULL_SOCKETS, star
from gen_lock_art import row_of
from gen_panel_art import LEFT_SLOTS, RIGHT_SLOTS, hand, at
from gen_use_item_art import clip, layer, span, keys, item, pad, rect, rrect, ell, path, line, st, BRASS, IRON_D

PRIZE_SCALE = 1.3


def prize(n, name, x, y, frames, k=PRIZE_SCALE):
    """A reward the player picks up: the item's picture over a disc a finger can hit."""
    return {"symbol": f"SocketPrize{n}", "name": name, "frames": frames, "x": x, "y": y, "scaleX": k, "scaleY": k}


def prize_symbol(n):
    return dict(item_symbol(n), name=f"SocketPrize{n}")


def board_layer(symbol, layer_name):
    """A layer of one of the boards, to draw the same plate under the socket."""
    s = next(s for s in gen_board_art.symbols if s["name"] == symbol)
    return [dict(p) for p in next(l for l in s["layers"] if l["name"] == layer_name)["placements"]]


def glow(cx, cy, r, color, frames):
    return span(ell(cx - r, cy - r, 2 * r, 2 * r, color), frames)


# ---------------------------------------------------------------- the skull board
# The board in the bar (item 82) enlarged: its five wells hold the five heads.
SKULL_K = 7
HEAD_SCALE = 2


def skull_board():
    wells = [(x * SKULL_K, y * SKULL_K) for x, y in SKULL_SOCKETS]
    half = 20 * SKULL_K
    board = [rrect(-half - 8, -half - 8, 2 * half + 16, 2 * half + 16, 30, "#00000055"),
             rrect(-half, -half, 2 * half, 2 * half, 28, "#6b4a2a", st("#3a2410", 6)),
             rrect(-half + 14, -half + 14, 2 * half - 28, 2 * half - 28, 20, stroke=st("#8a6440", 3))]
    for x, y in wells:
        board += [ell(x - 46, y - 46, 92, 92, "#2a1a0c", st("#4a3018", 4)), ell(x - 38, y - 30, 76, 70, "#1a1008")]
    heads = [item(40 + k, x, y, 1, name=f"d{k + 1}", s=HEAD_SCALE) for k, (x, y) in enumerate(wells)]
    joined = [item(40 + k, x, y, 2, s=HEAD_SCALE, alpha=0.45) for k, (x, y) in enumerate(wells)]
    return clip("Symbol165_239", 2, {"a3": 2},
        layer("board", *board),
        layer("glow", glow(0, 0, half + 10, "#ffd86a30", 2), span(rrect(-half, -half, 2 * half, 2 * half, 28,
                                                                         stroke=st("#ffd86a", 5)), 2)),
        layer("heads", *heads, *joined),
        layer("skulls", prize(62, "skulls", 0, 0, 2, 1.8)),
        # Over the heads: a tap anywhere on the board is a tap on the board.
        layer("target", pad("w2", -half, -half, 2 * half, 2 * half, 1)))


# ---------------------------------------------------------------- the hand cabinet
# The open cabinet is the two notes side by side: five wooden hands in the
# left half, three stone hands in the right, in the notes' places.
CAB_X, CAB_Y, CAB_W, CAB_H = 216, 56, 460, 310
HALF_W = CAB_W / 2
NOTE_K = 0.92                     # a note's half (250 wide) in the cabinet's half (230)
SLOT_Y = CAB_Y + (CAB_H - 300 * NOTE_K) / 2
HAND_SCALE = 2
OPENED, SOCKET, DONE = 35, 36, 37
DOORS_MOVE = (12, 34)             # the stick levers the doors, then they swing out
COMPARTMENT = (446, 260)


def hand_slots():
    left = [(CAB_X + dx * NOTE_K, SLOT_Y + dy * NOTE_K) for dx, dy in LEFT_SLOTS]
    right = [(CAB_X + HALF_W + dx * NOTE_K, SLOT_Y + dy * NOTE_K) for dx, dy in RIGHT_SLOTS]
    return [(round(x, 1), round(y, 1)) for x, y in left + right]


def cabinet_door():
    w, h = HALF_W, CAB_H
    return clip("HandCabinetDoor", 1, None, layer("door",
        rrect(0, 0, w, h, 6, "#7a4e2a", st("#3a2414", 4)),
        rrect(18, 18, w - 36, h / 2 - 27, 4, stroke=st("#5a361e", 3)),
        rrect(18, h / 2 + 9, w - 36, h / 2 - 27, 4, stroke=st("#5a361e", 3)),
        rect(0, 40, 8, 30, IRON_D), rect(0, h - 70, 8, 30, IRON_D),
        ell(w - 30, h / 2 - 10, 20, 20, BRASS, st("#6a4a10", 2))))


def hand_cabinet():
    slots = hand_slots()
    items = list(range(25, 30)) + list(range(35, 38))
    inside = [DOORS_MOVE[0], DONE]
    carcass = [rrect(CAB_X - 12, CAB_Y - 12, CAB_W + 24, CAB_H + 24, 10, "#4a2e18", st("#2a1a0c", 5)),
               span(rect(CAB_X, CAB_Y, HALF_W, CAB_H, "#6b4a2a"), inside),
               span(rect(CAB_X + HALF_W, CAB_Y, HALF_W, CAB_H, "#77746c"), inside),
               span(rect(CAB_X + HALF_W - 6, CAB_Y, 12, CAB_H, "#4a2e18"), inside)]
    wells = []
    for (x, y), n in zip(slots, items):
        wood = n < 35
        wells.append(span(rrect(x - 29, y - 44, 58, 88, 8, "#2a1a0c" if wood else "#3d3b36"), inside))
        # The hand carved into the well, so an empty place says what it takes.
        wells += [span(p, inside) for p in at(hand("#00000000", "#8a6440" if wood else "#a3a3a0"), x, y + 2, 1.24)]
    cx, cy = COMPARTMENT
    compartment = [span(rrect(cx - 44, cy - 38, 88, 76, 6, "#8a6a3a", st("#4a3010", 3)), [DOORS_MOVE[0], SOCKET]),
                   span(ell(cx - 8, cy - 8, 16, 16, "#3a2410"), [DOORS_MOVE[0], SOCKET]),
                   span(rrect(cx - 44, cy - 38, 88, 76, 6, "#140c06", st("#4a3010", 3)), DONE),
                   # its lid, swung down below the opening
                   span(rrect(cx - 44, cy + 40, 88, 14, 4, "#8a6a3a", st("#4a3010", 2)), DONE)]
    pieces = [item(n, x, y, SOCKET, name=f"d{k + 1}", s=HAND_SCALE) for k, ((x, y), n) in enumerate(zip(slots, items))]
    placed = [item(n, x, y, DONE, s=HAND_SCALE) for (x, y), n in zip(slots, items)]
    doors = [keys({"symbol": "HandCabinetDoor", "x": CAB_X, "y": CAB_Y, "frames": [1, DONE]},
                  {"frame": DOORS_MOVE[0]}, {"frame": DOORS_MOVE[1], "scaleX": -0.25}),
             keys({"symbol": "HandCabinetDoor", "x": CAB_X + CAB_W, "y": CAB_Y, "scaleX": -1, "frames": [1, DONE]},
                  {"frame": DOORS_MOVE[0]}, {"frame": DOORS_MOVE[1], "scaleX": 0.25})]
    # The stick comes to the doors' seam, levers them apart and ends lying along the bottom.
    stick = keys(item(3, 600, 430, [2, DONE], s=3, alpha=0),
                 {"frame": 4, "alpha": 1}, {"frame": 10, "x": 446, "y": 300, "rotation": 0},
                 {"frame": DOORS_MOVE[0] + 6, "rotation": 20}, {"frame": DOORS_MOVE[1], "x": 446, "y": CAB_Y + CAB_H - 16,
                                                                 "rotation": 45})
    return clip("Symbol83_779", DONE, {"a3": SOCKET, "a5": DONE},
        layer("carcass", *carcass),
        layer("wells", *wells),
        layer("compartment", *compartment),
        layer("hands", *pieces, *placed),
        layer("doors", *doors),
        layer("stick", stick),
        layer("crowbar", prize(50, "crowbar", cx, cy, DONE, 1.1)),
        layer("targets", pad("w2", CAB_X, CAB_Y, CAB_W, CAB_H, 1), pad("w3", CAB_X, CAB_Y, CAB_W, CAB_H, SOCKET)))


# ---------------------------------------------------------------- the exit panel's medallion and 6-9 lock
# Each piece (items 6, 8, 9, 11) is a quarter of a disc with its corner 15 px
# off the picture's centre; set with their corners together they make the disc.
PIECE_SCALE = 3
MEDALLION = (446, 208)
QUARTERS = [(6, (-1, -1)), (8, (1, -1)), (9, (-1, 1)), (11, (1, 1))]  # item, the corner's side of the picture


def quarters(cx, cy, k, frames, named):
    return [item(n, cx + 15 * k * sx, cy + 15 * k * sy, frames, name=f"d{i + 1}" if named else None, s=k)
            for i, (n, (sx, sy)) in enumerate(QUARTERS)]


def piece_socket():
    cx, cy = MEDALLION
    r = 15 * PIECE_SCALE * 2 + 6
    plate = [rrect(256, 50, 380, 320, 16, "#6a6e74", st(IRON_D, 5)),
             rrect(270, 64, 352, 292, 10, stroke=st("#8a8e94", 2))]
    well = [span(ell(cx - r, cy - r, 2 * r, 2 * r, "#2a2a30", st(BRASS, 4)), 1),
            span(path(f"M{cx - r + 8} {cy} H{cx + r - 8} M{cx} {cy - r + 8} V{cy + r - 8}", stroke=st("#4a4a52", 3)), 1)]
    wheels = [{"symbol": "LockDigit", "name": f"d{k + 1}", "x": x, "y": y, "frames": 2} for k, (x, y) in
              enumerate(row_of(2, 256, 100))]
    return clip("Symbol170_172", 2, None,
        layer("plate", *plate),
        layer("socket", *well, *quarters(cx, cy, PIECE_SCALE, 1, True)),
        layer("lock", span(ell(cx - 46, 78, 92, 92, "#2a2a30", st(BRASS, 3)), 2), *quarters(cx, 124, 1.4, 2, False),
              span(rrect(326, 192, 240, 128, 10, "#3a3c42", st(IRON_D, 3)), 2), *wheels),
        layer("target", pad("w2", cx - r, cy - r, 2 * r, 2 * r, 1)))


# ---------------------------------------------------------------- the strongbox's shape wells and 3-3-3-3 lock
SHAPE_SCALE = 2.6
SHAPE_WELLS = [(372, 212), (520, 212)]


def counted_socket():
    plate = [rrect(236, 112, 420, 200, 12, "#4a4f56", st("#23272c", 4)), rrect(248, 124, 396, 176, 8, stroke=st("#6e757e", 2))]
    wells = [span(path(star(20 * SHAPE_SCALE + 5, 9 * SHAPE_SCALE + 3), "#1e2126", st("#8a9098", 3), x=x, y=y), 1)
             for x, y in SHAPE_WELLS]
    shapes = [item(5, x, y, 1, name=f"d{k + 1}", s=SHAPE_SCALE) for k, (x, y) in enumerate(SHAPE_WELLS)]
    wheels = [{"symbol": "LockDigit", "name": f"d{k + 1}", "x": x, "y": y, "frames": 2} for k, (x, y) in
              enumerate(row_of(4, 236, 100))]
    (x1, _), (x2, _) = SHAPE_WELLS
    return clip("Symbol215_546", 2, None,
        layer("plate", *plate),
        layer("wells", *wells, *shapes),
        layer("lock", *[item(5, x, 132, 2, s=1.1) for x in (396, 496)], *wheels),
        layer("target", pad("pp", x1 - 70, 142, x2 - x1 + 140, 140, 1)))


# ---------------------------------------------------------------- the token box and the swap board
# The tokens stand on the cells they start on in the swap board: d1-d3 on m1-m3,
# d4 on m7, d5 on m9; the board's other cells are empty wells.
TOKEN_CELLS = [1, 2, 3, 7, 9]


def token_socket():
    well = board_layer("SwapToken", "token")[0]  # the cell's empty place, drawn under every frame
    empties = [dict(well, x=x, y=y) for x, y in (gen_board_art.cell3(n) for n in range(1, 10) if n not in TOKEN_CELLS)]
    tokens = [dict({"symbol": "SwapToken", "name": f"d{k + 1}"}, **dict(zip("xy", gen_board_art.cell3(n))))
              for k, n in enumerate(TOKEN_CELLS)]
    tray = board_layer("swapBoard", "tray")
    x, y, w, h = tray[0]["roundRect"][:4]
    return clip("Symbol319_809", 2, None,
        layer("tray", *[span(p, 1) for p in tray + empties]),
        layer("tokens", *[span(t, 1) for t in tokens]),
        layer("board", {"symbol": "swapBoard", "frames": 2}),
        layer("target", pad("w2", x, y, w, h, 1)))


# ---------------------------------------------------------------- the round door's buttons and the ring board
BUTTON_CELLS = (2, 5)  # where the two buttons go; their cells stay hidden until then


def button_socket():
    plate = board_layer("ringBoard", "plate")
    holes = [ell(x - 36, y - 36, 72, 72, "#161c20", st("#c9a13b", 3)) for x, y in map(gen_board_art.ring_cell, BUTTON_CELLS)]
    cells = [dict({"symbol": "RingToken", "name": f"m{n}"}, **dict(zip("xy", gen_board_art.ring_cell(n))))
             for n in range(1, 8)]
    x, y, w, h = plate[0]["ellipse"]
    return clip("Symbol77_639", 2, None,
        layer("plate", *[span(p, 1) for p in plate + holes]),
        layer("cells", *[span(c, 1) for c in cells]),
        layer("board", {"symbol": "ringBoard", "frames": 2}),
        layer("target", pad("w2", x, y, w, h, 1)))


def all_symbols():
    return ([prize_symbol(62), prize_symbol(50), cabinet_door()] +
            [skull_board(), hand_cabinet(), piece_socket(), counted_socket(), token_socket(), button_socket()])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_socket_art.py OUT.json")
    write_symbols(sys.argv[1], all_symbols())
