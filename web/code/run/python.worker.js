const HOME = "/home/pyodide/";

// The runtime outlives a run, and would go on with the old code of the project's modules.
const FORGET_PROJECT_MODULES = `
import importlib, sys
sys.dont_write_bytecode = True
if "" not in sys.path:
    sys.path.insert(0, "")
def is_from_project(module):
    spec = getattr(module, "__spec__", None)
    return spec and any(str(place).startswith("${HOME}") for place in [spec.origin, *(spec.submodule_search_locations or [])])
for name in [name for name, module in list(sys.modules.items()) if is_from_project(module)]:
    del sys.modules[name]
importlib.invalidate_caches()
`;

// The runtime comes from a public host, so no byte of it runs unless it is the build that we know. Its packages are
// checked by the runtime itself, against the hashes of its package list.
const networkFetch = fetch;
const checkedFiles = new Map();

function fetchChecked(name) {
  if (!checkedFiles.has(name)) {
    const checked = (async () => {
      const response = await networkFetch(PYODIDE_BASE_URL + name);
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      const bytes = await response.arrayBuffer();
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      const hex = Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
      if (hex !== PYTHON_RUNTIME_SHA256[name]) throw new Error(`${name}: не та сборка Python, запуск отменён`);
      return bytes;
    })();
    // A file that could not be had is asked for again at the next run.
    checked.catch(() => checkedFiles.delete(name));
    checkedFiles.set(name, checked);
  }
  return checkedFiles.get(name);
}

globalThis.fetch = (input, init) => {
  const url = String(input instanceof Request ? input.url : input);
  const name = url.startsWith(PYODIDE_BASE_URL) ? url.slice(PYODIDE_BASE_URL.length) : "";
  if (!Object.hasOwn(PYTHON_RUNTIME_SHA256, name)) return networkFetch(input, init);
  const type = name.endsWith(".wasm") ? "application/wasm" : "application/octet-stream";
  return fetchChecked(name).then((bytes) => new Response(bytes, { headers: { "Content-Type": type } }));
};

/** The text is strict code, whose top-level names stay its own unless they are given to the global scope. */
async function evaluateChecked(name, exported = "") {
  const text = new TextDecoder().decode(await fetchChecked(name));
  // biome-ignore lint/security/noGlobalEval: the text is the runtime's own, checked above
  globalThis.eval(exported ? `${text}\n;globalThis.${exported} = ${exported};` : text);
}

// The loader is fetched as the worker starts. When it cannot be had, the worker fails as a whole: the page hears that,
// ends the run and starts another worker next time.
const loaderReady = evaluateChecked("pyodide.js");
loaderReady.catch((error) =>
  setTimeout(() => {
    throw error;
  }),
);

let python;

async function loadPython() {
  post("sys", "Загружаем Python… около 10 МБ, только при первом запуске");
  await loaderReady.catch(() => new Promise(() => {}));
  // Loaded here, since the runtime would load it without a check.
  await evaluateChecked("pyodide.asm.js", "_createPyodideModule");
  const runtime = await loadPyodide({ indexURL: PYODIDE_BASE_URL });
  runtime.setStdout({ batched: (line) => post("out", line) });
  runtime.setStderr({ batched: (line) => post("err", line) });
  return runtime;
}

const folderOf = (path) => HOME + path.slice(0, path.lastIndexOf("/") + 1);

async function run({ files, main }) {
  python ??= await loadPython();
  for (const [path, text] of files) {
    python.FS.mkdirTree(folderOf(path));
    python.FS.writeFile(HOME + path, text);
  }
  python.FS.chdir(folderOf(main));
  python.runPython(FORGET_PROJECT_MODULES, { globals: python.toPy({}) });
  const source = new Map(files).get(main);
  await python.loadPackagesFromImports(source);
  await python.runPythonAsync(source);
}

addEventListener("message", async ({ data }) => {
  try {
    await run(data);
  } catch (error) {
    post("err", error?.message || String(error));
  }
  post("done");
});
