"""The page's cut-down fonts hold every character the art draws in them.

KESTRIN_SITE names the built site, KESTRIN_ART the art folder, KESTRIN_LANG (if set) the
compiled languages whose texts the fonts must hold too. Run with
python3 -m unittest from this folder (the web build's ctest does).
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
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools'))
from font_subsets import catalog  # noqa: E402
TOOL = os.path.join(HERE, '..', '..', 'tools', 'font_subsets.py')
DEJAVU = '/usr/share/fonts/truetype/dejavu'
FILES = {('DejaVu Sans', False): 'DejaVuSans', ('DejaVu Sans', True): 'DejaVuSans-Bold',
         ('DejaVu Serif', False): 'DejaVuSerif', ('DejaVu Serif', True): 'DejaVuSerif-Bold',
         ('DejaVu Sans Mono', False): 'DejaVuSansMono', ('DejaVu Sans Mono', True): 'DejaVuSansMono-Bold'}


def missing(art, fonts, languages=None):
    """'file: where: "text" lacks X' for each art text with a character its font file does not map;
    a text that names a key, in English and in each language of `languages`."""
    maps, found = {}, []
    texts = catalog(art, languages)
    for root, _, names in os.walk(art):
        for name in sorted(names):
            if not name.endswith('.json'):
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
                        value = node.get('text', node.get('field'))
                        shown = [value] if isinstance(value, str) else \
                            texts.get(value.get('key'), []) if isinstance(value, dict) else []
                        for text in shown:
                            found.extend(lacking(text, node, symbol, fonts, maps))
    return found


def lacking(text, node, symbol, fonts, maps):
    """What a text lacks in its font file, as missing() words it."""
    font = node.get('font', {})
    file = FILES.get((font.get('family', 'DejaVu Sans'), font.get('bold', False)))
    if file is None:
        return [f'{symbol["name"]}: "{text}" is in {font.get("family")}, which the page lacks']
    if file not in maps:
        maps[file] = TTFont(os.path.join(fonts, file + '.ttf')).getBestCmap()
    lacks = sorted({c for c in text if ord(c) not in maps[file] and c not in '\n\t'})
    return [f'{file}: {symbol["name"]}: "{text}" lacks {" ".join(lacks)}'] if lacks else []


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
        self.assertEqual(missing(os.environ['KESTRIN_ART'], fonts, os.environ.get('KESTRIN_LANG')), [])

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
