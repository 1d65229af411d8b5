import { expect, test } from "vitest";
import { unexpectedWarnings } from "./warnings.ts";

test.each([
  ["CONSOLE ERROR Cannot read properties of undefined", true],
  ["CONSOLE WARN Each child in a list should have a unique key", true],
  ["CONSOLE JS ERROR Unhandled Promise Rejection: Error: gone", true],
  ["about:srcdoc:2:46: CONSOLE SECURITY ERROR Refused to load the script", true],
  ["CONSOLE LOG Страница готова", false],
  ["(qorn-desktop:12): Gtk-WARNING **: 04:39:28.789: cannot open display: :0", true],
  ["(qorn-desktop:12): GLib-GObject-CRITICAL **: 04:39:28.789: g_object_unref: assertion failed", true],
  ["** (qorn-desktop:12): ERROR **: 04:39:28.799: readPIDFromPeer: Unexpected short read", true],
  ["[web] a web process ended; its page loads again", true],
  ["[ui] [crash:root] boom", true],
  ["[shortcut] quick Alt+Space: занято другой программой", true],
  ["[shortcut] quick: Alt+Space", false],
  ["[ui] update: download 1.2.4", false],
  [
    "** (WebKitWebProcess:2): WARNING **: 04:37:41.152: RemoteInspector failed to connect to inspector server at: x",
    false,
  ],
  ["[ui] update check failed: Failed to determine updater package extract path.", false],
  ["[ui] update check failed: Could not fetch a valid release JSON from the remote", true],
  [
    "user-script:1:47:33: CONSOLE JS ERROR Fetch API cannot load app://localhost/bridge due to access control checks.",
    false,
  ],
  [
    "blob:app://localhost/1:2:3: CONSOLE JS ERROR Fetch API cannot load app://localhost/bridge due to access control checks.",
    true,
  ],
  ["[running]", false],
  ["[SIGTRAP]", false],
])("%s is a warning: %s", (line, isWarning) => {
  expect(unexpectedWarnings(`[shortcut] dictate: Alt+Shift+D\n${line}\n[0]\n`, [])).toEqual(isWarning ? [line] : []);
});

test("a foreseen line passes, and only that one", () => {
  const log =
    "[bridge] refused a call in main that is not its page's own\n[web] a web process ended; its page loads again\n";
  expect(unexpectedWarnings(log, [/^\[bridge\] refused a call/])).toEqual([
    "[web] a web process ended; its page loads again",
  ]);
});
