// A map's picture on a canvas inside a scrolling viewport: composed again at
// the side shown so zoom stays sharp, zoomed by wheel, pinch or calls, panned
// by dragging, with the tile and the mine or oil patch under the pointer (or a
// finger) told in an output element. Used by the viewer page and by the live
// pictures of catalogue pages.
/* global tarnwick */
'use strict';

(function (global) {
    const ZOOM_STEP = 1.25;
    const MAX_ZOOM = 16;
    // Past this side the picture is enlarged as pixels instead of composed.
    const MAX_COMPOSED_SIDE = 4096;

    class TarnwickPicture {
        // parts: {viewport, canvas, hover, hint (optional)}; options() gives
        // {markers, scheme} for the next composition.
        constructor(parts, options) {
            this.viewport = parts.viewport;
            this.canvas = parts.canvas;
            this.hover = parts.hover;
            this.hint = parts.hint || null;
            this.options = options;
            this.map = null;  // {bytes, name}
            this.zoom = 1;
            this.layout = null;  // the last view's mapWidth, mapHeight and sites
            this.serial = 0;
            this.renderTimer = 0;
            this.shown = 0;  // pictures put on the canvas, for tests
            this.wire();
        }

        // Shows `map` ({bytes, name}) fitted to the viewport; resolves when its
        // picture is on the canvas, rejects with the reader's refusal.
        async show(map) {
            this.map = map;
            this.zoom = 1;
            this.viewport.scrollLeft = 0;
            this.viewport.scrollTop = 0;
            await this.render();
        }

        // Composes the picture at the side shown and puts it on the canvas.
        async render() {
            const map = this.map;
            const serial = ++this.serial;
            if (!map) return;
            const composed = Math.max(16, Math.min(this.shownSide(), MAX_COMPOSED_SIDE));
            let view;
            try {
                view = await tarnwick.view(map.bytes, map.name, { ...this.options(), size: composed });
            } catch (e) {
                if (serial === this.serial) this.clear(e.message);
                throw e;
            }
            if (serial !== this.serial) return;  // a later render has begun
            this.canvas.width = view.width;
            this.canvas.height = view.height;
            this.canvas.getContext('2d').putImageData(
                new ImageData(view.rgba, view.width, view.height), 0, 0);
            this.sizeCanvas();
            this.layout = view;
            if (this.hint) this.hint.hidden = true;
            this.shown += 1;
        }

        // Redraws after an option changed; a refusal was told by show already.
        refresh() {
            this.render().catch(() => {});
        }

        clear(message) {
            this.canvas.width = 0;
            this.canvas.height = 0;
            this.layout = null;
            if (this.hint) {
                this.hint.hidden = false;
                this.hint.textContent = message;
            }
        }

        // The side that fills the viewport, from its outer size (less its
        // border), so that scroll bars coming and going do not change it.
        fitSide() {
            const style = getComputedStyle(this.viewport);
            const border = parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
            const width = this.viewport.offsetWidth - border;
            const height = this.viewport.offsetHeight - border;
            return Math.max(64, Math.floor(Math.min(width, height || width)) - 2);
        }

        shownSide() {
            return Math.round(this.fitSide() * this.zoom / 2) * 2;
        }

        sizeCanvas() {
            const side = this.shownSide();
            this.canvas.style.width = `${side}px`;
            this.canvas.style.height = `${side}px`;
        }

        zoomIn() { this.setZoom(this.zoom * ZOOM_STEP); }
        zoomOut() { this.setZoom(this.zoom / ZOOM_STEP); }
        fit() { this.setZoom(1); }

        // Zooms to `next`, keeping the picture point under (clientX, clientY),
        // or the viewport's centre, where it was.
        setZoom(next, clientX, clientY) {
            const z = Math.min(MAX_ZOOM, Math.max(1, next));
            if (z === this.zoom || !this.layout) return;
            const box = this.viewport.getBoundingClientRect();
            const x = clientX === undefined ? box.width / 2 : clientX - box.left;
            const y = clientY === undefined ? box.height / 2 : clientY - box.top;
            const before = this.canvas.getBoundingClientRect();
            const fx = (box.left + x - before.left) / before.width;
            const fy = (box.top + y - before.top) / before.height;
            this.zoom = z;
            this.sizeCanvas();
            const after = this.canvas.getBoundingClientRect();
            this.viewport.scrollLeft += after.left + fx * after.width - (box.left + x);
            this.viewport.scrollTop += after.top + fy * after.height - (box.top + y);
            // The enlarged pixels show at once; the sharp picture follows when
            // the zooming rests.
            clearTimeout(this.renderTimer);
            this.renderTimer = setTimeout(() => this.refresh(), 120);
        }

        // The tile under the pointer, and the mine or patch there with its amount.
        describePoint(event) {
            const layout = this.layout;
            const box = this.canvas.getBoundingClientRect();
            if (!layout || box.width === 0) return;
            const px = (event.clientX - box.left) * this.canvas.width / box.width;
            const py = (event.clientY - box.top) * this.canvas.height / box.height;
            if (px < 0 || py < 0 || px >= this.canvas.width || py >= this.canvas.height) {
                this.hover.textContent = '';
                return;
            }
            const tileX = Math.floor(px * layout.mapWidth / this.canvas.width);
            const tileY = Math.floor(py * layout.mapHeight / this.canvas.height);
            const site = layout.sites.find(
                (s) => px >= s.left && px < s.right && py >= s.top && py < s.bottom);
            const i18n = global.tarnwickI18n;
            const tile = i18n ? i18n.t('Tile {x}, {y}', { x: tileX, y: tileY }) : `Tile ${tileX}, ${tileY}`;
            this.hover.textContent = tile + (site ? ` · ${i18n ? i18n.site(site.text) : site.text}` : '');
        }

        wire() {
            const viewport = this.viewport;
            viewport.addEventListener('wheel', (event) => {
                if (!this.layout) return;
                event.preventDefault();
                this.setZoom(this.zoom * (event.deltaY < 0 ? ZOOM_STEP : 1 / ZOOM_STEP),
                    event.clientX, event.clientY);
            }, { passive: false });

            // One pointer pans; two pinch.
            const pointers = new Map();
            let pinch = null;
            viewport.addEventListener('pointerdown', (event) => {
                pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
                try {
                    viewport.setPointerCapture(event.pointerId);
                } catch (e) {
                    // A pointer the browser no longer tracks: panning without capture.
                }
                viewport.classList.add('panning');
                if (pointers.size === 2) {
                    const [a, b] = [...pointers.values()];
                    pinch = { distance: Math.hypot(a.x - b.x, a.y - b.y), zoom: this.zoom };
                }
                if (event.pointerType !== 'mouse') this.describePoint(event);
            });
            viewport.addEventListener('pointermove', (event) => {
                const last = pointers.get(event.pointerId);
                if (!last) {
                    this.describePoint(event);
                    return;
                }
                const now = { x: event.clientX, y: event.clientY };
                pointers.set(event.pointerId, now);
                if (pinch && pointers.size === 2) {
                    const [a, b] = [...pointers.values()];
                    const distance = Math.hypot(a.x - b.x, a.y - b.y);
                    if (pinch.distance > 0) {
                        this.setZoom(pinch.zoom * distance / pinch.distance,
                            (a.x + b.x) / 2, (a.y + b.y) / 2);
                    }
                } else {
                    viewport.scrollLeft -= now.x - last.x;
                    viewport.scrollTop -= now.y - last.y;
                    this.describePoint(event);
                }
            });
            const release = (event) => {
                pointers.delete(event.pointerId);
                if (pointers.size < 2) pinch = null;
                if (pointers.size === 0) viewport.classList.remove('panning');
            };
            viewport.addEventListener('pointerup', release);
            viewport.addEventListener('pointercancel', release);
            viewport.addEventListener('pointerleave', () => {
                if (pointers.size === 0) this.hover.textContent = '';
            });

            // The viewport's size follows the window and the page's scroll bar.
            let lastFit = 0;
            new ResizeObserver(() => {
                if (!this.layout || this.fitSide() === lastFit) return;
                lastFit = this.fitSide();
                this.sizeCanvas();
                clearTimeout(this.renderTimer);
                this.renderTimer = setTimeout(() => this.refresh(), 150);
            }).observe(viewport);
        }

        // The keys + - 0 (and =) on `target`, outside text fields.
        handleZoomKey(event) {
            const actions = { '+': 'zoomIn', '=': 'zoomIn', '-': 'zoomOut', '0': 'fit' };
            const action = actions[event.key];
            if (!action) return false;
            this[action]();
            return true;
        }
    }

    global.TarnwickPicture = TarnwickPicture;
})(typeof window !== 'undefined' ? window : globalThis);
