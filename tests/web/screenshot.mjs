// The README's picture of the web page: the page opened from its file in headless Chromium, the
// demonstration codeplug chosen, the downloads and the preview shown.
//
//   node screenshot.mjs PAGE.html CODEPLUG.rdt OUT.png
import {pathToFileURL} from 'node:url';

import {launchBrowser} from './browser.mjs';

const [pagePath, codeplug, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node screenshot.mjs PAGE.html CODEPLUG.rdt OUT.png');
  process.exit(2);
}
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({width: 1000, height: 1250});
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'light'}]);
  await page.goto(pathToFileURL(pagePath).href, {waitUntil: 'load'});
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await (await page.$('#codeplug-file')).uploadFile(codeplug);
  await page.waitForFunction(() => document.querySelectorAll('#preview table').length === 6);
  await page.screenshot({path: out});
  console.log(`== ${out}`);
} finally {
  await browser.close();
}
