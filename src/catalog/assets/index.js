// The catalogue's index: sorting by any column and filtering, all in the page.
"use strict";
(function () {
    const table = document.getElementById("maps");
    if (!table) return;
    const body = table.tBodies[0];
    const rows = Array.from(body.rows);
    const total = rows.length;
    const shown = document.getElementById("shown");
    const text = document.getElementById("text");
    const filters = ["size", "players", "terrain"].map((id) => document.getElementById(id));

    // Names compare as the program's file lists compare them: code points
    // (the order of UTF-8 bytes) with only A-Z folded to lower case.
    function fold(s) {
        return s.replace(/[A-Z]/g, (c) => c.toLowerCase());
    }
    function compareNames(a, b) {
        const x = Array.from(fold(a), (c) => c.codePointAt(0));
        const y = Array.from(fold(b), (c) => c.codePointAt(0));
        const n = Math.min(x.length, y.length);
        for (let i = 0; i < n; i++) if (x[i] !== y[i]) return x[i] - y[i];
        return x.length - y.length;
    }
    function cellValue(row, column, type) {
        const cell = row.cells[column];
        if (type === "number") return Number(cell.dataset.value);
        return column === 1 ? row.dataset.path : cell.textContent;
    }

    let sortColumn = 1;
    let ascending = true;
    function sortBy(column, type) {
        const keyed = rows.map((row, index) => ({ row, index, key: cellValue(row, column, type) }));
        keyed.sort((a, b) => {
            let c = type === "number" ? a.key - b.key : compareNames(a.key, b.key);
            if (!ascending) c = -c;
            return c !== 0 ? c : a.index - b.index;
        });
        for (const item of keyed) body.appendChild(item.row);
        for (const header of table.tHead.rows[0].cells) header.setAttribute("aria-sort", "none");
        table.tHead.rows[0].cells[column].setAttribute("aria-sort", ascending ? "ascending" : "descending");
    }
    for (const button of table.tHead.querySelectorAll("button[data-column]")) {
        button.addEventListener("click", () => {
            const column = Number(button.dataset.column);
            ascending = column === sortColumn ? !ascending : true;
            sortColumn = column;
            sortBy(column, button.dataset.type);
        });
    }

    function applyFilters() {
        const words = fold(text.value.trim()).split(/\s+/).filter((w) => w.length > 0);
        let count = 0;
        for (const row of rows) {
            const haystack = fold(row.dataset.path + " " + row.dataset.description);
            let visible = words.every((w) => haystack.includes(w));
            for (const select of filters) {
                if (visible && select.value !== "" && row.dataset[select.id] !== select.value) visible = false;
            }
            row.hidden = !visible;
            if (visible) count++;
        }
        shown.textContent = "Showing " + count + " of " + total + " maps";
    }
    text.addEventListener("input", applyFilters);
    for (const select of filters) select.addEventListener("change", applyFilters);
    applyFilters();
})();
