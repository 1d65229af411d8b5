function format(value) {
  if (typeof value === "string") return value;
  try {
    return JSON.stringify(value, null, 2) ?? String(value);
  } catch {
    return String(value);
  }
}

// What the user's file is called in the stacks of engines other than WebKit.
const SCRIPT_URL = "qorn-script.js";
const SCRIPT_LINE = /qorn-script\.js:(\d+)/;

function textOf(value) {
  try {
    return String(value);
  } catch {
    return Object.prototype.toString.call(value);
  }
}

/** The line of the user's file that threw, when the engine tells. */
function lineOf(error) {
  // WebKit names no evaluated code in a stack, but gives the line of the frame on top: without an address, it is ours.
  if (typeof error?.line === "number" && error.sourceURL === undefined) return error.line;
  return Number(SCRIPT_LINE.exec(String(error?.stack ?? ""))?.[1]) || null;
}

/** The message and its line: the stack below the user's code is this worker's own, and tells the user nothing. */
function describe(error) {
  const line = lineOf(error);
  return line ? `${textOf(error)} (строка ${line})` : textOf(error);
}

for (const [method, kind] of Object.entries({ log: "out", info: "out", debug: "out", warn: "err", error: "err" })) {
  console[method] = (...values) => post(kind, values.map(format).join(" "));
}

addEventListener("unhandledrejection", ({ reason }) => post("err", `Необработанная ошибка: ${textOf(reason)}`));

addEventListener("error", (event) => {
  event.preventDefault();
  post("err", describe(event.error ?? event.message));
});

addEventListener("message", async ({ data }) => {
  try {
    // biome-ignore lint/security/noGlobalEval: running the user's script is this worker's job
    await globalThis.eval(`${data}\n//# sourceURL=${SCRIPT_URL}`);
  } catch (error) {
    post("err", describe(error));
  }
  post("done");
});
