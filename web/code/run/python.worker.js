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

// A failure here is the worker's own error, which the page hears.
importScripts(`${PYODIDE_BASE_URL}pyodide.js`);

let python;

async function loadPython() {
  post("sys", "Загружаем Python… около 10 МБ, только при первом запуске");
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
