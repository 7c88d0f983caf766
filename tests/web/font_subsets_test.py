"""The page's cut-down fonts hold every character the art and the catalogs draw in them.

KESTRIN_SITE names the built site, KESTRIN_ART the art folder, KESTRIN_LANG the
compiled catalogs (the build's CODE.mo files). Run with python3 -m unittest from this folder (the web
build's ctest does).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, '..', '..', 'tools', 'font_subsets.py')
sys.path.insert(0, os.path.dirname(TOOL))
sys.dont_write_bytecode = True
from font_subsets import endonyms, is_cjk, translations  # noqa: E402  (the catalogs as the build reads them)
from texts import compile_po  # noqa: E402

CJK = {'ja', 'zh-Hans'}
DEJAVU = '/usr/share/fonts/truetype/dejavu'
FILES = {('DejaVu Sans', False): 'DejaVuSans', ('DejaVu Sans', True): 'DejaVuSans-Bold',
         ('DejaVu Serif', False): 'DejaVuSerif', ('DejaVu Serif', True): 'DejaVuSerif-Bold',
         ('DejaVu Sans Mono', False): 'DejaVuSansMono', ('DejaVu Sans Mono', True): 'DejaVuSansMono-Bold'}


def english_of(art):
    path = os.path.join(art, 'texts.json')
    if not os.path.isfile(path):
        return {}
    with open(path, encoding='utf-8') as f:
        return {row['key']: row['en'] for row in json.load(f)['texts']}


def text_of(node, english):
    """(key, English) of an art node's text or field: written out (its own key) or named by a key."""
    value = node.get('text', node.get('field'))
    if isinstance(value, dict):
        return value.get('key'), english.get(value.get('key'))
    return value, value


def art_text_nodes(art):
    """(symbol name, key or written text, English, font file or None) for each text or field
    of the art's symbols; the file is None where the page has no such font."""
    english = english_of(art)
    for root, _, names in os.walk(art):
        for name in sorted(names):
            if not name.endswith('.json') or name == 'texts.json':
                continue
            with open(os.path.join(root, name), encoding='utf-8') as f:
                symbols = json.load(f).get('symbols', [])
            for symbol in symbols:
                stack = [symbol]
                while stack:
                    node = stack.pop()
                    if isinstance(node, list):
                        stack.extend(node)
                    elif isinstance(node, dict):
                        stack.extend(node.values())
                        key, text = text_of(node, english)
                        if key is None and text is None:
                            continue
                        font = node.get('font', {})
                        yield (symbol['name'], key, text, font.get('family'),
                               FILES.get((font.get('family', 'DejaVu Sans'), font.get('bold', False))))


def missing(art, fonts):
    """'file: where: "text" lacks X' for each art text with a character its font file does not map."""
    maps, found = {}, []
    for symbol, _, text, family, file in art_text_nodes(art):
        if not isinstance(text, str):
            continue
        if file is None:
            found.append(f'{symbol}: "{text}" is in {family}, which the page lacks')
            continue
        if file not in maps:
            maps[file] = TTFont(os.path.join(fonts, file + '.ttf')).getBestCmap()
        lacks = sorted({c for c in text if ord(c) not in maps[file] and c not in '\n\t'})
        if lacks:
            found.append(f'{file}: {symbol}: "{text}" lacks {" ".join(lacks)}')
    return found


def art_fonts(art):
    """{art text: the font files it is drawn in}."""
    out = {}
    for _, key, _, _, file in art_text_nodes(art):
        if isinstance(key, str) and file:
            out.setdefault(key, set()).add(file)
    return out


def missing_from_catalogs(art, languages, fonts):
    """'CODE: key: "text" lacks X in FILE' for each catalog text (and CJK language name) with a character
    its subset lacks. The CJK characters of a CJK language's text are drawn in that language's Noto
    CJK subset; the rest in the art's font for its key, DejaVu Sans and its bold when the art has none."""
    drawn_in, maps, found = art_fonts(art), {}, []

    def check(code, key, text, files):
        for file in sorted(files):
            if file not in maps:
                maps[file] = TTFont(os.path.join(fonts, file)).getBestCmap()
            lacks = sorted({c for c in text if ord(c) not in maps[file] and c not in '\n\t'})
            if lacks:
                found.append(f'{code}: {key}: "{text}" lacks {" ".join(lacks)} in {file}')

    def dejavu(key):
        return {f + '.ttf' for f in drawn_in.get(key, {'DejaVuSans', 'DejaVuSans-Bold'})}

    for key, text in sorted(english_of(art).items()):
        check('en', key, text, dejavu(key))
    for code, texts in sorted(translations(languages).items()):
        for key, text in texts:
            cjk = ''.join(c for c in text if is_cjk(c))
            if code in CJK and cjk:
                bold = {f.endswith('-Bold') for f in drawn_in.get(key, {'', '-Bold'})}
                check(code, key, cjk, {f'cjk/NotoSansCJK-{code}{"-Bold" if b else ""}.otf' for b in bold})
            check(code, key, ''.join(c for c in text if not is_cjk(c)), dejavu(key))
    for name in endonyms():
        if any(is_cjk(c) for c in name):  # the chooser's bold: its own subset, and each CJK language's
            check('names', name, name, {'NotoSansCJK-names-Bold.otf'} |
                  {f'cjk/NotoSansCJK-{code}-Bold.otf' for code in CJK})
    return found


def catalog_with(folder, code, entries):
    """Compiles folder/CODE.mo from these (key, English, translation) entries, as the build does."""
    po = os.path.join(folder, code + '.po')
    with open(po, 'w', encoding='utf-8') as f:
        f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
        for key, english, text in entries:
            f.write(f'\nmsgctxt "{key}"\nmsgid "{english}"\nmsgstr "{text}"\n')
    compile_po(po, os.path.join(folder, code + '.mo'))
    os.remove(po)


def art_with(texts):
    """A one-symbol art folder with these (text, font) placements."""
    art = tempfile.mkdtemp()
    placements = [{'text': t, 'box': [0, 0, 100, 20], 'font': font} for t, font in texts]
    os.makedirs(os.path.join(art, 'symbols'))
    with open(os.path.join(art, 'symbols', 'a.json'), 'w', encoding='utf-8') as f:
        json.dump({'symbols': [{'name': 'Sign', 'layers': [{'placements': placements}]}]}, f)
    return art


class FontSubsets(unittest.TestCase):
    def test_the_built_fonts_hold_every_text_of_the_art(self):
        fonts = os.path.join(os.environ['KESTRIN_SITE'], 'fonts')
        self.assertEqual(missing(os.environ['KESTRIN_ART'], fonts), [])

    def test_the_built_fonts_hold_every_text_of_every_catalog(self):
        fonts = os.path.join(os.environ['KESTRIN_SITE'], 'fonts')
        self.assertEqual(missing_from_catalogs(os.environ['KESTRIN_ART'], os.environ['KESTRIN_LANG'], fonts), [])

    def test_a_character_new_to_a_catalog_is_caught_until_the_fonts_are_cut_again(self):
        page, out, po = tempfile.mkdtemp(), tempfile.mkdtemp(), tempfile.mkdtemp()
        art = art_with([('Open', {'family': 'DejaVu Serif', 'bold': True})])
        try:
            catalog_with(po, 'ru', [('Open', 'Open', 'Открыть')])
            catalog_with(po, 'ja', [('Open', 'Open', '開ける'), ('hint.one', 'Look', '見る')])
            subprocess.run([sys.executable, TOOL, art, page, DEJAVU, out, po], check=True)
            self.assertEqual(missing_from_catalogs(art, po, out), [])
            # Cyrillic went to the art's font for the key only; the languages' names to DejaVu Sans.
            self.assertIn(ord('О'), TTFont(os.path.join(out, 'DejaVuSerif-Bold.ttf')).getBestCmap())
            self.assertNotIn(ord('О'), TTFont(os.path.join(out, 'DejaVuSerif.ttf')).getBestCmap())
            self.assertIn(ord('у'), TTFont(os.path.join(out, 'DejaVuSans-Bold.ttf')).getBestCmap())  # Русский
            # Japanese: a bold text in the bold subset; a key the art lacks in both; the Chinese
            # subset holds none of it.
            bold = TTFont(os.path.join(out, 'cjk', 'NotoSansCJK-ja-Bold.otf')).getBestCmap()
            regular = TTFont(os.path.join(out, 'cjk', 'NotoSansCJK-ja.otf')).getBestCmap()
            self.assertTrue({ord('開'), ord('見')} <= set(bold))
            self.assertIn(ord('見'), regular)
            self.assertNotIn(ord('開'), regular)
            self.assertNotIn(ord('見'), TTFont(os.path.join(out, 'cjk', 'NotoSansCJK-zh-Hans.otf')).getBestCmap())
            catalog_with(po, 'ja', [('Open', 'Open', 'ドア'), ('hint.one', 'Look', '見る')])
            catalog_with(po, 'de', [('Open', 'Open', 'Öffnen')])
            self.assertEqual(missing_from_catalogs(art, po, out), [
                'de: Open: "Öffnen" lacks Ö in DejaVuSerif-Bold.ttf',
                'ja: Open: "ドア" lacks ア ド in cjk/NotoSansCJK-ja-Bold.otf'])
            subprocess.run([sys.executable, TOOL, art, page, DEJAVU, out, po], check=True)
            self.assertEqual(missing_from_catalogs(art, po, out), [])
        finally:
            for d in (page, out, po, art):
                shutil.rmtree(d)

    def test_a_character_new_to_the_art_is_caught_until_the_fonts_are_cut_again(self):
        page, out = tempfile.mkdtemp(), tempfile.mkdtemp()
        before = art_with([('Café', {'family': 'DejaVu Serif', 'bold': True}), ('12:05', {})])
        after = art_with([('Café', {'family': 'DejaVu Serif', 'bold': True}), ('12:05', {}),
                          ('→ naïve', {'family': 'DejaVu Sans Mono'})])
        try:
            subprocess.run([sys.executable, TOOL, before, page, DEJAVU, out], check=True)
            self.assertEqual(missing(before, out), [])
            self.assertEqual(missing(after, out), ['DejaVuSansMono: Sign: "→ naïve" lacks ï →'])
            # Bold serif got its accent; regular serif, where the art has none, did not.
            self.assertIn(ord('é'), TTFont(os.path.join(out, 'DejaVuSerif-Bold.ttf')).getBestCmap())
            self.assertNotIn(ord('é'), TTFont(os.path.join(out, 'DejaVuSerif.ttf')).getBestCmap())
            subprocess.run([sys.executable, TOOL, after, page, DEJAVU, out], check=True)
            self.assertEqual(missing(after, out), [])
        finally:
            for d in (page, out, before, after):
                shutil.rmtree(d)

    def test_the_languages_own_names_are_in_the_bold_font_wherever_dejavu_draws_them(self):
        # The chooser writes them from the runtime's table, not from the art. DejaVu has no
        # CJK characters: "日本語" and "简体中文" are the CJK font's.
        sys.dont_write_bytecode = True  # nothing left behind in tools/
        sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools'))
        import font_subsets
        names = font_subsets.endonyms()
        self.assertIn('Português (Brasil)', names)
        self.assertIn('Русский', names)
        whole = TTFont(os.path.join(DEJAVU, 'DejaVuSans-Bold.ttf')).getBestCmap()
        cut = TTFont(os.path.join(os.environ['KESTRIN_SITE'], 'fonts', 'DejaVuSans-Bold.ttf')).getBestCmap()
        lacks = sorted({c for name in names for c in name if ord(c) in whole and ord(c) not in cut})
        self.assertEqual(lacks, [])


if __name__ == '__main__':
    unittest.main()
