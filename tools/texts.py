#!/usr/bin/env python3
"""The game's texts: the English table art/texts.json, the translators'
template po/kestrin.pot and the check of every language's PO file.

    tools/texts.py pot [-o po/kestrin.pot]   write the template
    tools/texts.py check-pot                 fail unless po/kestrin.pot is what `pot` writes
    tools/texts.py missing po/de.po ...      list the keys each PO file lacks (fuzzy and empty count)
    tools/texts.py missing --strict ...      the same, and fail where any is missing
    tools/texts.py compile po/de.po de.mo    check a PO file with msgfmt and compile it
    tools/texts.py merge [po/de.po ...]      bring PO files in step with the template (msgmerge):
                                             a text whose English changed turns fuzzy

`missing` always fails on a translation whose {placeholders} or line breaks
are not its English's, and on a PO file msgfmt cannot read.

Every key the art names (`"text": {"key": K}` or `"field": {"key": K}`) and
every key the C++ or the browser page names (a string literal "prefix.name"
whose prefix is one of the table's, in a .cpp, .h, .js or .html file) must
have its English in art/texts.json; the step fails on one
that has none, and on an English text nothing uses. Only the standard library
and Debian's gettext (msgfmt) are used.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys
import struct
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_DIRS = ("game", "platform", "apps", "runtime", "journal")
LITERAL = re.compile(r'"([a-z][a-z0-9_]*(?:\.[a-z0-9_]+)+)"')
# Literals shaped as keys that name files instead.
FILE_NAME = re.compile(r"\.(json|png|wav|ogg|mo|po|pot|txt|html|js|mjs|css|cpp|h|zip|webp)$")
PLACEHOLDER = re.compile(r"\{([a-z0-9_]+)\}")


class TextsError(Exception):
    pass


def load_table(root):
    path = os.path.join(root, "art", "texts.json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    table, seen = [], set()
    for i, row in enumerate(data.get("texts", [])):
        key, en = row.get("key"), row.get("en")
        if not isinstance(key, str) or not isinstance(en, str) or not en:
            raise TextsError(f"art/texts.json: entry {i + 1}: needs a \"key\" and a non-empty \"en\"")
        if key in seen:
            raise TextsError(f"art/texts.json: key {key} twice")
        seen.add(key)
        table.append(row)
    return table


def font_words(p):
    font = p.get("font", {})
    words = f'{font.get("family", "DejaVu Sans")} {font.get("size", 12):g}'
    if font.get("bold"):
        words += " bold"
    if font.get("italic"):
        words += " italic"
    return words


def art_uses(root):
    """key -> [(file, description of the box and font)], in file order."""
    uses = {}
    for path in sorted(glob.glob(os.path.join(root, "art", "symbols", "*.json"))):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            symbols = json.load(f)["symbols"]
        for s in symbols:
            for layer in s.get("layers", []):
                for p in layer.get("placements", []):
                    for kind in ("text", "field"):
                        v = p.get(kind)
                        if not isinstance(v, dict):
                            continue
                        box = p.get("box", [0, 0, 0, 0])
                        where = f"box {box[2]:g}x{box[3]:g}, {font_words(p)}"
                        if p.get("multiline"):
                            where += ", wraps"
                        uses.setdefault(v.get("key"), []).append((rel, where))
    return uses


def code_uses(root, prefixes):
    """key -> [file], for string literals shaped as keys with a known prefix."""
    uses = {}
    for d in SOURCE_DIRS:
        for dirpath, _, files in os.walk(os.path.join(root, d)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".js", ".html")) or name.endswith("_test.cpp"):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8") as f:
                    for m in LITERAL.finditer(f.read()):
                        key = m.group(1)
                        if key.split(".")[0] in prefixes and not FILE_NAME.search(key):
                            uses.setdefault(key, [])
                            if rel not in uses[key]:
                                uses[key].append(rel)
    return uses


def gather(root):
    table = load_table(root)
    english = {row["key"]: row for row in table}
    prefixes = {k.split(".")[0] for k in english}
    art = art_uses(root)
    code = code_uses(root, prefixes)
    problems = []
    for key, where in sorted(art.items(), key=lambda kv: str(kv[0])):
        if key not in english:
            problems.append(f"{where[0][0]}: key {key} has no English in art/texts.json")
    for key, files in sorted(code.items()):
        if key not in english:
            problems.append(f"{files[0]}: key {key} has no English in art/texts.json")
    for row in table:
        key = row["key"]
        built_by = row.get("built_by")
        if built_by:  # the code makes the key from a prefix: "itemtext." + the item's name
            prefix = key.rsplit(".", 1)[0] + "."
            path = os.path.join(root, built_by)
            if not os.path.isfile(path) or f'"{prefix}' not in open(path, encoding="utf-8").read():
                problems.append(f"art/texts.json: {key}: {built_by} does not build keys \"{prefix}...\"")
        elif row.get("pending"):  # a text the game is about to show: translated ahead of its code
            if key in art or key in code:
                problems.append(f"art/texts.json: {key} is used now; drop its \"pending\"")
        elif key not in art and key not in code:
            problems.append(f"art/texts.json: {key} ({row['en']!r}) is used by nothing")
    if problems:
        raise TextsError("\n".join(problems))
    return table, art, code


def po_string(s):
    s = s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    if "\n" not in s:
        return f'"{s}"'
    parts = s.split("\n")
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join(f'"{p}"' for p in lines)


def pot_text(root):
    table, art, code = gather(root)
    out = [
        "# The texts of Kestrin, a room escape game.",
        "# Written by tools/texts.py from art/texts.json, the art and the code; do not edit.",
        "# msgctxt is the key, msgid the English text. Keep every {placeholder} as it is.",
        '#, fuzzy',
        'msgid ""',
        'msgstr ""',
        '"Project-Id-Version: kestrin\\n"',
        '"MIME-Version: 1.0\\n"',
        '"Content-Type: text/plain; charset=UTF-8\\n"',
        '"Content-Transfer-Encoding: 8bit\\n"',
        "",
    ]
    for row in table:
        key = row["key"]
        seen = []
        for _, where in art.get(key, []):
            if where not in seen:
                seen.append(where)
        notes = seen + ([row["note"]] if row.get("note") else [])
        if notes:
            out.append("#. " + "; ".join(notes))
        files = []
        for f, _ in art.get(key, []):
            if f not in files:
                files.append(f)
        files += [f for f in code.get(key, []) if f not in files]
        if row.get("built_by") and row["built_by"] not in files:
            files.append(row["built_by"])
        if files:
            out.append("#: " + " ".join(files))
        out.append("msgctxt " + po_string(key))
        out.append("msgid " + po_string(row["en"]))
        out.append('msgstr ""')
        out.append("")
    return "\n".join(out)


def compile_po(po, mo):
    """msgfmt --check; raises TextsError with msgfmt's own file:line message."""
    r = subprocess.run(["msgfmt", "--check", "-o", mo, po], capture_output=True, text=True)
    if r.returncode != 0:
        raise TextsError(r.stderr.strip() or f"{po}: msgfmt failed")


def read_mo(path):
    """(msgctxt, msgid) -> msgstr of a compiled catalog; msgfmt leaves out
    fuzzy and untranslated entries."""
    with open(path, "rb") as f:
        data = f.read()
    order = "<" if struct.unpack("<I", data[:4])[0] == 0x950412DE else ">"
    _, count, originals, translations = struct.unpack(order + "4I", data[4:20])
    out = {}
    for i in range(count):
        olen, ooff = struct.unpack(order + "2I", data[originals + 8 * i:originals + 8 * i + 8])
        tlen, toff = struct.unpack(order + "2I", data[translations + 8 * i:translations + 8 * i + 8])
        original = data[ooff:ooff + olen].decode("utf-8")
        if "\x04" in original:
            ctxt, msgid = original.split("\x04", 1)
            out[(ctxt, msgid)] = data[toff:toff + tlen].decode("utf-8").split("\0")[0]
    return out


def translations(po, english):
    """key -> text of a PO file, counting only entries translated (not fuzzy, not
    empty) from the English the table has now."""
    with tempfile.TemporaryDirectory() as tmp:
        mo = os.path.join(tmp, "t.mo")
        compile_po(po, mo)
        entries = read_mo(mo)
    return {key: entries[(key, en)] for key, en in english.items() if entries.get((key, en))}


def merge(root, files):
    pot = os.path.join(root, "po", "kestrin.pot")
    for po in files:
        r = subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--previous", po, pot],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise TextsError(r.stderr.strip() or f"{po}: msgmerge failed")


def missing(root, files, strict):
    english = {row["key"]: row["en"] for row in load_table(root)}
    if not files:
        print("no translations yet: every text shows in English")
    lacking_total = wrong_total = 0
    for po in files:
        code = os.path.splitext(os.path.basename(po))[0]
        have = translations(po, english)
        lacking = [k for k in english if k not in have]
        wrong = [k for k, t in have.items() if sorted(set(PLACEHOLDER.findall(t))) !=
                 sorted(set(PLACEHOLDER.findall(english[k]))) or t.count("\n") != english[k].count("\n")]
        print(f"{code}: {len(lacking)} of {len(english)} texts missing" + (":" if lacking else ""))
        for k in lacking:
            print(f"  {k}")
        for k in wrong:
            print(f"  {k}: its placeholders or line breaks differ from the English")
        lacking_total += len(lacking)
        wrong_total += len(wrong)
    return 1 if wrong_total or (strict and lacking_total) else 0


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=ROOT, help="the project folder (default: this tool's)")
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("pot")
    p.add_argument("-o", "--output")
    sub.add_parser("check-pot")
    m = sub.add_parser("missing")
    m.add_argument("--strict", action="store_true")
    m.add_argument("files", nargs="*")
    g = sub.add_parser("merge")
    g.add_argument("files", nargs="*")
    c = sub.add_parser("compile")
    c.add_argument("po")
    c.add_argument("mo")
    args = ap.parse_args(argv)
    try:
        if args.command == "pot":
            text = pot_text(args.root)
            output = args.output or os.path.join(args.root, "po", "kestrin.pot")
            os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
            with open(output, "w", encoding="utf-8") as f:
                f.write(text)
        elif args.command == "check-pot":
            path = os.path.join(args.root, "po", "kestrin.pot")
            with open(path, encoding="utf-8") as f:
                committed = f.read()
            if committed != pot_text(args.root):
                print("po/kestrin.pot is not what tools/texts.py writes; run `tools/texts.py pot` and commit it",
                      file=sys.stderr)
                return 1
        elif args.command == "missing":
            files = args.files or sorted(glob.glob(os.path.join(args.root, "po", "*.po")))
            return missing(args.root, files, args.strict)
        elif args.command == "merge":
            merge(args.root, args.files or sorted(glob.glob(os.path.join(args.root, "po", "*.po"))))
        elif args.command == "compile":
            compile_po(args.po, args.mo)
    except TextsError as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
