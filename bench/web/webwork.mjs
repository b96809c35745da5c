// The work the web viewer does when a map is chosen, in the WebAssembly build
// under node: the same calls bench/web/webwork_bench.cpp times natively (a
// 128 x 128 map's GIF at 768 and its report), through window.tarnwick.
// Usage: node bench/web/webwork.mjs [SITE_DIR] [MAP] [RUNS]
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { resolve, basename } from 'node:path';

const require = createRequire(import.meta.url);
const site = resolve(process.argv[2] || 'build-web/site');
const mapPath = process.argv[3] || 'samples/forest-128.pud';
const runs = Number(process.argv[4] || 50);

globalThis.createTarnwickModule = require(`${site}/tarnwick.js`);
require(`${site}/tarnwick-api.js`);
const { tarnwick } = globalThis;
await tarnwick.ready;

const bytes = readFileSync(mapPath);
const name = basename(mapPath);
const once = async () => {
    await tarnwick.picture(bytes, { size: 768, format: 'gif' });
    await tarnwick.report(bytes, name);
};
for (let i = 0; i < 5; ++i) await once();  // compiled and warm, as in a page that has run once

const cpuBefore = process.cpuUsage();
const wallBefore = performance.now();
for (let i = 0; i < runs; ++i) await once();
const cpu = process.cpuUsage(cpuBefore);
const cpuMs = (cpu.user + cpu.system) / 1000 / runs;
const wallMs = (performance.now() - wallBefore) / runs;
console.log(`${name}: GIF at 768 + report, WebAssembly under node ${process.version}: ` +
            `${cpuMs.toFixed(2)} ms CPU, ${wallMs.toFixed(2)} ms wall per run (${runs} runs)`);
