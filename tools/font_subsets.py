#!/usr/bin/env python3
"""font_subsets.py ART_DIR PAGE_DIR FONT_DIR OUT_DIR [LANG_DIR [CJK_DIR]]

Writes the page's fonts: each DejaVu file the page serves (FONTS below), cut
down by fonttools' pyftsubset to the characters drawn in it. Those are the
characters of every text and text field of the art in that family and
weight, printable ASCII in every font (the game's own texts: counts, the
clock, the video's countdown), the page's own texts (PAGE_DIR's .html and
.js) in DejaVu Sans, its loading screen's font, the translations of every
language (LANG_DIR's compiled CODE.mo, keyed as the art's texts.json: a
text the art shows goes into the art's font for it, any other into DejaVu
Sans and its bold) and the languages' own
names as the settings overlay and its chooser write them
(runtime/languages.cpp's table, in DejaVu Sans bold). Layout features
(kerning) and hinting are kept, so text lays out as with the whole font.

A text with CJK characters is drawn whole in Noto Sans CJK (JP for Japanese,
SC otherwise), which the page loads only in that language: for each CJK
language, OUT_DIR/cjk/NotoSansCJK-CODE.otf and -Bold.otf hold its texts'
characters, printable ASCII and the CJK names of the languages; and
OUT_DIR/NotoSansCJK-names-Bold.otf (the SC face) just the CJK names, for the
chooser in every other language. CJK_DIR holds
NotoSansCJK-Regular.ttc and -Bold.ttc (Debian's fonts-noto-cjk).
"""
import concurrent.futures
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
# Languages written in CJK, and the face of the collection their texts take.
CJK_FACES = {'ja': 'JP', 'zh-Hans': 'SC'}
# Face indexes in Debian's NotoSansCJK-*.ttc.
TTC_INDEX = {'JP': 0, 'SC': 2}


def is_cjk(c):
    """The characters runtime/text_layout draws in a CJK face (the same ranges)."""
    o = ord(c)
    return (0x2e80 <= o <= 0x303f or 0x3040 <= o <= 0x30ff or 0x31f0 <= o <= 0x31ff or 0x3400 <= o <= 0x4dbf
            or 0x4e00 <= o <= 0x9fff or 0xf900 <= o <= 0xfaff or 0xfe30 <= o <= 0xfe4f or 0xff00 <= o <= 0xffef
            or 0x20000 <= o <= 0x3ffff)


def translations(languages):
    """{language code: [(key, text)]}, each compiled language's texts (LANG_DIR/CODE.mo)."""
    out = {}
    for mo in sorted(glob.glob(os.path.join(languages, '*.mo'))) if languages else []:
        code = os.path.basename(mo)[:-3]
        out[code] = sorted((key, text) for (key, _), text in read_mo(mo).items() if key and text)
    return out


def english_table(art):
    """{key: English} of the art's texts.json (empty when it has none)."""
    path = os.path.join(art, 'texts.json')
    if not os.path.isfile(path):
        return {}
    with open(path, encoding='utf-8') as f:
        return {row['key']: row['en'] for row in json.load(f).get('texts', [])}


def art_texts(art):
    """(font file or None, text, where, key) for every text and field of the art's symbols: a text
    the art writes out is its own key; one it names by {"key": K} is K's English."""
    english = english_table(art)

    def walk(node, where):
        if isinstance(node, dict):
            for kind in ('text', 'field'):
                value = node.get(kind)
                if isinstance(value, dict) and isinstance(value.get('key'), str):
                    key, text = value['key'], english.get(value['key'], '')
                elif isinstance(value, str):
                    key, text = value, value
                else:
                    continue
                font = node.get('font') if isinstance(node.get('font'), dict) else {}
                family, bold = font.get('family', 'DejaVu Sans'), font.get('bold', False) is True
                yield FONTS.get((family, bold)), text, where, key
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
    """The characters each font file must hold: {DejaVu file or CJK subset name: characters}."""
    wanted = {name: set(ASCII) for name in FONTS.values()}
    fonts_of = {}  # an art text (the key of its translations) -> the font files it is drawn in
    bold_keys = set()
    for font, text, where, key in art_texts(art):
        if font is None:
            print(f'font_subsets: {where}: "{text}" is in a font the page does not have', file=sys.stderr)
            continue
        wanted[font].update(text)
        fonts_of.setdefault(key, set()).add(font)
        if font.endswith('-Bold'):
            bold_keys.add(key)
    for name in sorted(os.listdir(page)):
        if name.endswith(('.html', '.js')):
            with open(os.path.join(page, name), encoding='utf-8') as f:
                wanted[PAGE_FONT].update(c for c in f.read() if c >= ' ' and c != '\x7f')
    names_cjk = {c for name in endonyms() for c in name if is_cjk(c)}
    for name in endonyms():
        if not any(is_cjk(c) for c in name):
            wanted[ENDONYM_FONT].update(name)
    catalogs = translations(languages)
    # English: the texts of the table the art does not draw (the code's) as well.
    catalogs['en'] = sorted(english_table(art).items())
    for code in CJK_FACES:
        catalogs.setdefault(code, [])  # each CJK language has its subsets, whatever its catalog holds
    for code, texts in sorted(catalogs.items()):
        face = CJK_FACES.get(code)
        regular, bold = set(ASCII) | names_cjk, set(ASCII) | names_cjk
        for key, text in texts:
            text = text.replace('\n', '')
            if face and any(is_cjk(c) for c in text):
                # Drawn whole in the CJK face; a key the art does not show may be either weight.
                if key in bold_keys or key not in fonts_of:
                    bold.update(text)
                if key not in fonts_of or any(not font.endswith('-Bold') for font in fonts_of[key]):
                    regular.update(text)
            else:
                for font in fonts_of.get(key, {PAGE_FONT, PAGE_FONT + '-Bold'}):
                    wanted[font].update(text)
        if face:
            wanted[f'cjk/NotoSansCJK-{code}'] = regular
            wanted[f'cjk/NotoSansCJK-{code}-Bold'] = bold
    wanted['NotoSansCJK-names-Bold'] = set(names_cjk)
    return wanted


def source_of(name, fonts, cjk):
    """The whole font a subset is cut from, and its index in a collection."""
    if 'NotoSansCJK' not in name:
        return os.path.join(fonts, name + '.ttf'), 0
    code = name.split('NotoSansCJK-', 1)[1].removesuffix('-Bold')
    face = 'SC' if code == 'names' else CJK_FACES[code]
    return os.path.join(cjk, 'NotoSansCJK-' + ('Bold' if name.endswith('-Bold') else 'Regular') + '.ttc'), TTC_INDEX[face]


def main():
    if len(sys.argv) not in (5, 6, 7):
        sys.exit(__doc__)
    art, page, fonts, out = sys.argv[1:5]
    languages = sys.argv[5] if len(sys.argv) > 5 else None
    cjk = sys.argv[6] if len(sys.argv) > 6 else '/usr/share/fonts/opentype/noto'
    os.makedirs(os.path.join(out, 'cjk'), exist_ok=True)

    def cut(item):
        name, chars = item
        codes = ','.join(f'{ord(c):04x}' for c in sorted(chars))
        source, index = source_of(name, fonts, cjk)
        suffix = '.otf' if 'NotoSansCJK' in name else '.ttf'
        # CJK keeps pyftsubset's default features: all of them ('*', as DejaVu's) more than
        # doubles a small subset with vertical and local forms the game never draws.
        features = [] if suffix == '.otf' else ['--layout-features=*']
        done = subprocess.run(['pyftsubset', source, f'--font-number={index}', '--unicodes=' + codes,
                               *features, '--output-file=' + os.path.join(out, name + suffix)],
                              capture_output=True, text=True)
        return None if done.returncode == 0 else f'font_subsets: pyftsubset failed on {name}:\n{done.stderr}'

    # Each cut reads a whole font (a CJK collection is 20 MB): a few at once.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        failures = [f for f in pool.map(cut, sorted(characters(art, page, languages).items())) if f]
    if failures:
        sys.exit(failures[0])

if __name__ == '__main__':
    main()
