#!/usr/bin/env python3
"""tools/texts.py on small projects: the template it writes, the keys it
refuses, and the missing texts and broken files it finds in PO files."""
import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import texts  # noqa: E402

TEXTS = [{"key": "ending.score", "en": "Score"},
         {"key": "hint.go", "en": "Go back to {where}.", "note": "{where} is a place"},
         {"key": "item.axe", "en": "Axe"}]
ART = {"symbols": [{"name": "Ads", "layers": [{"placements": [
    {"text": {"key": "ending.score"}, "box": [300, 158, 200, 26], "font": {"size": 18}},
    {"text": {"key": "item.axe"}, "box": [16, 14, 176, 20], "font": {"size": 15, "bold": True}},
    {"text": "3 1 4 5", "box": [0, 0, 60, 20]}]}]}]}
CODE = 'auto t = rt::Text::of("hint.go", {{"where", where}}); auto f = "hint.json";\n'


class Project:
    def __init__(self, rows=TEXTS, art=ART, code=CODE):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.write("art/texts.json", json.dumps({"texts": rows}))
        self.write("art/symbols/a.json", json.dumps(art))
        self.write("game/a.cpp", code)

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def po(self, name, entries):
        body = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
        for flag, key, en, tr in entries:
            body += (f"#, {flag}\n" if flag else "") + f'msgctxt "{key}"\nmsgid "{en}"\nmsgstr "{tr}"\n\n'
        return self.write(f"po/{name}.po", body)

    def run(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = texts.main(["--root", self.root, *args])
        return status, out.getvalue() + err.getvalue()


class Template(unittest.TestCase):
    def test_every_text_with_its_box_font_note_and_users(self):
        p = Project()
        status, said = p.run("pot")
        self.assertEqual(status, 0, said)
        with open(os.path.join(p.root, "po", "kestrin.pot"), encoding="utf-8") as f:
            pot = f.read()
        self.assertIn('#. box 200x26, DejaVu Sans 18\n#: art/symbols/a.json\nmsgctxt "ending.score"\n'
                      'msgid "Score"\nmsgstr ""\n', pot)
        self.assertIn('#. box 176x20, DejaVu Sans 15 bold\n', pot)
        self.assertIn('#. {where} is a place\n#: game/a.cpp\nmsgctxt "hint.go"\n', pot)
        self.assertNotIn("3 1 4 5", pot)
        self.assertEqual(p.run("check-pot")[0], 0)
        p.write("po/kestrin.pot", pot.replace("Score", "Points"))
        self.assertEqual(p.run("check-pot")[0], 1)

    def test_a_key_without_english_and_english_nobody_uses_are_refused(self):
        cases = [
            ("a key of the art", Project(art={"symbols": [{"name": "Ads", "layers": [{"placements": [
                {"text": {"key": "ending.scor"}, "box": [0, 0, 9, 9]}]}]}]}),
             "art/symbols/a.json: key ending.scor has no English"),
            ("a key of the code", Project(code=CODE + 'say("hint.gone");\n'), "game/a.cpp: key hint.gone has no English"),
            ("English no one shows", Project(rows=TEXTS + [{"key": "item.spare", "en": "Spare"}]),
             "item.spare ('Spare') is used by nothing"),
        ]
        for what, p, says in cases:
            status, said = p.run("pot")
            self.assertEqual(status, 1, what)
            self.assertIn(says, said, what)


class Translations(unittest.TestCase):
    def test_fuzzy_empty_and_stale_texts_count_as_missing(self):
        p = Project()
        po = p.po("de", [(None, "ending.score", "Score", "Punkte"), ("fuzzy", "item.axe", "Axe", "Axt"),
                         (None, "hint.go", "Go to {where}.", "Zurück zu {where}.")])
        status, said = p.run("missing", po)
        self.assertEqual(status, 0, "missing texts are reported, not a failure")
        self.assertIn("de: 2 of 3 texts missing:\n  hint.go\n  item.axe\n", said)
        self.assertEqual(p.run("missing", "--strict", po)[0], 1)
        done = p.po("fr", [(None, "ending.score", "Score", "Score"), (None, "item.axe", "Axe", "Hache"),
                           (None, "hint.go", "Go back to {where}.", "Retour à {where}.")])
        self.assertEqual(p.run("missing", "--strict", done), (0, "fr: 0 of 3 texts missing\n"))

    def test_a_translation_must_keep_exactly_its_placeholders(self):
        p = Project()
        for tr in ("Zurück zu {wo}.", "Zurück.", "Zurück zu {where} und {where}{room}."):
            po = p.po("de", [(None, "hint.go", "Go back to {where}.", tr)])
            status, said = p.run("missing", po)
            self.assertEqual(status, 1, tr)
            self.assertIn("hint.go: its placeholders or line breaks differ from the English", said)

    def test_a_po_file_that_does_not_parse_is_named_with_its_line(self):
        p = Project()
        po = p.write("po/it.po", 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
                                 'msgctxt "ending.score"\nmsgid "Score"\nmsgstr "Punteggio\n')
        status, said = p.run("compile", po, os.path.join(p.root, "it.mo"))
        self.assertEqual(status, 1)
        self.assertRegex(said, r"po/it\.po:\d+: ")
        self.assertEqual(p.run("missing", po)[0], 1)


if __name__ == "__main__":
    unittest.main()
