#!/usr/bin/env python3
"""font_subsets.py ART_DIR PAGE_DIR FONT_DIR OUT_DIR [LANG_DIR]

Writes the page's fonts: each DejaVu file the page serves (FONTS below), cut
down by fonttools' pyftsubset to the characters drawn in it. Those are the
characters of every text and text field of the art in that family and
weight (a text that names a key of the catalog: its English, from
ART_DIR/texts.json, and its translations in LANG_DIR's compiled CODE.mo
files), printable ASCII in every font (the game's own texts: counts, the
clock, the video's countdown), the languages' own names as the settings
overlay and its chooser write them (runtime/languages.cpp's table, in DejaVu
Sans bold), and the page's own texts (PAGE_DIR's .html and
.js) in DejaVu Sans, its loading screen's font. Layout features (kerning) and
hinting are kept, so text lays out as with the whole font.
"""
import glob
import json
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
from texts import read_mo  # noqa: E402

# (family, bold) -> the file, as the page names its fonts.
FONTS = {
    ('DejaVu Sans', False): 'DejaVuSans', ('DejaVu Sans', True): 'DejaVuSans-Bold',
    ('DejaVu Serif', False): 'DejaVuSerif', ('DejaVu Serif', True): 'DejaVuSerif-Bold',
    ('DejaVu Sans Mono', False): 'DejaVuSansMono', ('DejaVu Sans Mono', True): 'DejaVuSansMono-Bold',
}
ASCII = {chr(c) for c in range(0x20, 0x7f)}
PAGE_FONT = 'DejaVuSans'
ENDONYM_FONT = 'DejaVuSans-Bold'
ENDONYM = re.compile(r'\.endonym = "([^"]*)"')


def catalog(art, languages):
    """key -> every text of it: the English and each translation."""
    path = os.path.join(art, 'texts.json')
    texts = {}
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            texts = {row['key']: [row['en']] for row in json.load(f)['texts']}
    for mo in sorted(glob.glob(os.path.join(languages, '*.mo'))) if languages else []:
        for (key, en), text in read_mo(mo).items():
            if key in texts and texts[key][0] == en:
                texts[key].append(text)
    return texts


def art_texts(art, languages=None):
    """(font file or None, text, where) for every text and field of the art's symbols."""
    texts = catalog(art, languages)

    def walk(node, where):
        if isinstance(node, dict):
            for key in ('text', 'field'):
                value = node.get(key)
                shown = [value] if isinstance(value, str) else texts.get(value.get('key'), []) \
                    if isinstance(value, dict) else []
                for text in shown:
                    font = node.get('font') if isinstance(node.get('font'), dict) else {}
                    family, bold = font.get('family', 'DejaVu Sans'), font.get('bold', False) is True
                    yield FONTS.get((family, bold)), text, where
            for value in node.values():
                yield from walk(value, where)
        elif isinstance(node, list):
            for value in node:
                yield from walk(value, where)

    for root, _, names in sorted(os.walk(art)):
        for name in sorted(names):
            if name.endswith('.json') and name != 'texts.json':
                path = os.path.join(root, name)
                with open(path, encoding='utf-8') as f:
                    yield from walk(json.load(f), os.path.relpath(path, art))


def endonyms():
    """The languages' names in themselves, from the runtime's table."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'runtime', 'languages.cpp'),
              encoding='utf-8') as f:
        return ENDONYM.findall(f.read())


def characters(art, page, languages=None):
    """The characters each font file must hold."""
    wanted = {name: set(ASCII) for name in FONTS.values()}
    for name in endonyms():
        wanted[ENDONYM_FONT].update(name)
    for font, text, where in art_texts(art, languages):
        if font is None:
            print(f'font_subsets: {where}: "{text}" is in a font the page does not have', file=sys.stderr)
            continue
        wanted[font].update(text)
    for name in sorted(os.listdir(page)):
        if name.endswith(('.html', '.js')):
            with open(os.path.join(page, name), encoding='utf-8') as f:
                wanted[PAGE_FONT].update(c for c in f.read() if c >= ' ' and c != '\x7f')
    return wanted


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    art, page, fonts, out = sys.argv[1:5]
    languages = sys.argv[5] if len(sys.argv) == 6 else None
    os.makedirs(out, exist_ok=True)
    for name, chars in sorted(characters(art, page, languages).items()):
        codes = ','.join(f'{ord(c):04x}' for c in sorted(chars))
        done = subprocess.run(['pyftsubset', os.path.join(fonts, name + '.ttf'), '--unicodes=' + codes,
                               '--layout-features=*', '--output-file=' + os.path.join(out, name + '.ttf')],
                              capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f'font_subsets: pyftsubset failed on {name}:\n{done.stderr}')


if __name__ == '__main__':
    main()
