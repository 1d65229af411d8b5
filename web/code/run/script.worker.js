function format(value) {
  if (typeof value === "string") return value;
  try {
    return JSON.stringify(value, null, 2) ?? String(value);
  } catch {
    return String(value);
  }
}

/** WebKit's stacks do not say what went wrong. */
function describe(error) {
  const text = String(error);
  const stack = String(error?.stack ?? "");
  return stack.includes(text) ? stack : `${text}\n${stack}`.trimEnd();
}

for (const [method, kind] of Object.entries({ log: "out", info: "out", debug: "out", warn: "err", error: "err" })) {
  console[method] = (...values) => post(kind, values.map(format).join(" "));
}

addEventListener("unhandledrejection", ({ reason }) => post("err", `Необработанная ошибка: ${String(reason)}`));

addEventListener("error", (event) => {
  event.preventDefault();
  post("err", describe(event.error ?? event.message));
});

addEventListener("message", async ({ data }) => {
  try {
    // biome-ignore lint/security/noGlobalEval: running the user's script is this worker's job
    await globalThis.eval(data);
  } catch (error) {
    post("err", describe(error));
  }
  post("done");
});
