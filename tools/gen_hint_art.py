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
from art_json import write_symbols

# Colours of the house style (the pause overlay, the title's buttons).
CREAM, NAVY, RED, TEAL, GOLD = "#f6e7c1", "#1d2233", "#c8553d", "#2f7f86", "#d9a23b"
WHITE, MUTED, SHADOW, NIGHT = "#fffaf0", "#5b5346", "#00000055", "#141a2a"

# The list's window on the stage; the strip moves in steps of its height.
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 20, 40, 540, 390
COLS, ROWS = 2, 4            # buttons per screen of the list
BTN_W, BTN_H = 258, 88
BTN_X0, BTN_Y0, BTN_DX, BTN_DY = 28, 48, 270, 96

PAGES = [
    (2, 'Symbol507copy7_867', 'First steps',
     'In the Hall, look at the flower bed: take the axe and the stick. On the tool shelf there is a bucket. The arrow on the left leads to the Workshop.'),
    (3, 'Symbol507copy9_804', 'The workbench',
     'On the Workshop bench lies a shovel. The cabinet beside it has three latches: open all three in one go, then take the jar opener inside.'),
    (4, 'Symbol507copy10_701', 'The side table',
     'Take the chess piece and the sweet from the side table. Tap the picture on it to look closer and swing it aside: remember the numbers behind it.'),
    (5, 'Symbol507copy11_787', 'Jars and pots',
     'Take the pots and the glass jar from the shelf. Look at the pots in your bag and open them: you get a flask. Look at the glass jar and use the jar opener on it: a diamond.'),
    (6, 'Symbol507copy12_131', 'The dark niche',
     'The niche in the Workshop is too dark. Open the bracket there; it waits for a light.'),
    (7, 'Symbol507copy13_692', 'Dig',
     'Back in the Hall, dig the flower bed with the shovel. Something old is buried there.'),
    (8, 'Symbol507copy16_250', 'The sweet box',
     'The little box in the Hall has a slot shaped like a sweet. Put the sweet in, then lift the lid.'),
    (9, 'Symbol507copy18_575', 'Chess and the exit panel',
     'Put the chess piece on the chess table: four panel pieces come loose. Open the exit panel and set the four panel pieces in it. Its two wheels need a code you have not found yet.'),
    (10, 'Symbol507copy19_159', 'Birds, fish and stars',
     'In the Gallery, count what the painting shows; the panel beside it tells you the reading order: sky, sea, night. That code opens a small box in the Workshop.'),
    (11, 'Symbol507copy20_891', 'The boarded door',
     'Study the carving on the boarded door and remember where the five stones sit. Break the boards with the axe: the way to the Study is open. A sword leans by the door.'),
    (12, 'Symbol507copy21_851', 'The wall diagram',
     'The diagram in the Gallery shows four strokes from the middle: up, left, right, up. You will need that order later.'),
    (13, 'Symbol507copy22_861', 'The desk',
     'Take everything on the Gallery desk: three notes, a red button and a blue button. Open each note in your bag and read it.'),
    (14, 'Symbol507copy24_842', 'The statue',
     'The statue in the Gallery holds three stone hands. Take them.'),
    (15, 'Symbol507copy25_516', 'The safe',
     'The numbers from behind the picture on the side table open the Gallery safe: 7 4 5 2. Take what lies inside.'),
    (16, 'Symbol507copy26_186', 'The round door',
     'Put the red and the blue button into the round door. Then slide the tokens until 1 to 6 run clockwise from the top with the middle empty. One way: top, upper right, middle, lower right, bottom, lower left, middle, lower right, bottom, middle, upper left, top, upper right, lower right, middle.'),
    (17, 'Symbol507copy27_916', 'Into the Shrine',
     'Through the round door lies the Shrine. Take the hook from the coat rack, and the sink plug and the towel from the bath corner.'),
    (18, 'Symbol507copy_819', 'Altar and drawer',
     'Lay the skull on the altar: a knife appears. The knife opens the locked drawer: take the magnet and the letter, and read the letter.'),
    (19, 'Symbol507copy30_775', 'Power',
     'The letter speaks of a switch in the Storeroom, right of the Shrine. Open the fuse box and throw the main switch.'),
    (20, 'Symbol507copy31_524', 'The magnet',
     'Hold the magnet to the Gallery statue. The tap handle it was hiding falls free.'),
    (21, 'Symbol507copy32_510', 'The Study',
     'In the Study, remember the mosaic: five tokens on the corners and in the middle. Prop the hand cabinet open with the stick.'),
    (22, 'Symbol507copy49_149', 'The sink',
     'Fit the tap handle and the sink plug to the sink, turn the tap, then dip the bucket. A mug was lying at the bottom.'),
    (23, 'Symbol507copy34_179', 'The machine corner',
     'Open the lantern and take the torch. Slide the cover off the gear machine. Unscrew the small panel with the spanner. Then drag the ball from the middle up, left, right and up, starting each drag again from the middle. Take the small knife and the three yellow tokens.'),
    (24, 'Symbol507copy35_616', 'Gears',
     'Cut the gear box open with the small knife. Put the yellow tokens in the token box and arrange them as the mosaic shows: top left 1, top right 2, middle 3, bottom left 4, bottom right 5. Put both gears you now have into the machine.'),
    (25, 'Symbol507copy36_537', 'The floor board',
     "Each stone must use up all its steps and end on the carved X. The 1-step stone goes to the X's lower left. The 4-step stone goes round to its lower right, and the 3-step stone down to its middle. The 5-step stone first steps up out of the way. The 6-step stone then runs up the right side and along to the upper left, and the 5-step stone comes round to the upper right."),
    (26, 'Symbol507copy37_657', 'The colour lock',
     'The glass panel now glows with four colours: black, red, blue, purple. Set them on the colour lock in the Study to get a small idol key and a piece of wood.'),
    (27, 'Symbol507copy38_568', 'Five heads',
     'Take the three heads on the shelf. Use the idol key on the idol twice: it gives two more heads. Open a head in your bag and set all five on the skull board, then take the skull crown it becomes.'),
    (29, 'Symbol507copy39_600', 'The small box',
     'The Workshop cabinet hides a small box with three wheels: 5 8 7. Inside is a hammer head. Put the skull crown on the skull tray and read the scroll that appears.'),
    (30, 'Symbol507copy41_757', 'Green',
     'As the scroll says: set the diamond in the green stone, tap its glow and take the green essence. Look at the flask in your bag and pour the green essence into it.'),
    (31, 'Symbol507copy42_194', 'A hammer',
     'Look at the hammer head in your bag and fit the wood to it. The hammer opens the Workshop cupboard: another gear.'),
    (33, 'Symbol507copy50_899', 'Light and the gate',
     'Put the torch in the dark niche: it shines 3 1 4 5 on the wall. At the iron gate, fill the bowl with the mug, take the offering, then pull the lever.'),
    (34, 'Symbol507copy44_594', 'The silver emblem',
     'Set the silver emblem on the side table: a paint bottle. Open it in your bag and pour the colours into the basin behind the table. This is optional.'),
    (35, 'Symbol507copy6_737', 'Back in the Hall',
     "Lay the sword in the clamp on the Hall's tool shelf for the second stone shape. Reach the rusty key with the hook; it opens the upper door to the Gallery."),
    (36, 'Symbol507copy51_648', 'The basin and the mallet',
     "In the Gallery cabinet, open the basin and pour in the green flask. Set 3 1 4 5 on the number lock in the Study for a mallet, and use the mallet on the Gallery's wall frame: five wooden hands."),
    (37, 'Symbol507copy46_718', 'Eight hands',
     'Put all eight hands into the hand cabinet: a crowbar. Prise the crate in the machine corner with it and take the gear. Put the last gears in the machine and read the grid note it gives you.'),
    (38, 'Symbol507copy47_762', 'The grid lock',
     "The grid note shows five digits. In the Gallery cabinet's grid lock, set only those five cells: 4, 6, 7, 2 and 9. Leave every other cell at 0; if you slip, close the lock and open it again. An iron weight falls out."),
    (39, 'Symbol507copy48_699', 'Strongbox and towel',
     'Give the offering to the idol in the Shrine: it shows 3 3 3 3. Put both stone shapes into the strongbox, choosing the shape again for the second one, and set 3 3 3 3. Open the clay pot from it, and soak the towel with the small pot.'),
    (40, 'Symbol507copy52_175', 'The mirror',
     'Wipe the misted mirror in the Study with the wet towel: 6 9.'),
    (41, 'Symbol507copy53_176', 'The way out',
     "Hang the iron weight on the gate's chain and go through: take the valve handle there. In the Hall, set 6 9 on the exit panel and fit the valve handle. Then go back to the iron gate in the Workshop and step through."),
]


def stroke(c, w=3):
    return {"color": c, "width": w}


def text(t, box, size, color, bold=False, align="center", multiline=False, italic=False):
    p = {"text": t, "box": box, "font": {"size": size, "bold": bold}, "color": color, "align": align}
    if italic:
        p["font"]["italic"] = True
    if multiline:
        p["multiline"] = True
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
for i, (page, cls, title, _) in enumerate(PAGES):
    screen, slot = divmod(i, COLS * ROWS)
    row, col = divmod(slot, COLS)
    symbols.append({"name": f"HintFace{page}", "layers": [{"name": "face", "placements": [
        {"roundRect": [0, 3, BTN_W, BTN_H, 14], "fill": SHADOW},
        {"roundRect": [0, 0, BTN_W, BTN_H, 14], "fill": NAVY, "stroke": stroke(CREAM)},
        {"ellipse": [10, 22, 44, 44], "fill": GOLD, "stroke": stroke(CREAM, 2)},
        text(str(i + 1), [10, 32, 44, 24], 19, NAVY, bold=True),
        # A title of one line sits in the middle, one of two lines fills the face.
        text(title, [62, 32 if len(title) <= 14 else 20, BTN_W - 70, BTN_H - 28], 19, WHITE, bold=True, align="left",
             multiline=True),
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
        text("more hints", [572, 290, 64, 40], 13, CREAM, multiline=True)]},
]})

# --- the offer: the list, the video button and the close button ---
symbols.append({"name": "OfferVideoButton", "layers": [{"name": "face", "placements": [
    {"roundRect": [0, 4, 140, 150, 16], "fill": SHADOW},
    {"roundRect": [0, 0, 140, 150, 16], "fill": RED, "stroke": stroke(CREAM)},
    {"roundRect": [6, 5, 128, 40, 10], "fill": "#ffffff22"},
    {"emoji": "🎬", "box": [46, 14, 48, 48]},
    text("Watch the video", [8, 72, 124, 64], 20, WHITE, bold=True, multiline=True)]}]})
symbols.append({"name": "OfferCloseButton", "layers": [{"name": "face", "placements":
    button_face(140, 64, TEAL, "❌", "Close")}]})
symbols.append({"name": "Symbol2copy18_500", "layers": [
    {"name": "window", "placements": [{"rect": [VIEW_X, VIEW_Y, VIEW_W, VIEW_H], "fill": CREAM}]},
    {"name": "list", "placements": [{"symbol": "Symbol407copy2_262", "name": "list"}]},
    {"name": "side", "placements": [
        text("Stuck? Pick a hint below, or watch the walkthrough video", [VIEW_X, 8, 620, 28], 19, CREAM, bold=True,
             align="left"),
        {"symbol": "OfferVideoButton", "name": "vid_Btn", "x": 648, "y": 48},
        text("A short video ad plays first, then the walkthrough opens in your browser.", [648, 204, 140, 62], 12,
             CREAM, multiline=True),
        {"symbol": "WhatNowButton", "name": "whatNow", "x": 648, "y": 272},
        {"symbol": "OfferCloseButton", "name": "vidNo_Btn", "x": 648, "y": 346}]},
]})

# --- "What now?": a hint for where the player is, one tier more each tap ---
symbols.append({"name": "WhatNowFace", "layers": [{"name": "face", "placements":
    button_face(140, 60, GOLD, "💡", "What now?", 15)}]})
symbols.append({"name": "WhatNowButton", "layers": [{"name": "button", "placements": [
    {"symbol": "WhatNowFace"}]}]})
symbols.append({"name": "WhatNowMoreFace", "layers": [{"name": "face", "placements":
    button_face(240, 60, TEAL, "➡️", "Tell me more")}]})
symbols.append({"name": "WhatNowPage", "layers": [{"name": "page", "placements": [
    {"rect": [0, 0, 800, 480], "fill": NIGHT},
    {"roundRect": [40, 22, 720, 404, 22], "fill": "#00000066"},
    {"roundRect": [40, 16, 720, 404, 22], "fill": CREAM, "stroke": stroke(NAVY, 4)},
    text("What now?", [40, 40, 720, 40], 30, NAVY, bold=True),
    {"field": "", "name": "step", "box": [600, 52, 140, 22], "font": {"size": 15, "italic": True}, "color": MUTED,
     "align": "right"},
    {"line": [120, 88, 680, 88], "stroke": stroke(GOLD, 3)},
    {"field": "", "name": "tiers", "box": [74, 100, 652, 236], "font": {"size": 21}, "color": NAVY, "align": "left",
     "multiline": True},
    {"symbol": "WhatNowMoreFace", "name": "more", "x": 480, "y": 344}]}]})

# --- the hint panel: frame 1 empty, one page per frame that a button opens ---
symbols.append({"name": "HintBackFace", "layers": [{"name": "face", "placements":
    button_face(240, 60, RED, "↩️", "Back to hints")}]})
symbols.append({"name": "Symbol3copy2_471", "layers": [{"name": "button", "placements": [
    {"symbol": "HintBackFace"}]}]})
for i, (page, _, title, body) in enumerate(PAGES):
    symbols.append({"name": f"HintPage{page}", "layers": [{"name": "page", "placements": [
        {"rect": [0, 0, 800, 480], "fill": NIGHT},
        {"roundRect": [40, 22, 720, 404, 22], "fill": "#00000066"},
        {"roundRect": [40, 16, 720, 404, 22], "fill": CREAM, "stroke": stroke(NAVY, 4)},
        text(f"Hint {i + 1} of {len(PAGES)}", [40, 28, 720, 20], 14, MUTED, italic=True),
        text(title, [40, 48, 720, 40], 30, NAVY, bold=True),
        {"line": [120, 96, 680, 96], "stroke": stroke(GOLD, 3)},
        text(body, [74, 106, 652, 232], 22, NAVY, align="left", multiline=True)]}]})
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
