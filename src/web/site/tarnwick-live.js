// Turns a page's static map pictures into the viewer's live picture: marker
// modes, mono, sharp zoom and the read-out under the pointer. The page marks
// the place with
//
//   <div class="tarnwick-live" data-map-name="NAME.pud" data-map-url="URL"
//        data-replaces=".pictures" hidden>
//     <script type="application/x-tarnwick-map">BASE64 OF THE MAP</script>
//   </div>
//
// and loads tarnwick.js, tarnwick-api.js, tarnwick-picture.js and this file
// (and tarnwick-picture.css). The map's bytes come from the embedded element,
// which works from file://, or else from data-map-url on a web server. Until
// the live picture is drawn, and for good when it cannot be (scripts off, no
// bytes, a refused map), the static pictures stay as they are.
/* global tarnwick, TarnwickPicture */
'use strict';

(function () {
    function element(tag, attributes, children) {
        const node = document.createElement(tag);
        for (const [key, value] of Object.entries(attributes || {})) {
            if (key === 'text') node.textContent = value;
            else node.setAttribute(key, value);
        }
        for (const child of children || []) node.append(child);
        return node;
    }

    async function mapBytes(holder) {
        const embedded = holder.querySelector('script[type="application/x-tarnwick-map"]');
        if (embedded) {
            const text = atob(embedded.textContent.replace(/\s+/g, ''));
            return Uint8Array.from(text, (c) => c.charCodeAt(0));
        }
        const url = holder.dataset.mapUrl;
        if (!url || location.protocol === 'file:') return null;
        const response = await fetch(url);
        if (!response.ok) return null;
        return new Uint8Array(await response.arrayBuffer());
    }

    async function upgrade(holder) {
        let bytes;
        try {
            bytes = await mapBytes(holder);
        } catch (e) {
            return;  // the static pictures stay
        }
        if (!bytes) return;
        const name = holder.dataset.mapName || 'map.pud';

        const markers = element('select', { 'aria-label': 'Markers' }, [
            element('option', { value: 'start', text: 'Start positions' }),
            element('option', { value: 'units', text: 'All units' }),
            element('option', { value: 'none', text: 'No markers' }),
        ]);
        const mono = element('input', { type: 'checkbox' });
        const zoomOut = element('button', { type: 'button', title: 'Zoom out (-)', text: '−' });
        const fit = element('button', { type: 'button', title: 'Fit (0)', text: 'Fit' });
        const zoomIn = element('button', { type: 'button', title: 'Zoom in (+)', text: '+' });
        const canvas = element('canvas', { class: 'tw-picture', width: '0', height: '0' });
        const viewport = element('div', { class: 'tw-viewport', tabindex: '0' }, [canvas]);
        const hover = element('output', { class: 'tw-hover' });
        holder.append(
            element('div', { class: 'tw-tools' }, [markers,
                element('label', {}, [mono, ' Mono']), zoomOut, fit, zoomIn]),
            viewport, hover);

        const picture = new TarnwickPicture({ viewport, canvas, hover },
            () => ({ markers: markers.value, scheme: mono.checked ? 'mono' : 'colour' }));
        markers.addEventListener('change', () => picture.refresh());
        mono.addEventListener('change', () => picture.refresh());
        zoomIn.addEventListener('click', () => picture.zoomIn());
        zoomOut.addEventListener('click', () => picture.zoomOut());
        fit.addEventListener('click', () => picture.fit());
        viewport.addEventListener('keydown', (event) => {
            if (!event.ctrlKey && !event.metaKey && !event.altKey && picture.handleZoomKey(event)) {
                event.preventDefault();
            }
        });

        // Shown before the first picture so that it has its size to fit.
        holder.hidden = false;
        try {
            await tarnwick.ready;
            await picture.show({ bytes, name });
        } catch (e) {
            holder.hidden = true;
            holder.replaceChildren();
            return;
        }
        if (holder.dataset.replaces) {
            for (const staticPart of document.querySelectorAll(holder.dataset.replaces)) {
                staticPart.hidden = true;
            }
        }
        holder.classList.add('live');
    }

    for (const holder of document.querySelectorAll('.tarnwick-live')) upgrade(holder);
})();
