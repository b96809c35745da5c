// The catalogue's index: a list of any length that holds only the rows in view,
// sorted by any column, filtered, as a table or a grid of pictures. The view
// (sort, filters, mode, position) lives in the address after "#", so Back,
// reload and bookmarks bring it back.
"use strict";
(function () {
    const data = window.tarnwickCatalog;
    const table = document.getElementById("maps");
    if (!data || !table) return;
    const body = table.tBodies[0];
    const grid = document.getElementById("grid");
    const shown = document.getElementById("shown");
    const text = document.getElementById("text");
    const viewButton = document.getElementById("view");
    const selects = Array.from(document.querySelectorAll("#filters select"));
    const headers = Array.from(table.tHead.rows[0].cells).filter((th) => th.dataset.name);

    // One map: [path, key, description, width, height, terrain, players, gold,
    // oil, lumber, startMineMin, startMineMax, duplicateOf].
    const rows = data.rows;
    const total = rows.length;
    const sizeText = (r) => r[3] + "\u00d7" + r[4];
    const values = {
        path: (r) => r[0],
        description: (r) => r[2],
        size: (r) => r[3] * r[4],
        terrain: (r) => r[5],
        players: (r) => r[6],
        gold: (r) => r[7],
        oil: (r) => r[8],
        lumber: (r) => r[9],
        startMines: (r) => r[11],
    };
    const choiceOf = { size: sizeText, players: (r) => String(r[6]), terrain: (r) => r[5] };

    // Names compare as the program's file lists compare them: code points
    // (the order of UTF-8 bytes) with only A-Z folded to lower case.
    function fold(s) {
        return s.replace(/[A-Z]/g, (c) => c.toLowerCase());
    }
    const surrogate = /[\ud800-\udfff]/;
    function compareNames(a, b) {
        if (!surrogate.test(a) && !surrogate.test(b)) return a < b ? -1 : a > b ? 1 : 0;
        const x = Array.from(a, (c) => c.codePointAt(0));
        const y = Array.from(b, (c) => c.codePointAt(0));
        const n = Math.min(x.length, y.length);
        for (let i = 0; i < n; i++) if (x[i] !== y[i]) return x[i] - y[i];
        return x.length - y.length;
    }
    const folded = rows.map((r) => fold(r[0] + " " + r[2]));

    // The view as the address holds it.
    const state = { sort: "path", dir: "asc", q: "", view: "list", at: 0 };
    for (const select of selects) state[select.id] = "";
    function readAddress() {
        const params = new URLSearchParams(location.hash.slice(1));
        for (const key of Object.keys(state)) {
            if (!params.has(key)) continue;
            state[key] = key === "at" ? Math.max(0, parseInt(params.get(key), 10) || 0) : params.get(key);
        }
        if (!values[state.sort]) state.sort = "path";
        if (state.dir !== "desc") state.dir = "asc";
        if (state.view !== "grid") state.view = "list";
    }
    function writeAddress() {
        const params = new URLSearchParams();
        for (const [key, value] of Object.entries(state)) if (value !== "" && value !== 0) params.set(key, value);
        history.replaceState(null, "", "#" + params.toString());
    }

    let order = [];  // indices of the rows shown, in the order shown
    function refilter() {
        const words = fold(state.q.trim()).split(/\s+/).filter((w) => w.length > 0);
        const wanted = selects.filter((s) => state[s.id] !== "");
        const kept = [];
        for (let i = 0; i < total; i++) {
            if (!words.every((w) => folded[i].includes(w))) continue;
            if (!wanted.every((s) => choiceOf[s.id](rows[i]) === state[s.id])) continue;
            kept.push(i);
        }
        const key = values[state.sort];
        const numeric = typeof key(rows[0] || []) === "number";
        const keys = new Map(kept.map((i) => [i, numeric ? key(rows[i]) : fold(key(rows[i]))]));
        const sign = state.dir === "desc" ? -1 : 1;
        kept.sort((a, b) => {
            const x = keys.get(a);
            const y = keys.get(b);
            const c = numeric ? x - y : compareNames(x, y);
            return c !== 0 ? sign * c : a - b;
        });
        order = kept;
        shown.textContent = "Showing " + order.length + " of " + total + " maps";
        for (const th of headers)
            th.setAttribute("aria-sort", th.dataset.name === state.sort ? (state.dir === "asc" ? "ascending" : "descending") : "none");
    }

    const thousands = (n) => n.toLocaleString("en-US");
    function startMines(r) {
        if (r[11] === 0) return "None";
        if (r[10] === r[11]) return thousands(r[11]);
        return thousands(r[10]) + " \u2013 " + thousands(r[11]);
    }
    const labels = Object.fromEntries(headers.map((th) => [th.dataset.name, th.textContent.trim()]));
    function cell(tr, name, value, className, sortValue) {
        const td = tr.insertCell();
        td.textContent = value;
        td.dataset.label = labels[name];
        if (className) td.className = className;
        if (sortValue !== undefined) td.dataset.value = sortValue;
        return td;
    }
    function pageLink(r, content) {
        const a = document.createElement("a");
        a.href = "maps/" + r[1] + "/index.html";
        a.append(content);
        return a;
    }
    function thumbnail(r) {
        const img = document.createElement("img");
        img.src = "maps/" + r[1] + "/thumb.png";
        img.alt = "";
        img.width = img.height = 96;
        return img;
    }
    function tableRow(i) {
        const r = rows[i];
        const tr = document.createElement("tr");
        tr.dataset.path = r[0];
        tr.dataset.size = sizeText(r);
        const picture = tr.insertCell();
        const link = pageLink(r, thumbnail(r));
        link.tabIndex = -1;
        picture.append(link);
        const path = tr.insertCell();
        path.className = "path";
        path.append(pageLink(r, r[0]));
        if (r[12]) {
            const duplicate = document.createElement("span");
            duplicate.className = "duplicate";
            duplicate.textContent = "duplicate of " + r[12];
            path.append(duplicate);
        }
        cell(tr, "description", r[2], "description");
        cell(tr, "size", sizeText(r), "num", r[3] * r[4]);
        cell(tr, "terrain", r[5], "terrain");
        cell(tr, "players", String(r[6]), "num", r[6]);
        cell(tr, "gold", thousands(r[7]), "num", r[7]);
        cell(tr, "oil", thousands(r[8]), "num", r[8]);
        cell(tr, "lumber", thousands(r[9]), "num", r[9]);
        cell(tr, "startMines", startMines(r), "num", r[11]);
        return tr;
    }
    function gridCell(i) {
        const r = rows[i];
        const figure = document.createElement("figure");
        figure.dataset.path = r[0];
        const caption = document.createElement("figcaption");
        caption.textContent = r[0];
        figure.append(pageLink(r, thumbnail(r)), caption);
        return figure;
    }

    // The rows in view, with spacers above and below that stand for the rest.
    // As drawn, once a row is: borders and rounding make it differ a little
    // from the style's height, which adds up over thousands of rows.
    function rowHeight() {
        const drawnRow = state.view === "grid" ? null : body.querySelector("tr[data-path]");
        if (drawnRow) return drawnRow.getBoundingClientRect().height;
        return parseFloat(getComputedStyle(state.view === "grid" ? grid : table).getPropertyValue("--row-height")) || 104;
    }
    function perLine() {
        if (state.view !== "grid") return 1;
        const width = parseFloat(getComputedStyle(grid).getPropertyValue("--cell-width")) || 140;
        return Math.max(1, Math.floor(grid.clientWidth / width));
    }
    function spacer(height, columns) {
        const tr = document.createElement("tr");
        tr.className = "spacer";
        tr.setAttribute("aria-hidden", "true");
        const td = tr.insertCell();
        td.colSpan = columns;
        td.style.height = height + "px";
        return tr;
    }
    let drawn = "";
    function draw() {
        const list = state.view === "grid" ? grid : body;
        const height = rowHeight();
        const across = perLine();
        const lines = Math.ceil(order.length / across);
        const top = list.getBoundingClientRect().top + window.scrollY;
        const first = Math.max(0, Math.floor((window.scrollY - top) / height) - 5);
        const last = Math.min(lines, Math.ceil((window.scrollY + window.innerHeight - top) / height) + 5);
        const key = [state.view, first, last, across, order.length, order[first * across]].join();
        if (key === drawn) return;
        drawn = key;
        const parts = [];
        if (state.view === "grid") {
            grid.style.paddingTop = first * height + "px";
            grid.style.paddingBottom = (lines - last) * height + "px";
            for (let n = first * across; n < Math.min(order.length, last * across); n++) parts.push(gridCell(order[n]));
            grid.replaceChildren(...parts);
        } else {
            const columns = headers.length + 1;
            parts.push(spacer(first * height, columns));
            for (let n = first; n < last; n++) parts.push(tableRow(order[n]));
            parts.push(spacer((lines - last) * height, columns));
            body.replaceChildren(...parts);
        }
    }
    function firstInView() {
        const list = state.view === "grid" ? grid : body;
        const top = list.getBoundingClientRect().top + window.scrollY;
        return Math.max(0, Math.floor((window.scrollY - top) / rowHeight())) * perLine();
    }
    function scrollToRow(n) {
        const list = state.view === "grid" ? grid : body;
        const top = list.getBoundingClientRect().top + window.scrollY;
        window.scrollTo(0, n > 0 ? top + Math.floor(n / perLine()) * rowHeight() : 0);
    }

    function showView() {
        const isGrid = state.view === "grid";
        table.hidden = isGrid;
        grid.hidden = !isGrid;
        viewButton.setAttribute("aria-pressed", String(isGrid));
        viewButton.textContent = isGrid ? "List" : "Grid";
        drawn = "";
    }
    function showControls() {
        text.value = state.q;
        for (const select of selects) select.value = state[select.id];
    }
    // A change of sort or filters starts at the top of the list.
    function changed() {
        state.at = 0;
        refilter();
        drawn = "";
        scrollToRow(0);
        draw();
        writeAddress();
    }

    for (const th of headers) {
        th.querySelector("button").addEventListener("click", () => {
            state.dir = th.dataset.name === state.sort && state.dir === "asc" ? "desc" : "asc";
            state.sort = th.dataset.name;
            changed();
        });
    }
    text.addEventListener("input", () => {
        state.q = text.value;
        changed();
    });
    for (const select of selects) {
        select.addEventListener("change", () => {
            state[select.id] = select.value;
            changed();
        });
    }
    viewButton.addEventListener("click", () => {
        const at = firstInView();
        state.view = state.view === "grid" ? "list" : "grid";
        showView();
        scrollToRow(at);
        draw();
        writeAddress();
    });
    let pending = 0;
    window.addEventListener("scroll", () => {
        draw();
        // The position goes into the address once scrolling rests.
        clearTimeout(pending);
        pending = setTimeout(() => {
            state.at = firstInView();
            writeAddress();
        }, 150);
    }, { passive: true });
    window.addEventListener("resize", () => {
        drawn = "";
        draw();
    });
    function restore() {
        readAddress();
        showControls();
        showView();
        refilter();
        drawn = "";
        draw();
        scrollToRow(state.at);
        draw();
    }
    window.addEventListener("hashchange", restore);
    // Back to a page the browser kept whole: the address may say otherwise.
    window.addEventListener("pageshow", (event) => {
        if (event.persisted) restore();
    });
    restore();
    document.body.dataset.ready = "true";
})();
