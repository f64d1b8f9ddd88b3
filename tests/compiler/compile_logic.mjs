// Compiles one AGI logic source text with the public compiler @agikit/core, the way an author's
// own tool chain would, and reports every error it finds.
//
//   node compile_logic.mjs <logic source> <defines file>
//
// The source may say #include "defines.txt"; that name stands for the defines file given here.
// Exit codes: 0 the source compiled; 1 the compiler rejected it (its diagnostics are printed as
// file:line:column: message); 2 this script could not run the compiler at all.

import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);

const kCompilerPackage = '@agikit/core';
// The generated source tests its "look" with said("look"); the compiler looks the word up in the
// game's vocabulary, so a one-word vocabulary stands in for WORDS.TOK (in group 20, the default
// look word group).
const kWordList = new Map([[20, new Set(['look'])]]);
// Ego is written as an animated object (o0), never as an inventory item, so no items are needed.
const kObjectList = { objects: [], maxAnimatedObjects: 16 };

function quit(code, text) {
  process.stderr.write(`${text}\n`);
  process.exit(code);
}

function loadCompiler() {
  const pinned = JSON.parse(readFileSync(join(here, 'package.json'), 'utf-8')).dependencies[
    kCompilerPackage
  ];
  let installed;
  try {
    installed = require(`${kCompilerPackage}/package.json`).version;
  } catch {
    quit(
      2,
      `compile_logic: the AGI logic compiler ${kCompilerPackage} ${pinned} is not installed in ` +
        `tests/compiler/node_modules; scripts/install-deps installs it`,
    );
  }
  if (installed !== pinned) {
    quit(
      2,
      `compile_logic: ${kCompilerPackage} ${installed} is installed, but the test is pinned to ` +
        `${pinned}; scripts/install-deps installs the pinned version`,
    );
  }
  return require(kCompilerPackage);
}

// The compiler opens an #include relative to the folder of the script path it is given, so the
// source is compiled as if it stood beside a copy of the defines file named defines.txt in a
// private folder. Diagnostics name the caller's files, not those copies.
function compile(compiler, sourcePath, definesPath) {
  const sourceText = readFileSync(sourcePath, 'latin1'); // 8-bit text, byte for byte
  const definesBytes = readFileSync(definesPath);
  const folder = mkdtempSync(join(tmpdir(), 'quillet-agikit-'));
  const stagedSource = join(folder, basename(sourcePath));
  const stagedDefines = join(folder, 'defines.txt');
  const callerName = (path) =>
    path === stagedDefines ? definesPath : path === stagedSource ? sourcePath : path;
  try {
    writeFileSync(stagedDefines, definesBytes);
    const [logic, diagnostics] = compiler.compileLogicScript(
      sourceText,
      stagedSource,
      kWordList,
      kObjectList,
      true,
    );
    return { logic, problems: diagnostics.map((d) => describe(compiler, sourcePath, d)) };
  } catch (error) {
    if (Array.isArray(error.diagnostics)) {
      // The compiler's own checks (unknown command, wrong number of arguments).
      return { problems: error.diagnostics.map((d) => describe(compiler, sourcePath, d)) };
    }
    if (error.location?.start) {
      // A syntax error, in the source or in the included defines file.
      const { line, column } = error.location.start;
      return { problems: [`${callerName(error.filePath)}:${line}:${column}: ${error.message}`] };
    }
    // Everything else it throws: an unknown name, a name defined twice, a missing include.
    return { problems: [`${sourcePath}: ${error.message.replaceAll(folder, dirname(definesPath))}`] };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function describe(compiler, sourcePath, diagnostic) {
  const text = compiler.LogicCompilerError.describeDiagnostic(sourcePath, diagnostic);
  return diagnostic.severity === 'error' ? text : `${text} (${diagnostic.severity})`;
}

const args = process.argv.slice(2);
if (args.length !== 2) {
  quit(2, 'usage: node compile_logic.mjs <logic source> <defines file>');
}
const [sourcePath, definesPath] = args.map((path) => resolve(path));
const compiler = loadCompiler();
let result;
try {
  result = compile(compiler, sourcePath, definesPath);
} catch (error) {
  quit(2, `compile_logic: ${error.message}`); // unreadable source or defines file
}
for (const problem of result.problems) {
  process.stderr.write(`${problem}\n`);
}
if (!result.logic) {
  quit(1, `compile_logic: ${sourcePath} does not compile`);
}
process.stdout.write(`${sourcePath}: compiled, ${result.logic.length} bytes\n`);
