#!/usr/bin/env python3
"""Plays the game by its graded hint alone: talks to `kestrin --headless` over a
pipe, asks `print hint` and sends the `do:` lines it gets, until the final score.

    hint_player.py KESTRIN ART [--save-at N [--damage LINE]...]

--save-at N: after N hints the phone sends the game away (it saves), the game
is started again in the same data folder and continued from the title, and
the hints go on from there. --damage sends a driver line just before the save,
to leave progress that cannot happen in the saved game, which the continue
repairs. Exits 0 once the final score shows."""
import argparse
import subprocess
import sys
import tempfile

MARK = "print store hint-player-mark"


class Game:
    def __init__(self, kestrin, art, data):
        args = [kestrin, "--headless", "--arch", "ARM", "--art", art]
        if data:
            args += ["--data", data]
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def ask(self, *lines):
        """Sends lines and the mark; returns what came back before the mark's answer."""
        for line in lines + (MARK,):
            self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        out = []
        while True:
            got = self.p.stdout.readline()
            if not got:
                raise SystemExit("the game stopped: " + "\n".join(out))
            got = got.rstrip("\n")
            if got == "missing":
                return out
            if got.startswith(("error:", "expect failed", "note:")):
                raise SystemExit(got)
            if not got.startswith("ads:"):
                out.append(got)

    def close(self):
        self.p.stdin.write("quit\n")
        self.p.stdin.close()
        if self.p.wait(timeout=60) != 0:
            raise SystemExit(f"the game exited with {self.p.returncode}")


def play(game, hints, stop_at=0, damage=()):
    """Follows the hints; returns the number used, at the final score or at `stop_at`."""
    for _ in range(600):
        if game.ask("print . label") == ["finalpages"]:
            print(f"final score after {hints} hints: " + " ".join(game.ask("print field score")))
            return hints
        if stop_at and hints == stop_at:
            game.ask(*damage, "settle")
            game.ask("deactivate")
            print(f"saved after {hints} hints")
            return hints
        answer = game.ask("print hint")
        todo = [line[4:] for line in answer if line.startswith("do: ")]
        if not todo:
            raise SystemExit("a hint with nothing to do: " + "\n".join(answer))
        game.ask(*todo)
        hints += 1
    raise SystemExit(f"no final score after {hints} hints")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("kestrin")
    ap.add_argument("art")
    ap.add_argument("--save-at", type=int, default=0)
    ap.add_argument("--damage", action="append", default=[])
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as data:
        game = Game(a.kestrin, a.art, data)
        game.ask("wait 5000", "frames 251", "tap play_btn", "wait 800", "tap next_btn", "settle")
        hints = play(game, 0, a.save_at, a.damage)
        game.close()
        if a.save_at:
            game = Game(a.kestrin, a.art, data)
            game.ask("wait 5000", "frames 251", "expect loadbtn frame 2", "tap loadbtn", "settle")
            play(game, hints)
            game.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
