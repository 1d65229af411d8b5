(() => {
  function format(value) {
    try {
      return typeof value === "string" ? value : (JSON.stringify(value) ?? String(value));
    } catch {
      return String(value);
    }
  }

  function post(k, values) {
    try {
      parent.postMessage({ __qorn: 1, k, s: values.map(format).join(" ") }, "*");
    } catch {
      // The page goes on without its output.
    }
  }

  for (const method of ["log", "info", "debug", "warn", "error"]) {
    const original = console[method];
    console[method] = (...values) => {
      post(method === "warn" || method === "error" ? "err" : "out", values);
      original.apply(console, values);
    };
  }

  addEventListener("error", ({ message, lineno }) => post("err", [`${message} (${lineno || "?"})`]));
})();
