// Serves one page file on 127.0.0.1 at a port the system chooses: "/" and "/<file name>" give
// the page, anything else 404. Every request is remembered, so a test can tell what was asked.
//
//   node serve.mjs PAGE.html     (./dev web) prints the address and serves until stopped
import {readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {basename} from 'node:path';
import {fileURLToPath} from 'node:url';

export function servePage(pagePath) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push({method: request.method, url: request.url});
    const path = request.url.split('?')[0];
    if (request.method !== 'GET' || (path !== '/' && path !== `/${encodeURIComponent(basename(pagePath))}`)) {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found\n');
      return;
    }
    // Read on every request, so that a rebuilt page is served without a restart.
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store'});
    response.end(readFileSync(pagePath));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        port,
        requests,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const page = process.argv[2];
  if (!page) {
    console.error('usage: node serve.mjs PAGE.html');
    process.exit(2);
  }
  const served = await servePage(page);
  console.log(`The page is at ${served.url} (Ctrl+C stops the server)`);
}
