// window.tarnwick: Tarnwick's map reader, report, picture and JSON, compiled to
// WebAssembly (tarnwick.js), behind Promises. Every call reads the map from the
// bytes it is given; gzipped maps (.pud.gz) are read as they are.
/* global createTarnwickModule */
'use strict';

(function (global) {
    const MARKERS = { start: 0, units: 1, none: 2 };
    const FORMATS = ['gif', 'png', 'pcx', 'bmp', 'ico'];
    const MIN_SIDE = 16;
    const MAX_SIDE = 16384;

    const moduleReady = createTarnwickModule({
        // The module prints nothing in normal work; anything it does print is
        // a fault worth seeing in the console.
        print: (text) => console.log(text),
        printErr: (text) => console.error(text),
    });

    function asBytes(bytes) {
        if (bytes instanceof Uint8Array) return bytes;
        if (bytes instanceof ArrayBuffer) return new Uint8Array(bytes);
        if (ArrayBuffer.isView(bytes)) {
            return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        }
        throw new TypeError('map bytes must be a Uint8Array or an ArrayBuffer');
    }

    // Runs one exported function over the map's bytes, copied into the module's
    // memory for the call; resolves with a copy of the result buffer or rejects
    // with the module's message.
    async function call(name, bytes, fileName, argTypes, args) {
        const module = await moduleReady;
        const data = asBytes(bytes);
        const pointer = module._malloc(Math.max(data.length, 1));
        try {
            module.HEAPU8.set(data, pointer);
            const status = module.ccall(name, 'number',
                ['number', 'number', 'string'].concat(argTypes),
                [pointer, data.length, String(fileName)].concat(args));
            const at = module._tw_result();
            const result = module.HEAPU8.slice(at, at + module._tw_result_size());
            if (status !== 0) throw new Error(new TextDecoder().decode(result));
            return { module, result };
        } finally {
            module._free(pointer);
        }
    }

    function pictureArgs(options) {
        const o = options || {};
        const side = o.size === undefined ? 512 : Number(o.size);
        if (!Number.isInteger(side) || side < MIN_SIDE || side > MAX_SIDE) {
            throw new RangeError(`size needs a whole number from ${MIN_SIDE} to ${MAX_SIDE}`);
        }
        const markers = o.markers === undefined ? 'start' : o.markers;
        if (!(markers in MARKERS)) throw new RangeError('markers takes start, units or none');
        const scheme = o.scheme === undefined ? 'colour' : o.scheme;
        if (scheme !== 'colour' && scheme !== 'mono') {
            throw new RangeError('scheme takes colour or mono');
        }
        const format = o.format === undefined ? 'gif' : String(o.format).toLowerCase();
        if (!FORMATS.includes(format)) throw new RangeError('format takes gif, png, pcx, bmp or ico');
        const fileName = o.fileName === undefined ? 'map.pud' : String(o.fileName);
        return { side, markers: MARKERS[markers], mono: scheme === 'mono' ? 1 : 0, format, fileName };
    }

    const tarnwick = {
        ready: moduleReady.then(() => undefined),

        // The bytes `tarnwick-cli picture` writes for these options.
        async picture(bytes, options) {
            const a = pictureArgs(options);
            const { result } = await call('tw_picture', bytes, a.fileName,
                ['number', 'number', 'number', 'string'], [a.side, a.markers, a.mono, a.format]);
            return result;
        },

        // The text `tarnwick-cli info` prints for a file named `fileName`.
        async report(bytes, fileName) {
            const { result } = await call('tw_report', bytes, fileName || 'map.pud', [], []);
            return new TextDecoder().decode(result);
        },

        // The object one line of `tarnwick-cli info --json` holds.
        async info(bytes, fileName) {
            const { result } = await call('tw_info', bytes, fileName || 'map.pud', [], []);
            return JSON.parse(new TextDecoder().decode(result));
        },

        // What Save PUD Info saves: {name, bytes}, the proposed file name and the
        // report lines as the map holds them, each ended by CR LF.
        async infoFile(bytes, fileName) {
            const { module, result } = await call('tw_info_file', bytes, fileName || 'map.pud',
                [], []);
            return { name: module.UTF8ToString(module._tw_sites()), bytes: result };
        },

        // For the viewer: the picture as ImageData-ready RGBA pixels, the map's
        // size in tiles, and the mines and oil patches on the picture
        // ({left, top, right, bottom, text}).
        async view(bytes, fileName, options) {
            const a = pictureArgs(options);
            const { module, result } = await call('tw_view', bytes, fileName || 'map.pud',
                ['number', 'number', 'number'], [a.side, a.markers, a.mono]);
            const side = a.side & ~1;
            const layout = JSON.parse(module.UTF8ToString(module._tw_sites()));
            return {
                width: side,
                height: side,
                rgba: new Uint8ClampedArray(result.buffer),
                mapWidth: layout.mapWidth,
                mapHeight: layout.mapHeight,
                sites: layout.sites,
            };
        },
    };

    global.tarnwick = tarnwick;
})(typeof window !== 'undefined' ? window : globalThis);
