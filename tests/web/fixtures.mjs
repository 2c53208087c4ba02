// What the web tests share: the paths of the builds they compare, codeplugs made with rdt-make,
// the native program's workbooks for a codeplug, and the module driven as the page drives it.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

export const kImageSize = 262709;

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (./dev test sets it)`);
  return value;
}

export const paths = {
  // the native build (release preset): the program and rdt-make
  native: () => required('VARNOK_NATIVE_BUILD'),
  // the web build: the module and the page
  module: () => join(required('VARNOK_WEB_BUILD'), 'web', 'varnok.wasm'),
  page: () => {
    const dir = join(required('VARNOK_WEB_BUILD'), 'web');
    const name = readdirSync(dir).find((f) => /^VarnokDataExporter-.*\.html$/.test(f));
    if (!name) throw new Error(`no page in ${dir}`);
    return join(dir, name);
  },
};

export function scratch() {
  const dir = mkdtempSync(join(tmpdir(), 'varnok-web-'));
  return {dir, path: (name) => join(dir, name), remove: () => rmSync(dir, {recursive: true, force: true})};
}

// Every table full; names beyond Latin-1 (Greek, CJK, an emoji as a surrogate pair) in each.
export function fullDescription() {
  const lines = ['radio name="Ραδιο 東京 📻" id=16777215'];
  for (let i = 0; i < 1000; ++i)
    lines.push(`contact name="Κ${i} 連絡 ✓" id=${1000 + i} type=${['group', 'private', 'all'][i % 3]}` +
               (i % 2 ? ' tone=on' : ''));
  for (const [kind, stem] of [['scanlist', 'Σcan'], ['grouplist', 'Γroups'], ['named64', 'Ζone']])
    for (let i = 0; i < 250; ++i) lines.push(`${kind} name="${stem} ${i}"`);
  for (let i = 0; i < 32; ++i) lines.push(`emergency name="Ωlarm ${i}"`);
  for (let i = 0; i < 1000; ++i) {
    const mode = i % 4 === 0 ? 'analog' : 'digital';
    const f = String(i % 10000).padStart(4, '0');
    lines.push(`channel name="Κανάλι ${i} 😀" mode=${mode} rx=439.${f} tx=431.${f} ` +
               `contact=${1 + (i * 7) % 1000} scan=${1 + i % 250} group=${1 + (i * 3) % 250} ` +
               `emergency=${1 + i % 32} timeout=${i % 38} rxtone=088.5 txtone=D023N`);
  }
  return lines.join('\n') + '\n';
}

// Writes the codeplug of description to folder/name and returns its path.
export function makeCodeplug(folder, name, description) {
  const text = join(folder, `${name}.txt`);
  const image = join(folder, name);
  writeFileSync(text, description);
  execFileSync(join(paths.native(), 'tools', 'rdt-make'), [text, image]);
  return image;
}

export function sampleCodeplug() {
  return join(paths.native(), 'examples', 'sample.rdt');
}

// The native program's workbooks for the codeplug at path (the lists workbook too), by file name.
export function nativeWorkbooks(path) {
  const out = scratch();
  try {
    execFileSync(join(paths.native(), 'program', 'VarnokDataExporter'), ['--with-lists', '--out-dir', out.dir, path]);
    const books = {};
    for (const name of readdirSync(out.dir)) books[name] = readFileSync(join(out.dir, name));
    return books;
  } finally {
    out.remove();
  }
}

// A fresh instance of the module.
export async function instantiate() {
  const {instance} = await WebAssembly.instantiate(readFileSync(paths.module()), {});
  instance.exports._initialize();
  return instance.exports;
}

function copyIn(module, at, bytes) {
  new Uint8Array(module.memory.buffer, at, bytes.length).set(bytes);
}

function textOut(module) {
  const bytes = new Uint8Array(module.memory.buffer, module.varnok_text(), module.varnok_text_size());
  return JSON.parse(new TextDecoder().decode(bytes));
}

// The page's steps: the file's first bytes and its name in, the report and workbooks out.
// fileSize is the whole file's size (the bytes' count unless given).
export function convert(module, bytes, fileName, fileSize = bytes.length) {
  copyIn(module, module.varnok_input(bytes.length), bytes);
  const name = new TextEncoder().encode(fileName);
  copyIn(module, module.varnok_name(name.length), name);
  const outcome = module.varnok_convert(fileSize);
  const report = textOut(module);
  report.returned = outcome;
  report.workbooks = {};
  report.files.forEach((file, i) => {
    const at = module.varnok_output(i);
    report.workbooks[file] = Buffer.from(new Uint8Array(module.memory.buffer, at, module.varnok_output_size(i)));
  });
  return report;
}

export function preview(module) {
  module.varnok_preview();
  return textOut(module).sheets;
}
