#!/usr/bin/env python3
"""web_site.py PAGE_DIR SITE_DIR TEXTS_JSON

Finishes the browser build's folder: copies the page's own files, writes the
page's own texts (the catalog's page.* keys: English from TEXTS_JSON, each
other language from its table in SITE_DIR/lang) into index.html, draws the
home-screen icons, and writes files.json (sizes, for the loading bar) and the
service worker's list of files to keep for offline play, with a version that
changes whenever any file does. Last, every file gets a brotli (FILE.br) and
a gzip (FILE.gz) copy beside it, where that is smaller, for servers that send
a precompressed file by the client's Accept-Encoding.
"""
import brotli
import gettext
import gzip
import hashlib
import json
import math
import os
import shutil
import struct
import sys
import zlib


def png(width, height, pixel):
    """A truecolour-with-alpha PNG; pixel(x, y) gives (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))


def icon(size):
    """A wooden door ajar on a night-blue ground, light falling through."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        r, g, b = 18, 24, 48
        if 0.30 <= u <= 0.70 and 0.18 <= v <= 0.86:        # the door frame's opening: light
            r, g, b = 250, 214, 120
            if 0.36 <= u <= 0.70 and v <= 0.86:             # the door leaf, swung in
                shade = 0.75 + 0.25 * (u - 0.36) / 0.34
                r, g, b = int(150 * shade), int(92 * shade), int(48 * shade)
                if math.hypot(u - 0.42, v - 0.54) < 0.025:  # the knob
                    r, g, b = 240, 200, 90
        if 0.26 <= u <= 0.74 and (0.14 <= v < 0.18 or (0.86 < v <= 0.90)) or \
           (0.14 <= v <= 0.90 and (0.26 <= u < 0.30 or 0.70 < u <= 0.74)):
            r, g, b = 90, 58, 34                            # the frame
        return (r, g, b, 255)
    return png(size, size, pixel)


COMPRESSED = ('.br', '.gz')


def compress(site):
    """Writes FILE.br and FILE.gz beside each file where they are smaller; drops stale ones."""
    for root, _, names in os.walk(site):
        for name in names:
            path = os.path.join(root, name)
            if name.endswith(COMPRESSED):
                if not os.path.exists(path[:-3]):
                    os.remove(path)
                continue
            with open(path, 'rb') as f:
                body = f.read()
            for suffix, packed in (('.br', lambda b: brotli.compress(b, quality=11, lgwin=24)),
                                   ('.gz', lambda b: gzip.compress(b, 9, mtime=0))):
                out = packed(body)
                if len(out) < len(body):
                    with open(path + suffix, 'wb') as f:
                        f.write(out)
                elif os.path.exists(path + suffix):
                    os.remove(path + suffix)


# Fetched only when a language comes into use: its own fonts and its table of texts.
LATER = ('fonts/cjk/', 'lang/')


def page_texts(texts_json, lang_dir):
    """{language: {key: text}} for the page's keys; a text a language lacks is its English,
    as the game shows it."""
    with open(texts_json, encoding='utf-8') as f:
        english = {row['key']: row['en'] for row in json.load(f)['texts'] if row['key'].startswith('page.')}
    table = {'en': english}
    for name in sorted(os.listdir(lang_dir)):
        if name.endswith('.mo'):
            with open(os.path.join(lang_dir, name), 'rb') as f:
                language = gettext.GNUTranslations(f)
            table[name[:-len('.mo')]] = {key: language.pgettext(key, en) for key, en in english.items()}
    return table


def main():
    page, site, texts_json = sys.argv[1], sys.argv[2], sys.argv[3]
    for name in os.listdir(page):
        if name != 'sw.js':
            shutil.copyfile(os.path.join(page, name), os.path.join(site, name))
    with open(os.path.join(site, 'index.html'), encoding='utf-8') as f:
        html = f.read()
    marker = '<script id="page-texts" type="application/json">{}</script>'
    if marker not in html:
        sys.exit('web_site.py: index.html has no ' + marker)
    texts = json.dumps(page_texts(texts_json, os.path.join(site, 'lang')), ensure_ascii=False, sort_keys=True)
    html = html.replace(marker, marker.replace('{}', texts.replace('</', '<\\/')))
    with open(os.path.join(site, 'index.html'), 'w', encoding='utf-8') as f:
        f.write(html)
    for size in (192, 512):
        with open(os.path.join(site, f'icon-{size}.png'), 'wb') as f:
            f.write(icon(size))

    files, sizes, digest = [], {}, hashlib.sha256()
    for root, _, names in os.walk(site):
        for name in sorted(names):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, site).replace(os.sep, '/')
            if rel in ('sw.js', 'files.json') or rel.endswith(COMPRESSED):
                continue
            files.append(rel)
            sizes[rel] = os.path.getsize(path)
            with open(path, 'rb') as f:
                digest.update(rel.encode() + b'\0' + f.read())
    files.sort()
    version = digest.hexdigest()[:16]
    with open(os.path.join(site, 'files.json'), 'w') as f:
        json.dump({'version': version, 'sizes': sizes}, f, indent=1, sort_keys=True)
    with open(os.path.join(page, 'sw.js')) as f:
        worker = f.read()
    # The page asks for its script by version: the worker keeps it under the same address.
    # A language's own files (LATER) are fetched only in that language: kept once fetched.
    later = [f for f in files if f.startswith(LATER)]
    cached = ['./'] + [f + '?v=' + version if f == 'kestrin.js' else f for f in files if f not in later] + ['files.json']
    worker = (worker.replace('__VERSION__', version).replace('__FILES__', json.dumps(cached))
              .replace('__LATER__', json.dumps(later)))
    with open(os.path.join(site, 'sw.js'), 'w') as f:
        f.write(worker)
    compress(site)


if __name__ == '__main__':
    main()
