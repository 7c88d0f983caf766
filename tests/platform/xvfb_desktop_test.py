#!/usr/bin/env python3
"""The desktop program in a real X server: its own Xvfb, real input through
XTEST (xdotool), and what the window shows read back with xwd.

Checks, in order:
  - a broken art folder is a message and a non-zero exit, before any window;
  - the window shows the stage in its own shape, scaled to fit and centred
    between bands of the art's band colour, before and after a resize;
  - the real pointer moving over the art's button shows the hand cursor, and
    elsewhere the arrow, at the window's scale (XFixes names the cursor);
  - a window unmapped and mapped again shows the stage again;
  - a close request from the window manager's protocol ends the program with 0.

Taps and touches have no visible effect without game code; the dummy-driver
tests (desktop_app_test.cpp) count them.

Exit 77 (skipped) when Xvfb, xdotool or xwd is not installed.
"""

import argparse
import ctypes
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
STAGE_W, STAGE_H = 800, 480
# The test art (xvfb_art/): four coloured quarters and a white button.
RED, GREEN, BLUE, YELLOW, WHITE = 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFFFFFF
BANDS = 0x336699  # the art's "bands"
BUTTON = (500, 300, 200, 120)  # x, y, width, height on the stage
# Stage points well inside each area, and what they show.
PROBES = [((200, 120), RED), ((600, 120), GREEN), ((200, 360), BLUE),
          ((450, 440), YELLOW), ((600, 360), WHITE), ((780, 470), YELLOW)]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(cmd, env, timeout=10):
    return subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout)


def broken_art_is_a_message(kestrin):
    with tempfile.TemporaryDirectory() as art:
        with open(os.path.join(art, "library.json"), "w") as f:
            f.write('{"format": 1, "root": "Nowhere", "symbols": []}')
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env["SDL_VIDEODRIVER"] = "x11"  # if it tried to open a window, it would fail on "no display" instead
        done = run([kestrin, "--art", art], env)
        check(done.returncode != 0, "a broken art folder must not start the game")
        check("library.json" in done.stderr and "root" in done.stderr,
              "the loader's message should name the file and the field, got: " + done.stderr.strip())


# ---------------------------------------------------------------- X helpers

def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    deadline = time.time() + 10
    while not number.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    check(number.strip().isdigit(), "Xvfb did not start")
    return xvfb, ":" + number.strip().decode()


def pixels(env, window):
    """(width, height, pixel(x, y) -> 0xRRGGBB) of an xwd dump of the window."""
    dump = subprocess.run(["xwd", "-id", window, "-silent"], env=env, capture_output=True, timeout=10).stdout
    header = struct.unpack(">25I", dump[:100])
    size, width, height = header[0], header[4], header[5]
    byte_order, bits, line = header[7], header[11], header[12]
    masks, colours = header[14:17], header[19]
    start = size + colours * 12
    step = bits // 8

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    def pixel(x, y):
        at = start + y * line + x * step
        raw = int.from_bytes(dump[at:at + step], "little" if byte_order == 0 else "big")
        r, g, b = ((raw & m) >> shift(m) for m in masks)
        return (r << 16) | (g << 8) | b

    return width, height, pixel


def fit(width, height):
    """The stage's place (x, y, w, h) in a window: scaled alike both ways to fit, centred, whole pixels."""
    scale = min(width / STAGE_W, height / STAGE_H)
    w = min(width, max(1, int(STAGE_W * scale + 0.5)))
    h = min(height, max(1, int(STAGE_H * scale + 0.5)))
    return (width - w) // 2, (height - h) // 2, w, h


def to_window(sx, sy, width, height):
    x, y, w, h = fit(width, height)
    return x + sx * w // STAGE_W, y + sy * h // STAGE_H


def shows_stage(env, window, width, height):
    """None when the window shows the stage at its fitted place, with bands beside it, else what differs."""
    w, h, pixel = pixels(env, window)
    if (w, h) != (width, height):
        return "window is %dx%d, not %dx%d" % (w, h, width, height)
    for (sx, sy), colour in PROBES:
        x, y = to_window(sx, sy, width, height)
        got = pixel(x, y)
        if got != colour:
            return "stage %d,%d (window %d,%d) shows #%06x, not #%06x" % (sx, sy, x, y, got, colour)
    fx, fy, fw, fh = fit(width, height)
    for x, y in ((fx // 2, height // 2), (fx + fw + (width - fx - fw) // 2, height // 2),
                 (width // 2, fy // 2), (width // 2, fy + fh + (height - fy - fh) // 2)):
        if 0 <= x < width and 0 <= y < height and not (fx <= x < fx + fw and fy <= y < fy + fh):
            got = pixel(x, y)
            if got != BANDS:
                return "the band at window %d,%d shows #%06x, not #%06x" % (x, y, got, BANDS)
    return None


def wait_for(what, probe, timeout=5.0):
    deadline = time.time() + timeout
    while True:
        problem = probe()
        if problem is None:
            return
        if time.time() > deadline:
            raise Failure(what + ": " + problem)
        time.sleep(0.05)


class Xlib:
    """The few Xlib and XFixes calls xdotool has no command for."""

    class CursorImage(ctypes.Structure):
        _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                    ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                    ("serial", ctypes.c_ulong), ("pixels", ctypes.c_void_p), ("atom", ctypes.c_ulong),
                    ("name", ctypes.c_char_p)]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.fixes = ctypes.CDLL("libXfixes.so.3")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XInternAtom.restype = ctypes.c_ulong
        self.x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.fixes.XFixesGetCursorImage.restype = ctypes.POINTER(Xlib.CursorImage)
        self.fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        check(self.display, "cannot open display " + display)

    def cursor_name(self):
        image = self.fixes.XFixesGetCursorImage(self.display)
        check(image, "XFixes gives no cursor image")
        name = (image.contents.name or b"").decode()
        self.x11.XFree(image)
        return name

    def request_close(self, window):
        """What a window manager sends when the player clicks the close button."""
        event = Xlib.ClientMessage()
        event.type = 33  # ClientMessage
        event.window = window
        event.message_type = self.x11.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = self.x11.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        self.x11.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)


# ---------------------------------------------------------------- the run

def desktop_in_xvfb(kestrin, art):
    xvfb, display = start_xvfb()
    data = tempfile.mkdtemp(prefix="kestrin-xvfb-")
    game = None
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11")
        env.pop("XAUTHORITY", None)
        # What the X11 driver loads (D-Bus, GL drivers) keeps memory past exit; leaks of our own
        # code are the unit tests' to find, under the same sanitizer.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        game = subprocess.Popen([kestrin, "--art", art, "--data", data], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        found = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kestrin$"], env, timeout=15)
        check(found.returncode == 0 and found.stdout.split(), "no Kestrin window appeared")
        window = found.stdout.split()[0]
        xlib = Xlib(display)

        def xdo(*args):
            done = run(["xdotool"] + list(args), env)
            check(done.returncode == 0, "xdotool %s: %s" % (" ".join(args), done.stderr.strip()))

        # Whole on screen, so xwd sees every pixel of it.
        xdo("windowmove", "--sync", window, "0", "0")
        wait_for("the first frame", lambda: shows_stage(env, window, STAGE_W, STAGE_H))

        def cursor_over(sx, sy, width, height, want):
            x, y = to_window(sx, sy, width, height)
            xdo("mousemove", "--sync", "--window", window, str(x), str(y))
            wait_for("the cursor at stage %d,%d" % (sx, sy),
                     lambda: None if xlib.cursor_name() == want else "it is " + repr(xlib.cursor_name()))

        cursor_over(600, 360, STAGE_W, STAGE_H, "hand2")
        cursor_over(200, 120, STAGE_W, STAGE_H, "left_ptr")

        # Another shape than the stage's: the stage keeps its own, between bands left and right.
        xdo("windowsize", window, "1000", "520")
        wait_for("the frame after a resize", lambda: shows_stage(env, window, 1000, 520))
        cursor_over(600, 360, 1000, 520, "hand2")
        # Window 540,330 is on the button at the stage's own size, but beside it once the stage is
        # scaled and moved right; window 30,340 is the left band, level with the button.
        for x, y in (("540", "330"), ("30", "340")):
            xdo("mousemove", "--sync", "--window", window, x, y)
            wait_for("the cursor at window %s,%s, beside the button" % (x, y),
                     lambda: None if xlib.cursor_name() == "left_ptr" else "it is " + repr(xlib.cursor_name()))

        xdo("windowunmap", "--sync", window)
        xdo("windowmap", "--sync", window)
        wait_for("the frame after the window came back", lambda: shows_stage(env, window, 1000, 520))

        xlib.request_close(int(window))
        try:
            status = game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after the window was closed")
        errors = game.stderr.read()
        check(status == 0, "closing the window should end the program with 0, got %d: %s" % (status, errors))
        xlib.close()
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
        xvfb.send_signal(signal.SIGTERM)
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kestrin", required=True)
    parser.add_argument("--art", required=True)
    args = parser.parse_args()
    try:
        broken_art_is_a_message(args.kestrin)
        print("ok: a broken art folder is a message")
        missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if not shutil.which(tool)]
        if missing:
            print("skipped: not installed: " + " ".join(missing))
            return SKIP
        desktop_in_xvfb(args.kestrin, args.art)
        print("ok: the window in Xvfb")
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("FAILED: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
