// Serves the web build of the game on this machine only:
//   node tools/web/serve.mjs [folder] [port]
// folder: the built page (build/web/app by default); port: 8080 by default,
// 0 for any free one. Prints the address once it listens, then serves until
// stopped. Only files inside the folder are served, read-only, and never
// cached, so a rebuilt game is what the next reload gets.

import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Starts serving folder on 127.0.0.1; resolves to the server once it listens.
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const fail = (code, text) => {
      response.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end(text + '\n');
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') return fail(405, 'only GET and HEAD');
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      return fail(400, 'bad address');
    }
    if (path.endsWith('/')) path += 'tolve.html';
    const file = resolve(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) return fail(404, 'not found');
    let info;
    try {
      info = await stat(file);
    } catch {
      return fail(404, 'not found');
    }
    if (!info.isFile()) return fail(404, 'not found');
    response.writeHead(200, {
      'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
      'Content-Length': info.size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') return response.end();
    createReadStream(file).on('error', () => response.destroy()).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const here = fileURLToPath(new URL('.', import.meta.url));
  const folder = process.argv[2] ?? join(here, '..', '..', 'build', 'web', 'app');
  const port = Number(process.argv[3] ?? 8080);
  try {
    await stat(join(folder, 'tolve.html'));
  } catch {
    console.error(`serve: no tolve.html in ${folder}: build the web game first (cmake --build --preset web)`);
    process.exit(1);
  }
  serve(folder, port).then(
    (server) => console.log(`The game is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`),
    (error) => {
      console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    },
  );
}
