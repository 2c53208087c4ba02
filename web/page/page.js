'use strict';
// The page around the converter module: takes a chosen or dropped codeplug, hands its first
// bytes to the module and shows what the module says, offers the workbooks as downloads and
// previews their sheets. Nothing is sent anywhere and nothing is stored.
(() => {
  const kImageSize = 262709;  // the module reads no more of a file than the program does
  const kModuleFailed =
      'Failed to convert the Codeplug: the converter stopped (%s). It has been restarted; ' +
      'choose the file again.';
  const kStartFailed = 'Failed to start the converter (%s).';
  // Rows a preview table shows at first and adds each time it is scrolled near its end: a full
  // codeplug has 35,000 cells, which would take the browser longer to lay out than to convert.
  const kRowsPerStep = 100;

  const ui = {
    file: document.getElementById('codeplug-file'),
    drop: document.getElementById('drop-zone'),
    status: document.getElementById('status'),
    message: document.getElementById('message'),
    downloads: document.getElementById('downloads'),
    preview: document.getElementById('preview'),
  };

  // The status line's text while nothing is loaded, as the page starts with it.
  const kNothingLoaded = ui.status.textContent;

  let compiled = null;  // the module, compiled once from the bytes inside the page
  let exports = null;   // the current instance; replaced by a fresh one after a failure
  let pending = [];     // files given while the module was not ready, in order
  let queue = Promise.resolve();
  let links = [];       // the blob URLs of the offered workbooks

  function moduleBytes() {
    const text = atob(document.getElementById('varnok-module').textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // A new instance of the compiled module; a file given meanwhile is converted once it is there.
  async function freshInstance() {
    exports = null;
    const instance = await WebAssembly.instantiate(compiled, {});
    instance.exports._initialize();
    exports = instance.exports;
    for (const file of pending.splice(0)) take(file);
  }

  function copyIn(at, bytes) {
    new Uint8Array(exports.memory.buffer, at, bytes.length).set(bytes);
  }

  function textOut() {
    const at = exports.varnok_text();
    const size = exports.varnok_text_size();
    return JSON.parse(new TextDecoder().decode(new Uint8Array(exports.memory.buffer, at, size)));
  }

  // The module's outcome for a file's first bytes: its report and copies of the workbooks.
  function runModule(bytes, fileName, fileSize) {
    copyIn(exports.varnok_input(bytes.length), bytes);
    const name = new TextEncoder().encode(fileName);
    copyIn(exports.varnok_name(name.length), name);
    exports.varnok_convert(fileSize);
    const report = textOut();
    report.workbooks = report.files.map((file, i) => {
      const at = exports.varnok_output(i);
      const size = exports.varnok_output_size(i);
      return {name: file, bytes: new Uint8Array(exports.memory.buffer, at, size).slice()};
    });
    return report;
  }

  function clearResults() {
    for (const url of links) URL.revokeObjectURL(url);
    links = [];
    ui.downloads.replaceChildren();
    ui.preview.replaceChildren();
  }

  function showMessage(text, failed) {
    ui.message.textContent = text;
    ui.message.classList.toggle('failed', failed);
    ui.message.setAttribute('role', failed ? 'alert' : 'status');
  }

  function offerDownloads(workbooks) {
    for (const workbook of workbooks) {
      const url = URL.createObjectURL(new Blob([workbook.bytes], {type: 'application/vnd.ms-excel'}));
      links.push(url);
      const link = document.createElement('a');
      link.href = url;
      link.download = workbook.name;
      link.textContent = workbook.name;
      const item = document.createElement('li');
      item.append(link);
      ui.downloads.append(item);
    }
  }

  function sheetTable(sheet) {
    const section = document.createElement('section');
    const title = document.createElement('h3');
    const rows = sheet.rows.length - 1;
    title.textContent = `${sheet.name} (${rows} ${rows === 1 ? 'row' : 'rows'})`;
    const scroll = document.createElement('div');
    scroll.className = 'table-scroll';
    scroll.tabIndex = 0;  // so that the keyboard can scroll it
    scroll.setAttribute('role', 'region');
    scroll.setAttribute('aria-label', sheet.name);
    const table = document.createElement('table');
    const head = table.createTHead().insertRow();
    for (const text of sheet.rows[0] || []) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = text;
      head.append(cell);
    }
    const body = table.createTBody();
    let shown = 1;
    const more = () => {
      const end = Math.min(sheet.rows.length, shown + kRowsPerStep);
      for (; shown < end; ++shown) {
        const row = body.insertRow();
        for (const text of sheet.rows[shown]) row.insertCell().textContent = text;
      }
    };
    more();
    scroll.addEventListener('scroll', () => {
      if (shown < sheet.rows.length &&
          scroll.scrollTop + scroll.clientHeight >= scroll.scrollHeight - scroll.clientHeight) {
        more();
      }
    });
    scroll.append(table);
    section.append(title, scroll);
    return section;
  }

  function showPreview() {
    exports.varnok_preview();
    const sheets = textOut().sheets;
    ui.preview.replaceChildren(...sheets.map(sheetTable));
  }

  async function moduleFailed(error) {
    clearResults();
    ui.status.textContent = kNothingLoaded;
    showMessage(kModuleFailed.replace('%s', String(error && error.message || error)), true);
    document.body.dataset.state = 'failed';
    await freshInstance();
  }

  // The file's first bytes; none when it cannot be read (moved away, say), which the module
  // then refuses with the window's words for a file that cannot be loaded.
  async function firstBytes(file) {
    try {
      return new Uint8Array(await file.slice(0, kImageSize).arrayBuffer());
    } catch {
      return null;
    }
  }

  async function convert(file) {
    document.body.dataset.state = 'converting';
    const bytes = await firstBytes(file);
    clearResults();
    let report;
    try {
      report = bytes !== null ? runModule(bytes, file.name, file.size)
                              : runModule(new Uint8Array(0), file.name, 0);
    } catch (error) {
      return moduleFailed(error);
    }
    ui.status.textContent = report.status;
    showMessage(report.message, report.outcome !== 0);
    offerDownloads(report.workbooks);
    performance.mark('varnok-ready');
    document.body.dataset.state = report.outcome === 0 ? 'converted' : 'refused';
    if (report.workbooks.length === 0) return;
    // The links are there first; the tables follow in the next frame.
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    try {
      showPreview();
    } catch (error) {
      return moduleFailed(error);
    }
  }

  // Files are converted one after the other, in the order they were given.
  function take(file) {
    if (!file) return;
    performance.mark('varnok-chosen');
    if (exports === null) {
      pending.push(file);
      return;
    }
    queue = queue.then(() => convert(file)).catch((error) => moduleFailed(error));
  }

  ui.file.addEventListener('change', () => take(ui.file.files[0]));
  ui.drop.addEventListener('dragover', (event) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    ui.drop.classList.add('over');
  });
  ui.drop.addEventListener('dragleave', () => ui.drop.classList.remove('over'));
  ui.drop.addEventListener('drop', (event) => {
    event.preventDefault();
    ui.drop.classList.remove('over');
    take(event.dataTransfer.files[0]);
  });
  // A file dropped beside the zone must not make the browser leave the page to show it.
  window.addEventListener('dragover', (event) => event.preventDefault());
  window.addEventListener('drop', (event) => event.preventDefault());

  (async () => {
    compiled = await WebAssembly.compile(moduleBytes());
    await freshInstance();
    document.body.dataset.ready = 'true';
  })().catch((error) => {
    showMessage(kStartFailed.replace('%s', String(error && error.message || error)), true);
  });
})();
