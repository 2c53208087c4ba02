// Writes the page as one self-contained HTML file: the module (base64), the script and the
// styles inside, the icon and logo as data URLs, and a Content-Security-Policy that admits
// exactly that script and those styles by their hashes and allows no connection at all.
//
//   node make_page.mjs MODULE.wasm VERSION OUT.html
import {createHash} from 'node:crypto';
import {readFileSync, renameSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..');
const [modulePath, version, outPath] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: node make_page.mjs MODULE.wasm VERSION OUT.html');
  process.exit(2);
}

const read = (path) => readFileSync(join(root, path), 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const svgUrl = (text) => `data:image/svg+xml;base64,${Buffer.from(text, 'utf8').toString('base64')}`;
// The logo shows the icon by reference; inside the page the reference is the icon itself, since
// an image may not fetch another.
const icon = read('app/resources/icon.svg');
const logo = read('app/resources/logo.svg').replace('xlink:href="icon.svg"', `xlink:href="${svgUrl(icon)}"`);

// The status line's start text is the window's, taken from where the program keeps it.
const messages = read('export/messages.h');
const nothingLoaded = /kNothingLoadedStatus\[\] = "([^"]*)"/.exec(messages)[1];

const style = read('web/page/page.css');
const script = read('web/page/page.js');
const policy = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  'img-src data:',
  "connect-src 'none'",
  "form-action 'none'",
  "base-uri 'none'",
].join('; ');

const fill = {
  CONTENT_SECURITY_POLICY: policy,
  ICON: svgUrl(icon),
  LOGO: svgUrl(logo),
  NOTHING_LOADED: nothingLoaded,
  VERSION: version,
  MODULE: readFileSync(modulePath).toString('base64'),
  STYLE: style,
  SCRIPT: script,
};
// One pass, so that nothing inserted is itself searched for placeholders.
const page = read('web/page/index.html').replace(/@([A-Z_]+)@/g, (whole, key) => {
  if (!(key in fill)) throw new Error(`unknown placeholder ${whole}`);
  return fill[key];
});
writeFileSync(`${outPath}.tmp`, page);
renameSync(`${outPath}.tmp`, outPath);
