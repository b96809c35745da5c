// The web viewer: maps opened from disk, dropped, or named by ?map=URL, shown
// as picture and report through window.tarnwick.
/* global tarnwick, TarnwickPicture, tarnwickI18n */
'use strict';

(function () {
    const t = tarnwickI18n.t;
    tarnwickI18n.translate(document.body);
    const $ = (id) => document.getElementById(id);
    const ui = {
        open: $('open'), status: $('status'), listPanel: $('list-panel'), filter: $('filter'),
        sort: $('sort'), maps: $('maps'), prev: $('prev'), next: $('next'),
        position: $('position'), markers: $('markers'), mono: $('mono'), zoomIn: $('zoom-in'),
        zoomOut: $('zoom-out'), zoomFit: $('zoom-fit'), viewport: $('viewport'),
        canvas: $('picture'), hint: $('hint'), hover: $('hover'), saveFormat: $('save-format'),
        saveSize: $('save-size'), savePicture: $('save-picture'), saveInfo: $('save-info'),
        copy: $('copy-report'), report: $('report'),
    };

    const MAP_NAME = /\.pud(\.gz)?$/i;

    // Every map opened: {name, bytes, info (or null), error (or null)}.
    let maps = [];
    // Indices into maps, as the list shows them (sorted and filtered).
    let order = [];
    let current = -1;  // index into maps

    // For tests and figures: when the last picture reached the screen and how
    // long it took from the user's choice.
    const stats = { shown: 0, lastShowMs: 0 };
    window.tarnwickViewer = stats;

    function setStatus(text, isError) {
        ui.status.textContent = text;
        ui.status.classList.toggle('error', Boolean(isError));
    }

    function options() {
        return {
            markers: ui.markers.value,
            scheme: ui.mono.checked ? 'mono' : 'colour',
        };
    }

    function currentMap() {
        return current >= 0 ? maps[current] : null;
    }

    // --- Opening ---------------------------------------------------------

    async function openFiles(files, started) {
        const chosen = Array.from(files);
        if (chosen.length === 0) return;
        setStatus(chosen.length === 1 ? t('Reading 1 file…')
                                       : t('Reading {count} files…', { count: chosen.length }));
        const opened = await Promise.all(chosen.map(async (file) => ({
            name: file.name,
            bytes: new Uint8Array(await file.arrayBuffer()),
            info: null,
            error: null,
        })));
        await openMaps(opened, started);
    }

    async function openMaps(opened, started) {
        maps = opened;
        current = -1;
        ui.filter.value = '';
        // The first map is shown at once; the list's facts follow.
        order = maps.map((_, i) => i);
        ui.listPanel.hidden = maps.length < 2;
        renderList();
        await show(order[0], started);
        for (const map of maps) await readInfo(map);
        applyOrder();
        if (maps.length > 1) setStatus(t('{count} maps', { count: maps.length }));
        else setStatus(maps[0].error || maps[0].name, Boolean(maps[0].error));
    }

    async function readInfo(map) {
        if (map.info || map.error) return;
        try {
            map.info = await tarnwick.info(map.bytes, map.name);
        } catch (e) {
            map.error = e.message;
        }
    }

    // Files in a dropped folder (and below it) whose names are map names; files
    // dropped by themselves are all tried, as the file chooser's are.
    async function droppedFiles(dataTransfer) {
        const entries = Array.from(dataTransfer.items || [])
            .map((item) => (item.webkitGetAsEntry ? item.webkitGetAsEntry() : null));
        if (entries.length === 0 || entries.some((e) => !e)) return Array.from(dataTransfer.files);
        const files = [];
        const fileOf = (entry) => new Promise((resolve, reject) => entry.file(resolve, reject));
        const readAll = (reader) => new Promise((resolve, reject) => {
            const all = [];
            const more = () => reader.readEntries((batch) => {
                if (batch.length === 0) resolve(all);
                else { all.push(...batch); more(); }
            }, reject);
            more();
        });
        async function walk(entry, inFolder) {
            if (entry.isFile) {
                if (!inFolder || MAP_NAME.test(entry.name)) files.push(await fileOf(entry));
            } else if (entry.isDirectory) {
                const children = await readAll(entry.createReader());
                children.sort((a, b) => a.name.localeCompare(b.name, undefined, { numeric: true }));
                for (const child of children) await walk(child, true);
            }
        }
        for (const entry of entries) await walk(entry, false);
        return files;
    }

    async function openFromAddress() {
        const wanted = new URLSearchParams(location.search).get('map');
        if (!wanted) return;
        const started = performance.now();
        let url;
        try {
            url = new URL(wanted, location.href);
        } catch (e) {
            setStatus(t('{name}: not an address', { name: wanted }), true);
            return;
        }
        if (url.origin !== location.origin || url.protocol === 'file:') {
            setStatus(t('{name}: only maps on this site can be opened by address', { name: wanted }), true);
            return;
        }
        setStatus(t('Fetching {name}…', { name: wanted }));
        let bytes;
        try {
            const response = await fetch(url);
            if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
            bytes = new Uint8Array(await response.arrayBuffer());
        } catch (e) {
            setStatus(`${wanted}: ${e.message}`, true);
            return;
        }
        const name = decodeURIComponent(url.pathname.split('/').pop() || 'map.pud');
        await openMaps([{ name, bytes, info: null, error: null }], started);
    }

    // --- Showing ---------------------------------------------------------

    const picture = new TarnwickPicture(
        { viewport: ui.viewport, canvas: ui.canvas, hover: ui.hover, hint: ui.hint }, options);

    async function show(index, started) {
        const begun = started === undefined ? performance.now() : started;
        current = index;
        const map = currentMap();
        markCurrent();
        if (!map) return;
        setStatus(map.name);
        try {
            await picture.show(map);
            stats.shown = picture.shown;
            stats.lastShowMs = performance.now() - begun;
        } catch (e) {
            // The report below tells the refusal.
        }
        if (currentMap() !== map) return;
        try {
            ui.report.textContent = await tarnwick.report(map.bytes, map.name);
            setButtons(true);
        } catch (e) {
            map.error = e.message;
            ui.report.textContent = e.message;
            setStatus(e.message, true);
            setButtons(false);
        }
        await readInfo(map);
        markCurrent();
        // What the picture shows, for those who cannot see it.
        if (currentMap() !== map) return;
        ui.canvas.setAttribute('aria-label', map.info
            ? `${t('Map picture')}: ${map.name}, ${describe(map)}` : t('Map picture'));
    }

    function setButtons(loaded) {
        ui.savePicture.disabled = !loaded;
        ui.saveInfo.disabled = !loaded;
        ui.copy.disabled = !loaded;
    }

    // --- The list --------------------------------------------------------

    function describe(map) {
        if (map.error) return map.error;
        if (!map.info) return '';
        const i = map.info;
        const values = { width: i.width, height: i.height, terrain: t(i.terrain),
                         players: i.playerCount };
        return i.playerCount === 1 ? t('{width} x {height}, {terrain}, 1 player', values)
                                   : t('{width} x {height}, {terrain}, {players} players', values);
    }

    function applyOrder() {
        const key = ui.sort.value;
        const needle = ui.filter.value.trim().toLowerCase();
        const byName = (a, b) => maps[a].name.localeCompare(maps[b].name, undefined,
            { numeric: true, sensitivity: 'base' });
        const number = (i) => {
            const info = maps[i].info;
            if (!info) return -1;
            if (key === 'size') return info.width * info.height;
            if (key === 'players') return info.playerCount;
            return info.totalGold;
        };
        order = maps.map((_, i) => i).filter((i) => {
            if (!needle) return true;
            const m = maps[i];
            const text = [m.name, m.info ? m.info.description : '', m.info ? m.info.terrain : '',
                m.error || ''].join('\n').toLowerCase();
            return text.includes(needle);
        });
        order.sort((a, b) => (key === 'name' ? byName(a, b) : number(b) - number(a) || byName(a, b)));
        renderList();
    }

    function renderList() {
        ui.maps.replaceChildren(...order.map((index) => {
            const map = maps[index];
            const item = document.createElement('li');
            item.dataset.index = String(index);
            item.textContent = map.name;
            const detail = document.createElement('small');
            detail.textContent = describe(map);
            item.append(detail);
            item.classList.toggle('refused', Boolean(map.error));
            item.tabIndex = 0;
            item.addEventListener('click', () => show(index));
            item.addEventListener('keydown', (event) => {
                if (event.key === 'Enter' || event.key === ' ') {
                    event.preventDefault();
                    show(index);
                }
            });
            return item;
        }));
        markCurrent();
    }

    function markCurrent() {
        for (const item of ui.maps.children) {
            const index = Number(item.dataset.index);
            item.classList.toggle('current', index === current);
            item.classList.toggle('refused', Boolean(maps[index] && maps[index].error));
            const detail = item.querySelector('small');
            if (detail && maps[index]) detail.textContent = describe(maps[index]);
            if (index === current) item.scrollIntoView({ block: 'nearest' });
        }
        const at = order.indexOf(current);
        ui.position.textContent = order.length ? `${at + 1} / ${order.length}` : '';
        ui.prev.disabled = at <= 0;
        ui.next.disabled = at < 0 || at >= order.length - 1;
    }

    function step(delta) {
        const at = order.indexOf(current);
        const target = order[at + delta];
        if (at >= 0 && target !== undefined) show(target);
    }

    // --- Saving ----------------------------------------------------------

    function download(bytes, name, type) {
        const url = URL.createObjectURL(new Blob([bytes], { type }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    async function savePicture() {
        const map = currentMap();
        if (!map) return;
        const format = ui.saveFormat.value;
        const size = Number(ui.saveSize.value);
        try {
            const bytes = await tarnwick.picture(map.bytes,
                { ...options(), size, format, fileName: map.name });
            // The picture takes the name the info file would, with its own ending.
            const { name } = await tarnwick.infoFile(map.bytes, map.name);
            download(bytes, name.replace(/\.txt$/, `.${format}`), `image/${format}`);
        } catch (e) {
            setStatus(e.message, true);
        }
    }

    async function saveInfo() {
        const map = currentMap();
        if (!map) return;
        try {
            const { name, bytes } = await tarnwick.infoFile(map.bytes, map.name);
            download(bytes, name, 'text/plain');
        } catch (e) {
            setStatus(e.message, true);
        }
    }

    async function copyReport() {
        const text = ui.report.textContent;
        try {
            await navigator.clipboard.writeText(text);
        } catch (e) {
            // Pages from disk may not reach the clipboard API: copy the selection.
            const range = document.createRange();
            range.selectNodeContents(ui.report);
            const selection = getSelection();
            selection.removeAllRanges();
            selection.addRange(range);
            document.execCommand('copy');
        }
        setStatus(t('Report copied'));
    }

    // --- Wiring ----------------------------------------------------------

    ui.open.addEventListener('change', () => {
        const started = performance.now();
        openFiles(ui.open.files, started).finally(() => { ui.open.value = ''; });
    });
    ui.markers.addEventListener('change', () => picture.refresh());
    ui.mono.addEventListener('change', () => picture.refresh());
    ui.zoomIn.addEventListener('click', () => picture.zoomIn());
    ui.zoomOut.addEventListener('click', () => picture.zoomOut());
    ui.zoomFit.addEventListener('click', () => picture.fit());
    ui.prev.addEventListener('click', () => step(-1));
    ui.next.addEventListener('click', () => step(1));
    ui.filter.addEventListener('input', applyOrder);
    ui.sort.addEventListener('change', applyOrder);
    ui.savePicture.addEventListener('click', savePicture);
    ui.saveInfo.addEventListener('click', saveInfo);
    ui.copy.addEventListener('click', copyReport);

    document.addEventListener('keydown', (event) => {
        const target = event.target;
        if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
            target instanceof HTMLTextAreaElement || event.ctrlKey || event.metaKey ||
            event.altKey) {
            return;
        }
        if (picture.handleZoomKey(event)) {
            event.preventDefault();
            return;
        }
        const actions = {
            n: () => step(1),
            PageDown: () => step(1),
            p: () => step(-1),
            PageUp: () => step(-1),
        };
        const action = actions[event.key];
        if (action) {
            event.preventDefault();
            action();
        }
    });

    let dragDepth = 0;
    document.addEventListener('dragenter', (event) => {
        event.preventDefault();
        dragDepth += 1;
        document.body.classList.add('dragging');
    });
    document.addEventListener('dragleave', () => {
        dragDepth = Math.max(0, dragDepth - 1);
        if (dragDepth === 0) document.body.classList.remove('dragging');
    });
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', async (event) => {
        event.preventDefault();
        dragDepth = 0;
        document.body.classList.remove('dragging');
        const started = performance.now();
        const files = await droppedFiles(event.dataTransfer);
        if (files.length === 0) {
            setStatus(t('No maps (*.pud, *.pud.gz) in what was dropped'), true);
            return;
        }
        await openFiles(files, started);
    });

    tarnwick.ready.then(() => {
        setStatus(t('Open a map to begin'));
        return openFromAddress();
    }, (e) => setStatus(t('Tarnwick could not start: {message}', { message: e.message }), true));
})();
