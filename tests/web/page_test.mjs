// The page in headless Chromium, served from http://127.0.0.1 and opened from file://: choosing
// and dropping codeplugs, the summary, the preview, the downloads against the native program's
// workbooks, refused files, requests and connections, keyboard use, layout and colour scheme.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {after, before, describe, test} from 'node:test';

import {servePage} from '../../web/serve.mjs';
import {launchBrowser} from './browser.mjs';
import * as f from './fixtures.mjs';

const kLoadFailed = 'Failed to load Codeplug; the specified file is invalid.';
const kNoContacts = 'There are no valid contacts in the Codeplug to export.';

const work = f.scratch();
let browser;
let server;
let full;  // every table full, names beyond Latin-1
let native;  // the native program's workbooks of the sample and of full, by file name

before(async () => {
  full = f.makeCodeplug(work.dir, 'Ραδιο.2015.rdt', f.fullDescription());
  native = {...f.nativeWorkbooks(f.sampleCodeplug()), ...f.nativeWorkbooks(full)};
  server = await servePage(f.paths.page());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
  work.remove();
});

// Opens the page; records every request it makes. setUp runs in the page before its scripts.
async function openPage(url, setUp) {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  if (setUp) await page.evaluateOnNewDocument(setUp);
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  return {page, requests};
}

// Runs action (which gives the page a file) and waits until the page has dealt with it.
async function settle(page, action) {
  await page.evaluate(() => delete document.body.dataset.state);
  await action();
  await page.waitForFunction(
      () => ['converted', 'refused', 'failed'].includes(document.body.dataset.state));
  return page.evaluate(() => ({
    state: document.body.dataset.state,
    status: document.getElementById('status').textContent,
    message: document.getElementById('message').textContent,
    role: document.getElementById('message').getAttribute('role'),
    links: [...document.querySelectorAll('#downloads a')].map((a) => ({
      download: a.getAttribute('download'),
      href: a.href,
    })),
  }));
}

async function choose(page, path) {
  const input = await page.$('#codeplug-file');
  return settle(page, () => input.uploadFile(path));
}

// Drops a file of these bytes and this name onto the drop zone, as a drag from a file manager.
async function drop(page, path, name) {
  const base64 = readFileSync(path).toString('base64');
  return settle(page, () => page.evaluate((data, fileName) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([bytes], fileName));
    const zone = document.getElementById('drop-zone');
    for (const type of ['dragenter', 'dragover', 'drop'])
      zone.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, base64, name));
}

// Activates every download link through activate (a click, or keys) and returns the files
// Chromium saved, by their suggested names.
async function download(page, count, activate) {
  const folder = mkdtempSync(join(tmpdir(), 'varnok-downloads-'));
  const session = await browser.target().createCDPSession();
  try {
    const names = new Map();
    const done = new Promise((resolve, reject) => {
      let left = count;
      session.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
      session.on('Browser.downloadProgress', (e) => {
        if (e.state === 'canceled') reject(new Error('a download was cancelled'));
        if (e.state === 'completed' && --left === 0) resolve();
      });
    });
    await session.send('Browser.setDownloadBehavior',
                       {behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true});
    await activate();
    await done;
    const files = {};
    for (const [guid, name] of names) files[name] = readFileSync(join(folder, guid));
    return files;
  } finally {
    await session.detach();
    rmSync(folder, {recursive: true, force: true});
  }
}

const clickAll = (page) => async () => {
  for (const link of await page.$$('#downloads a')) await link.click();
};

// The preview's tables; with scrolled set, each is first scrolled to its end until it shows
// every row (it adds rows as it is scrolled).
async function previewTables(page, scrolled) {
  if (scrolled) {
    await page.evaluate(async () => {
      for (const region of document.querySelectorAll('#preview .table-scroll')) {
        for (let before = -1; before !== region.querySelector('tbody').rows.length;) {
          before = region.querySelector('tbody').rows.length;
          region.scrollTop = region.scrollHeight;
          await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        }
      }
    });
  }
  return page.evaluate(() => [...document.querySelectorAll('#preview table')].map((table) => ({
    title: table.closest('section').querySelector('h3').textContent,
    label: table.parentElement.getAttribute('aria-label'),
    head: [...table.tHead.rows[0].cells].map((c) => c.textContent),
    rows: table.tBodies[0].rows.length,
    first: [...(table.tBodies[0].rows[0]?.cells || [])].map((c) => c.textContent),
  })));
}

const origins = [
  {name: 'http://127.0.0.1', url: () => server.url},
  {name: 'file://', url: () => pathToFileURL(f.paths.page()).href},
];

for (const origin of origins) {
  describe(`the page from ${origin.name}`, () => {
    test('a chosen codeplug: summary, preview, and the native program\'s bytes', async () => {
      const {page, requests} = await openPage(origin.url());
      const shown = await choose(page, full);
      assert.equal(shown.state, 'converted');
      assert.equal(shown.status,
                   'Radio Name: Ραδιο 東京 📻, ID: 16777215, 1000 Contacts, 1000 Channels.');
      assert.equal(shown.message, 'Successfully loaded Codeplug!');
      assert.deepEqual(shown.links.map((l) => l.download),
                       ['Ραδιο.2015-contacts.xls', 'Ραδιο.2015-channels.xls', 'Ραδιο.2015-lists.xls']);
      assert.ok(shown.links.every((l) => l.href.startsWith('blob:')));

      await page.waitForFunction(() => document.querySelectorAll('#preview table').length === 6);
      // Long sheets show their first rows at once and the rest as they are scrolled.
      assert.deepEqual((await previewTables(page, false)).map((t) => [t.title, t.rows]), [
        ['Contacts (1000 rows)', 100], ['Analog Channel (250 rows)', 100],
        ['Digital Channel (750 rows)', 100], ['Zones (250 rows)', 100],
        ['Scan Lists (250 rows)', 100], ['RX Group Lists (250 rows)', 100],
      ]);
      const tables = await previewTables(page, true);
      assert.deepEqual(tables.map((t) => [t.label, t.rows]), [
        ['Contacts', 1000], ['Analog Channel', 250], ['Digital Channel', 750], ['Zones', 250],
        ['Scan Lists', 250], ['RX Group Lists', 250],
      ]);
      assert.deepEqual(tables[0].head, ['No', 'Call Alias', 'Call Type', 'Call ID', 'Receive Tone']);
      assert.deepEqual(tables[0].first, ['1', 'Κ0 連絡 ✓', 'Group Call', '1000', 'No']);
      assert.equal(tables[2].first[1], 'Κανάλι 1 😀');

      const files = await download(page, 3, clickAll(page));
      assert.deepEqual(Object.keys(files).sort(), [
        'Ραδιο.2015-channels.xls', 'Ραδιο.2015-contacts.xls', 'Ραδιο.2015-lists.xls',
      ]);
      for (const name of Object.keys(files)) assert.ok(files[name].equals(native[name]), name);

      // Nothing was stored.
      assert.deepEqual(await page.evaluate(() => [localStorage.length, sessionStorage.length,
                                                  document.cookie]), [0, 0, '']);
      // Nothing but the page itself was asked for (data: is the icon and logo inside it).
      const fetched = requests.filter((url) => !url.startsWith('data:') && !url.startsWith('blob:'));
      assert.deepEqual(fetched, [origin.url()]);
      await page.close();
    });

    test('a file of 4 GiB that begins as a codeplug converts from its start', async () => {
      const {page} = await openPage(origin.url());
      // Sparse: no disk space is taken, and the page reads only the first 262709 bytes.
      const path = work.path('huge.rdt');
      writeFileSync(path, readFileSync(f.sampleCodeplug()));
      truncateSync(path, 2 ** 32);
      const shown = await choose(page, path);
      assert.equal(shown.state, 'converted');
      const files = await download(page, 3, clickAll(page));
      for (const kind of ['contacts', 'channels', 'lists'])
        assert.ok(files[`huge-${kind}.xls`].equals(native[`sample-${kind}.xls`]), kind);
      await page.close();
    });

    test('a dropped codeplug is converted; a second one replaces the first', async () => {
      const {page} = await openPage(origin.url());
      let shown = await drop(page, full, 'first.rdt');
      assert.equal(shown.state, 'converted');
      shown = await drop(page, f.sampleCodeplug(), 'club.2015.rdt');
      assert.equal(shown.status, 'Radio Name: HVRC Handheld 7, ID: 9998123, 32 Contacts, 18 Channels.');
      assert.deepEqual(shown.links.map((l) => l.download),
                       ['club.2015-contacts.xls', 'club.2015-channels.xls', 'club.2015-lists.xls']);
      const files = await download(page, 3, clickAll(page));
      for (const kind of ['contacts', 'channels', 'lists'])
        assert.ok(files[`club.2015-${kind}.xls`].equals(native[`sample-${kind}.xls`]), kind);
      await page.close();
    });

    test('refused files show the window\'s message and offer nothing (a codeplug without contacts its lists only)', async () => {
      const {page} = await openPage(origin.url());
      const good = readFileSync(f.sampleCodeplug());
      const wrong = Buffer.from(good);
      wrong[10] = 2;
      const cases = [
        {name: 'short.rdt', bytes: good.subarray(0, 1000), message: kLoadFailed,
         status: ' - - Invalid Codeplug file - -'},
        {name: 'wrong.rdt', bytes: wrong, message: kLoadFailed, status: ' - - Invalid Codeplug file - -'},
        {name: 'nocontacts.rdt', description: 'radio name="Empty" id=7\nchannel name="Only" rx=145.5\n',
         message: kNoContacts, status: 'Radio Name: Empty, ID: 7, 0 Contacts, 1 Channels.',
         offered: ['nocontacts-lists.xls']},
      ];
      for (const c of cases) {
        await choose(page, f.sampleCodeplug());  // workbooks on offer before the refused file
        const path = c.description ? f.makeCodeplug(work.dir, c.name, c.description) : work.path(c.name);
        if (c.bytes) writeFileSync(path, c.bytes);
        const shown = await choose(page, path);
        assert.equal(shown.state, 'refused', c.name);
        assert.equal(shown.message, c.message, c.name);
        assert.equal(shown.status, c.status, c.name);
        assert.equal(shown.role, 'alert', c.name);
        assert.deepEqual(shown.links.map((l) => l.download), c.offered || [], c.name);
      }
      await page.close();
    });

    test('connections from inside the page are blocked', async () => {
      const {page} = await openPage(origin.url());
      const before = server.requests.length;
      const probe = `${server.url}probe-`;
      const outcome = await page.evaluate(async (base) => {
        const violations = [];
        document.addEventListener('securitypolicyviolation', (e) => violations.push(e.effectiveDirective));
        const result = {};
        try {
          await fetch(`${base}fetch`);
          result.fetch = 'sent';
        } catch {
          result.fetch = 'blocked';
        }
        // A beacon counts as queued even when the policy then stops it: the server must see none.
        navigator.sendBeacon(`${base}beacon`, 'x');
        result.image = await new Promise((resolve) => {
          const image = new Image();
          image.onload = () => resolve('loaded');
          image.onerror = () => resolve('blocked');
          image.src = `${base}image.png`;
        });
        try {
          const socket = new WebSocket(`${base.replace('http', 'ws')}socket`);
          result.socket = await new Promise((resolve) => {
            socket.onopen = () => resolve('open');
            socket.onerror = () => resolve('blocked');
          });
        } catch {
          result.socket = 'blocked';
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
        result.violations = [...new Set(violations)].sort();
        return result;
      }, probe);
      assert.deepEqual(outcome, {
        fetch: 'blocked', image: 'blocked', socket: 'blocked',
        violations: ['connect-src', 'img-src'],
      });
      // A form cannot send the page's data anywhere either.
      await page.evaluate((base) => {
        const form = document.createElement('form');
        form.method = 'post';
        form.action = `${base}form`;
        document.body.append(form);
        form.submit();
      }, probe);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.deepEqual(server.requests.slice(before), []);
      await page.close();
    });

    test('keyboard alone chooses a file, reaches every control and downloads', async () => {
      const {page} = await openPage(origin.url());
      await page.keyboard.press('Tab');
      assert.deepEqual(await page.evaluate(() => [document.activeElement.id,
                                                  document.activeElement.labels[0].textContent]),
                       ['codeplug-file', 'Open Codeplug']);
      const chooser = page.waitForFileChooser();
      await page.keyboard.press('Space');
      await settle(page, async () => (await chooser).accept([f.sampleCodeplug()]));
      await page.waitForFunction(() => document.querySelectorAll('#preview table').length === 6);

      // One round of Tab from the file picker on: every link and every table, each with a
      // visible focus mark.
      const reached = [];
      for (let i = 0; i < 16; ++i) {
        await page.keyboard.press('Tab');
        const focused = await page.evaluate(() => {
          const e = document.activeElement;
          const style = getComputedStyle(e);
          return {
            what: e.id || e.getAttribute('download') || e.getAttribute('aria-label') || e.tagName,
            outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
          };
        });
        if (focused.what === 'codeplug-file' || focused.what === 'BODY') break;
        reached.push(focused);
      }
      assert.deepEqual(reached.map((r) => r.what), [
        'sample-contacts.xls', 'sample-channels.xls', 'sample-lists.xls', 'Contacts',
        'Analog Channel', 'Digital Channel', 'Zones', 'Scan Lists', 'RX Group Lists',
      ]);
      assert.ok(reached.every((r) => r.outline), JSON.stringify(reached));

      const files = await download(page, 3, async () => {
        for (const name of ['sample-contacts.xls', 'sample-channels.xls', 'sample-lists.xls']) {
          await page.focus(`#downloads a[download="${name}"]`);
          await page.keyboard.press('Enter');
        }
      });
      assert.ok(files['sample-contacts.xls'].equals(native['sample-contacts.xls']));
      await page.close();
    });

    test('a file chosen before the module is ready is converted once it is', async () => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        const compile = WebAssembly.compile;
        WebAssembly.compile = (bytes) =>
          new Promise((resolve) => setTimeout(resolve, 700)).then(() => compile(bytes));
      });
      await page.goto(origin.url(), {waitUntil: 'domcontentloaded'});
      await (await page.$('#codeplug-file')).uploadFile(f.sampleCodeplug());
      assert.notEqual(await page.evaluate(() => document.body.dataset.ready), 'true');
      await page.waitForFunction(() => document.body.dataset.state === 'converted', {timeout: 10000});
      assert.equal((await page.$$('#downloads a')).length, 3);
      await page.close();
    });

    test('a file that can no longer be read gets the window\'s message', async () => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        const compile = WebAssembly.compile;
        WebAssembly.compile = (bytes) =>
          new Promise((resolve) => setTimeout(resolve, 500)).then(() => compile(bytes));
      });
      await page.goto(origin.url(), {waitUntil: 'domcontentloaded'});
      const path = work.path('vanishing.rdt');
      writeFileSync(path, readFileSync(f.sampleCodeplug()));
      await (await page.$('#codeplug-file')).uploadFile(path);
      rmSync(path);  // gone before the page reads it
      await page.waitForFunction(() => document.body.dataset.state === 'refused', {timeout: 10000});
      assert.equal(await page.$eval('#message', (e) => e.textContent), kLoadFailed);
      assert.equal(await page.$eval('#status', (e) => e.textContent), ' - - Invalid Codeplug file - -');
      assert.equal((await page.$$('#downloads a')).length, 0);
      await page.close();
    });

    test('a failure of the module is reported and a fresh instance takes over', async () => {
      // The first instance is asked for more memory than it can have, as a huge input would.
      const {page} = await openPage(origin.url(), () => {
        const instantiate = WebAssembly.instantiate;
        let first = true;
        WebAssembly.instantiate = async (...args) => {
          const instance = await instantiate(...args);
          if (!first) return instance;
          first = false;
          const real = instance.exports;
          return {exports: {...real, varnok_input: () => real.varnok_input(0xFFFFFF00)}};
        };
      });
      let shown = await choose(page, f.sampleCodeplug());
      assert.equal(shown.state, 'failed');
      assert.match(shown.message, /^Failed to convert the Codeplug: the converter stopped \(.+\)\. It has been restarted; choose the file again\.$/);
      assert.equal(shown.role, 'alert');
      assert.equal(shown.status, '(No Codeplug yet loaded.)');
      assert.deepEqual(shown.links, []);
      shown = await drop(page, f.sampleCodeplug(), 'sample.rdt');
      assert.equal(shown.state, 'converted');
      assert.equal(shown.links.length, 3);
      await page.close();
    });

    test('usable at 320 px and at 200 % zoom, and dark when the system is', async () => {
      const {page} = await openPage(origin.url());
      await choose(page, full);
      await page.waitForFunction(() => document.querySelectorAll('#preview table').length === 6);
      // 320 CSS pixels, and a 1280-pixel window at 200 % (640 CSS pixels at twice the density):
      // nothing sticks out sideways; the tables scroll inside their own boxes.
      for (const viewport of [{width: 320, height: 640}, {width: 640, height: 400, deviceScaleFactor: 2}]) {
        await page.setViewport(viewport);
        assert.ok(await page.evaluate((width) => document.documentElement.scrollWidth <= width,
                                      viewport.width), JSON.stringify(viewport));
      }
      const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'light'}]);
      const light = await background();
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
      assert.notEqual(await background(), light);
      await page.close();
    });
  });
}
