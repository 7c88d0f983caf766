"""The one writer of the generated art files: one symbol per line, so that a
change to one symbol reads as one line in a diff."""
import json
import re


def symbols_text(symbols):
    return '{"symbols": [\n' + ",\n".join(
        json.dumps(s, ensure_ascii=False, separators=(", ", ": ")) for s in symbols) + "\n]}\n"


def write_symbols(path, symbols):
    with open(path, "w", encoding="utf-8") as f:
        f.write(symbols_text(symbols))


def key(name, **args):
    """A text of the catalog by its key (its English is in art/texts.json);
    `args` fill the text's {placeholders}."""
    value = {"key": name}
    if args:
        value["args"] = {k: str(v) for k, v in args.items()}
    return value


def slug(words):
    """The key's last part for a name: "Hammer head" -> "hammer_head"."""
    return re.sub(r"[^a-z0-9]+", "_", words.lower()).strip("_")
