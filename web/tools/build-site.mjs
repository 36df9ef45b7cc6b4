// Builds the site: static files that any static web host serves as they are. The page's
// sources, the game's icon, a catalogue of words for each language made from the window's
// translations, the game's module in both builds (one thread, threads), and the service
// worker with the list of every file and a version made from their contents.
//
//   node web/tools/build-site.mjs --out build-web/site --module DIR [--module-threads DIR]
//        [--qt-translations DIR]

import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Languages, MakeCatalogue } from './catalogue.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');

function Arguments(argv) {
  const given = { out: join(root, 'build-web/site'), module: [], qt: '/usr/share/qt6/translations' };
  for (let i = 0; i < argv.length; ++i) {
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${argv[i]} needs a value`);
      return argv[++i];
    };
    if (argv[i] === '--out') given.out = resolve(value());
    else if (argv[i] === '--module') given.module.push(resolve(value()));
    else if (argv[i] === '--qt-translations') given.qt = resolve(value());
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  return given;
}

// The module's files in a build folder: the loader, the WebAssembly and, where emscripten
// makes one, the threads' own worker script.
const ModuleFiles = /^morvanel-web(-threads)?(\.js|\.wasm|\.worker\.js|\.worker\.mjs)$/;

// The module is built for node too, where its tests run it. Newer emscripten begins such a
// module with node's require as a static import, which a browser cannot resolve and which only
// node's branches use: the site's copy goes without it.
const NodeRequire = "import { createRequire } from 'module';\nconst require = createRequire(import.meta.url);\n";

export function ForTheBrowser(loader) {
  return loader.startsWith(`\n${NodeRequire}`) || loader.startsWith(NodeRequire)
    ? loader.replace(NodeRequire, '')
    : loader;
}

export function BuildSite(argv) {
  const given = Arguments(argv);
  rmSync(given.out, { recursive: true, force: true });
  mkdirSync(join(given.out, 'lang'), { recursive: true });

  const sources = join(root, 'web/site');
  for (const file of readdirSync(sources)) copyFileSync(join(sources, file), join(given.out, file));
  copyFileSync(join(root, 'packaging/org.morvanel.Morvanel.svg'), join(given.out, 'icon.svg'));
  for (const language of Object.keys(Languages)) {
    const catalogue = MakeCatalogue(language, join(root, 'translations'), given.qt);
    writeFileSync(join(given.out, 'lang', `${language}.json`), JSON.stringify(catalogue));
  }
  const found = new Set();
  for (const folder of given.module) {
    for (const file of readdirSync(folder)) {
      if (!ModuleFiles.test(file)) continue;
      if (file.endsWith('.js')) writeFileSync(join(given.out, file), ForTheBrowser(readFileSync(join(folder, file), 'utf8')));
      else copyFileSync(join(folder, file), join(given.out, file));
      found.add(file);
    }
  }
  for (const needed of ['morvanel-web.js', 'morvanel-web.wasm'])
    if (!found.has(needed)) throw new Error(`the module's ${needed} is in none of ${given.module.join(', ') || 'no folder'}`);

  // The service worker keeps every file, the site's address itself too.
  const files = [];
  const walk = (folder, prefix) => {
    for (const entry of readdirSync(folder, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
      if (entry.isDirectory()) walk(join(folder, entry.name), `${prefix}${entry.name}/`);
      else if (entry.name !== 'sw.js') files.push(`${prefix}${entry.name}`);
    }
  };
  walk(given.out, '');
  const hash = createHash('sha256');
  for (const file of files) hash.update(file).update(readFileSync(join(given.out, file)));
  const worker = readFileSync(join(given.out, 'sw.js'), 'utf8')
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@FILES@', ['./', ...files].join(' '))
    .replace('@SHELL@', ['./', ...files.filter((file) => !ModuleFiles.test(file) && !file.startsWith('lang/'))].join(' '));
  writeFileSync(join(given.out, 'sw.js'), worker);
  return { out: given.out, files: [...files, 'sw.js'] };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    const { out, files } = BuildSite(process.argv.slice(2));
    console.log(`build-site: ${files.length} files in ${out}`);
  } catch (error) {
    console.error(`build-site: ${error.message}`);
    process.exit(1);
  }
}
