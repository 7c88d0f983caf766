// A static server for the browser build: node serve.mjs SITE_DIR PORT [HOST]
// Prints "serving http://HOST:PORT/" once listening (PORT 0: any free port).
// The build writes FILE.br and FILE.gz beside each file: a request whose
// Accept-Encoding takes one gets it with Content-Encoding (brotli first).
// With KESTRIN_SERVE_LOG=1 it prints a line per answer: "sent STATUS PATH BYTES"
// (BYTES: the status line, headers and body as sent), for the tests' byte count.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const [site, port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webp': 'image/webp', '.ttf': 'font/ttf', '.otf': 'font/otf', '.txt': 'text/plain; charset=utf-8',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];
const logging = process.env.KESTRIN_SERVE_LOG === '1';

function answer(req, res, status, headers, body) {
  res.writeHead(status, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
  if (!logging) return;
  let bytes = `HTTP/1.1 ${status} \r\n\r\n`.length + (req.method === 'HEAD' || !body ? 0 : body.length);
  for (const [k, v] of Object.entries(headers)) bytes += `${k}: ${v}\r\n`.length;
  console.log(`sent ${status} ${req.url} ${bytes}`);
}

// The codings a client takes, from its Accept-Encoding ("gzip, deflate, br", "br;q=0", "*").
function accepted(header) {
  const taken = new Map();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    const q = params.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    taken.set(name, q ? Number(q[1]) : 1);
  }
  return (coding) => (taken.has(coding) ? taken.get(coding) : taken.get('*') ?? 0) > 0;
}

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

const server = createServer(async (req, res) => {
  try {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(site, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== normalize(site) && !file.startsWith(normalize(site) + sep)) throw new Error('outside');
    const info = await stat(file);
    if (!info.isFile()) throw new Error('not a file');
    const takes = accepted(req.headers['accept-encoding']);
    let sent = file, coding = null;
    for (const [name, suffix] of encodings) {
      if (takes(name) && (await isFile(file + suffix))) {
        sent = file + suffix;
        coding = name;
        break;
      }
    }
    // The validator names the file's own version, so a cached copy is revalidated for a few bytes.
    const etag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}${coding ? '-' + coding : ''}"`;
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                      'Vary': 'Accept-Encoding', 'ETag': etag };
    if (coding) headers['Content-Encoding'] = coding;
    if (req.headers['if-none-match'] === etag) return answer(req, res, 304, headers);
    const body = await readFile(sent);
    headers['Content-Length'] = body.length;
    answer(req, res, 200, headers, body);
  } catch {
    answer(req, res, 404, { 'Content-Type': 'text/plain' }, 'not found');
  }
});
server.listen(Number(port), host, () => {
  const shown = host === '0.0.0.0' ? '127.0.0.1' : host;
  console.log(`serving http://${shown}:${server.address().port}/`);
});
