#!/usr/bin/env python3
"""Writes art/symbols/settings_switches.json: the pause overlay's "reduce
motion" switch `Settings_MotionToggle`, a 64 x 64 face like the music and
sound toggles beside it. Frame 1: motion as usual (a snowflake with fall
streaks); frame 2: motion reduced (the flake still, on a lit face, with a
tick badge), so the state reads from the shapes as well as the colours.
Edit here, then run
    tools/gen_settings_switch_art.py art/symbols/settings_switches.json"""
import sys

sys.dont_write_bytecode = True  # the generators leave nothing behind in tools/
from art_json import write_symbols

SIZE = 64


def face(fill, stroke, width, frame):
    return {"roundRect": [0, 0, SIZE, SIZE, 16], "fill": fill, "stroke": {"color": stroke, "width": width},
            "frames": frame}


def streak(x, y, frame):
    return {"line": [x, y, x - 8, y - 14], "stroke": {"color": "#2f7f86", "width": 3}, "frames": frame}


def motion_toggle():
    parts = [{"roundRect": [0, 3, SIZE, SIZE, 16], "fill": "#00000055"}]
    # Frame 1: falling snow.
    parts += [face("#dff1ea", "#2f7f86", 4, 1),
              {"emoji": "\u2744\ufe0f", "box": [20, 20, 32, 32], "frames": 1},
              streak(18, 24, 1), streak(26, 16, 1), streak(12, 38, 1)]
    # Frame 2: the flake stands still; a tick in a round badge says "on".
    parts += [face("#ffe9a8", "#a86a12", 4, 2),
              {"emoji": "\u2744\ufe0f", "box": [14, 14, 36, 36], "frames": 2},
              {"ellipse": [42, -6, 28, 28], "fill": "#1d2233", "stroke": {"color": "#ffffff", "width": 2}, "frames": 2},
              {"path": "M 49 8 L 54 13 L 63 3", "stroke": {"color": "#ffffff", "width": 3}, "frames": 2}]
    return {"name": "Settings_MotionToggle", "frames": 2, "layers": [{"name": "face", "placements": parts}]}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_settings_switch_art.py OUT.json")
    write_symbols(sys.argv[1], [motion_toggle()])
