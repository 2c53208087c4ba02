// The page's module under node: the same workbooks as the native program, the window's texts for
// every refused input, and a fresh instance after the module itself fails.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import * as f from './fixtures.mjs';

const kLoadFailed = 'Failed to load Codeplug; the specified file is invalid.';
const kLoadFailedStatus = ' - - Invalid Codeplug file - -';
const kNoContacts = 'There are no valid contacts in the Codeplug to export.';

const work = f.scratch();
after(() => work.remove());

function nativeSummary(path) {
  return execFileSync(join(f.paths.native(), 'program', 'VarnokDataExporter'), ['--summary', path])
      .toString('utf8').trim();
}

describe('the module', () => {
  let module;
  before(async () => {
    module = await f.instantiate();
  });

  test('imports nothing from its host', () => {
    const compiled = new WebAssembly.Module(readFileSync(f.paths.module()));
    assert.deepEqual(WebAssembly.Module.imports(compiled), []);
  });

  const codeplugs = [
    {what: 'the sample', path: () => f.sampleCodeplug(), base: 'sample'},
    {
      what: 'every table full, names beyond Latin-1',
      path: () => f.makeCodeplug(work.dir, 'full.rdt', f.fullDescription()),
      base: 'full',
    },
  ];
  for (const c of codeplugs) {
    test(`${c.what}: the native program's workbooks, byte for byte, and its summary`, () => {
      const path = c.path();
      const native = f.nativeWorkbooks(path);
      // Only the last extension goes, and characters beyond ASCII stay.
      for (const name of ['club.2015.rdt', 'Ραδιο 東京.rdt', 'noextension']) {
        const base = name.replace(/\.[^.]*$/, '');
        const report = f.convert(module, readFileSync(path), name);
        assert.equal(report.outcome, 0, name);
        assert.equal(report.returned, 0);
        assert.equal(report.message, 'Successfully loaded Codeplug!');
        assert.equal(report.status, nativeSummary(path));
        const kinds = ['contacts', 'channels', 'lists'];
        assert.deepEqual(report.files, kinds.map((kind) => `${base}-${kind}.xls`));
        for (const kind of kinds)
          assert.ok(native[`${c.base}-${kind}.xls`].equals(report.workbooks[`${base}-${kind}.xls`]), kind);
      }
    });
  }

  test('a file longer than a codeplug is read up to the codeplug\'s end only', () => {
    const bytes = Buffer.concat([readFileSync(f.sampleCodeplug()), Buffer.alloc(5000, 0xAB)]);
    const report = f.convert(module, bytes, 'long.rdt');
    const native = f.nativeWorkbooks(f.sampleCodeplug());
    assert.equal(report.outcome, 0);
    assert.ok(native['sample-channels.xls'].equals(report.workbooks['long-channels.xls']));
  });

  test('the start of a file of any size converts; a size that is no size is refused', () => {
    // Sizes as JavaScript may give them, up to those no file has: only the start counts.
    const native = f.nativeWorkbooks(f.sampleCodeplug());
    for (const size of [64 * 2 ** 20 + 1, 2 ** 32, 2 ** 60, 1e300, Infinity]) {
      const report = f.convert(module, readFileSync(f.sampleCodeplug()), 'huge.rdt', size);
      assert.equal(report.outcome, 0, String(size));
      assert.ok(native['sample-contacts.xls'].equals(report.workbooks['huge-contacts.xls']), String(size));
    }
    for (const size of [NaN, -1, 0, 262708]) {
      const report = f.convert(module, readFileSync(f.sampleCodeplug()), 'odd.rdt', size);
      assert.equal(report.outcome, 1, String(size));
      assert.equal(report.message, kLoadFailed);
      assert.deepEqual(report.files, []);
    }
  });

  test('the summary and preview show names with their true characters', () => {
    const path = f.makeCodeplug(work.dir, 'names.rdt', f.fullDescription());
    const report = f.convert(module, readFileSync(path), 'names.rdt');
    assert.match(report.status, /^Radio Name: Ραδιο 東京 📻, ID: 16777215, 1000 Contacts, 1000 Channels\.$/);
    const sheets = f.preview(module);
    assert.deepEqual(sheets.map((s) => [s.name, s.rows.length]), [
      ['Contacts', 1001], ['Analog Channel', 251], ['Digital Channel', 751], ['Zones', 251],
      ['Scan Lists', 251], ['RX Group Lists', 251],
    ]);
    assert.deepEqual(sheets[0].rows[1], ['1', 'Κ0 連絡 ✓', 'Group Call', '1000', 'No']);
    assert.equal(sheets[2].rows[1][1], 'Κανάλι 1 😀');
    assert.ok(sheets.every((s) => s.rows.every((row) => row.length === s.rows[0].length)));
  });

  test('every refused input gets the window\'s texts and no workbook', () => {
    const good = readFileSync(f.sampleCodeplug());
    const wrongSignature = Buffer.from(good);
    wrongSignature[10] = 2;  // two targets
    const cases = [
      {what: 'empty', bytes: Buffer.alloc(0)},
      {what: 'short', bytes: good.subarray(0, 1000)},
      {what: 'one byte short', bytes: good.subarray(0, f.kImageSize - 1)},
      {what: 'wrong signature', bytes: wrongSignature},
    ];
    for (const c of cases) {
      // A good conversion first: a refused file must not leave its workbooks on offer.
      assert.equal(f.convert(module, good, 'good.rdt').outcome, 0);
      const report = f.convert(module, c.bytes, 'bad.rdt');
      assert.equal(report.outcome, 1, c.what);
      assert.equal(report.message, kLoadFailed, c.what);
      assert.equal(report.status, kLoadFailedStatus, c.what);
      assert.deepEqual(report.files, [], c.what);
      assert.equal(module.varnok_output_size(0), 0, c.what);
      assert.deepEqual(f.preview(module), [], c.what);
    }
  });

  test('a codeplug without contacts is summarised and offers only its lists, as the window', () => {
    const path = f.makeCodeplug(work.dir, 'nocontacts.rdt',
                                'radio name="Empty" id=7\nchannel name="Only" rx=145.5\n');
    const report = f.convert(module, readFileSync(path), 'nocontacts.rdt');
    assert.equal(report.outcome, 3);
    assert.equal(report.message, kNoContacts);
    assert.equal(report.status, 'Radio Name: Empty, ID: 7, 0 Contacts, 1 Channels.');
    assert.deepEqual(report.files, ['nocontacts-lists.xls']);
    // The command line writes nothing for it, so there is no native file to compare with; the
    // lists workbooks of the other codeplugs are compared byte for byte above.
    assert.deepEqual([...report.workbooks['nocontacts-lists.xls'].subarray(0, 4)],
                     [0xD0, 0xCF, 0x11, 0xE0]);
  });

  test('running out of memory traps, and a fresh instance converts again', async () => {
    const failing = await f.instantiate();
    assert.throws(() => failing.varnok_input(0xFFFFFF00), WebAssembly.RuntimeError);
    const fresh = await f.instantiate();
    assert.equal(f.convert(fresh, readFileSync(f.sampleCodeplug()), 'again.rdt').outcome, 0);
  });
});
