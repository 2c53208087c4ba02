// The web edition's figures, in one run on this machine:
//
// 1. the conversion of a codeplug with every table full (names beyond Latin-1) in the wasm
//    module under node, against the same module compiled natively and run in-process
//    (bench_web_module_native), in alternating rounds: medians per conversion;
// 2. SheetJS (xlsx 0.18.5) writing the same grids as BIFF8 .xls workbooks, in the same process
//    as the module: the grids come ready-made from the module's preview, so SheetJS does less
//    than the module, which also decodes the codeplug;
// 3. the page in headless Chromium, opened from its file: the time from the file chosen (the
//    page's change handler) to every download link in place, for that codeplug and the sample;
// 4. the sizes of the module and of the page, raw and gzip.
//
//   node web_bench.mjs NATIVE_BUILD WEB_BUILD [ROUNDS]
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';

import XLSX from 'xlsx';

import {launchBrowser} from '../../tests/web/browser.mjs';
import * as f from '../../tests/web/fixtures.mjs';

const [nativeBuild, webBuild, roundsText] = process.argv.slice(2);
if (!webBuild) {
  console.error('usage: node web_bench.mjs NATIVE_BUILD WEB_BUILD [ROUNDS]');
  process.exit(2);
}
process.env.VARNOK_NATIVE_BUILD = nativeBuild;
process.env.VARNOK_WEB_BUILD = webBuild;
const rounds = Number(roundsText || 10);
const kPerRound = 20;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const work = f.scratch();
try {
  const codeplug = f.makeCodeplug(work.dir, 'max.rdt', f.fullDescription());
  const bytes = readFileSync(codeplug);

  // 1 and 2: module, native and SheetJS alternate round by round.
  const module = await f.instantiate();
  const check = f.convert(module, bytes, 'max.rdt');
  if (check.outcome !== 0) throw new Error('the module did not convert the codeplug');
  const grids = f.preview(module);
  const credit = [[], ['Created for Dorvane by the authors of VarnokDataExporter'], [],
                  ['https://example.org/varnok-data-exporter']];
  // The module's three workbooks: contacts; analog, digital and credit sheets; the three lists.
  const books = [[grids[0]], [grids[1], grids[2], {name: 'Credits 2015', rows: credit}],
                 [grids[3], grids[4], grids[5]]];
  const sheetJs = () => books.map((sheets) => {
    const book = XLSX.utils.book_new();
    for (const sheet of sheets)
      XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(sheet.rows), sheet.name);
    return XLSX.write(book, {type: 'buffer', bookType: 'biff8'});
  });
  const sheetJsSizes = sheetJs().map((b) => b.length);
  const timeUs = (run) => {
    const start = process.hrtime.bigint();
    run();
    return Number(process.hrtime.bigint() - start) / 1000;
  };
  for (let i = 0; i < 5; ++i) f.convert(module, bytes, 'max.rdt');  // warm-up
  const native = [];
  const wasm = [];
  const sheetjs = [];
  for (let round = 0; round < rounds; ++round) {
    const out = execFileSync(join(nativeBuild, 'bench', 'bench_web_module_native'),
                             [codeplug, String(kPerRound + 2)]);
    native.push(...JSON.parse(out).us.slice(2));  // the first two warm the caches
    for (let i = 0; i < kPerRound; ++i) wasm.push(timeUs(() => f.convert(module, bytes, 'max.rdt')));
    for (let i = 0; i < Math.max(2, kPerRound / 5); ++i) sheetjs.push(timeUs(sheetJs));
  }

  // 3: the page.
  const pagePath = f.paths.page();
  const browser = await launchBrowser();
  const ready = {};
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(pagePath).href, {waitUntil: 'load'});
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const input = await page.$('#codeplug-file');
    for (const [what, path] of [['full', codeplug], ['sample', f.sampleCodeplug()]]) {
      ready[what] = {inside: [], outside: []};
      for (let i = 0; i < 3 + rounds * 2; ++i) {
        // The same file again fires no change unless the picker is emptied first.
        await page.evaluate(() => {
          delete document.body.dataset.state;
          document.getElementById('codeplug-file').value = '';
        });
        const start = process.hrtime.bigint();
        await input.uploadFile(path);
        await page.waitForFunction(() => document.body.dataset.state === 'converted',
                                   {polling: 'mutation'});
        const outside = Number(process.hrtime.bigint() - start) / 1e6;
        const inside = await page.evaluate(() => {
          const chosen = performance.getEntriesByName('varnok-chosen').at(-1);
          const done = performance.getEntriesByName('varnok-ready').at(-1);
          return done.startTime - chosen.startTime;
        });
        // Let the preview finish before the next file.
        await page.waitForFunction(() => document.querySelectorAll('#preview table').length === 6);
        if (i < 3) continue;  // warm-up
        ready[what].inside.push(inside);
        ready[what].outside.push(outside);
      }
    }
  } finally {
    await browser.close();
  }

  // 4: sizes.
  const size = (path) => {
    const raw = readFileSync(path);
    return {raw: raw.length, gzip: gzipSync(raw, {level: 9}).length};
  };
  const moduleSize = size(f.paths.module());
  const pageSize = size(pagePath);

  const nativeMs = median(native) / 1000;
  const wasmMs = median(wasm) / 1000;
  const sheetMs = median(sheetjs) / 1000;
  const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
  console.log(`web: every table full (1000 contacts, 1000 channels, 250 zones, scan lists and ` +
              `group lists), three workbooks, ${rounds} rounds`);
  console.log(`  workbooks: ours ${check.files.map((f) => check.workbooks[f].length).join(' + ')} ` +
              `bytes, SheetJS ${sheetJsSizes.join(' + ')}`);
  console.log(`  native in-process (same module, memory system)  ${nativeMs.toFixed(2)} ms`);
  console.log(`  wasm module under node ${process.version}            ${wasmMs.toFixed(2)} ms` +
              `  (${(wasmMs / nativeMs).toFixed(2)}x native; target <= 2x)`);
  console.log(`  SheetJS 0.18.5, the same grids as BIFF8 .xls     ${sheetMs.toFixed(2)} ms` +
              `  (${(sheetMs / wasmMs).toFixed(1)}x the module; target >= 30x)`);
  for (const what of Object.keys(ready)) {
    console.log(`  page, ${what}: file chosen to every link ready ` +
                `${median(ready[what].inside).toFixed(1)} ms in the page ` +
                `(max ${Math.max(...ready[what].inside).toFixed(1)}), ` +
                `${median(ready[what].outside).toFixed(1)} ms seen from puppeteer; target <= 100 ms`);
  }
  console.log(`  module ${kb(moduleSize.raw)} raw, ${kb(moduleSize.gzip)} gzip`);
  console.log(`  page   ${kb(pageSize.raw)} raw, ${kb(pageSize.gzip)} gzip (target <= 150 KiB)`);
} finally {
  work.remove();
}
