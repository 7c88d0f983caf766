"""The one writer of the generated art files: one symbol per line, so that a
change to one symbol reads as one line in a diff."""
import json


def symbols_text(symbols):
    return '{"symbols": [\n' + ",\n".join(
        json.dumps(s, ensure_ascii=False, separators=(", ", ": ")) for s in symbols) + "\n]}\n"


def write_symbols(path, symbols):
    with open(path, "w", encoding="utf-8") as f:
        f.write(symbols_text(symbols))
