"""The colour lock's ten colours, in the order of its wheels' frames: frame k
shows COLOURS[k - 1]. The wheels (gen_lock_art.py), the lock's looks
(gen_zoom_art.py, gen_hotspot_art.py) and the glass panel's clue
(gen_hotspot_art.py) all draw from this one list, so the clue always shows
what the wheels show. Each colour carries its name, written under it for
players who cannot tell the colours apart; the first word of each entry is
its key in the catalog (colour.white), whose English is in art/texts.json."""

COLOURS = [
    ("white", "#f2eee4"), ("yellow", "#f2c230"), ("orange", "#e67e22"), ("red", "#c0392b"),
    ("green", "#2e9e4f"), ("purple", "#7d3c98"), ("blue", "#2e5fb0"), ("pink", "#f08cb8"),
    ("brown", "#8b5a2b"), ("black", "#111111"),
]

# The wheel frames of the colour code: black, red, blue, purple (the lock's row
# in game/puzzles/lock_tables.cpp holds the same frames; a test compares them).
CODE = (10, 4, 7, 6)


def colour(frame):
    return COLOURS[frame - 1][1]


def name(frame):
    """The colour's name as the art writes it: the catalog's colour.<name>,
    one text for the wheel, the clue and the hints in every language."""
    return {"key": "colour." + COLOURS[frame - 1][0]}


def ink(frame):
    """A text colour that reads on the colour of `frame`."""
    return "#2b2118" if frame in (1, 2, 3, 8) else "#f6efdc"
