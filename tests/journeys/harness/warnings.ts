/** Printed on runs that go well, by libraries that we cannot change, or by a development build by design. */
const HARMLESS: RegExp[] = [
  // The driver's inspector address reaches the web processes too. They try it and, sandboxed, have no network.
  /RemoteInspector failed to connect to inspector server/,
  // The engine's media player sets a property that the system's GStreamer does not have yet.
  /GLib-GObject-WARNING \*\*: .*'GstAppSrc' has no property named 'automatic-eos'/,
  // The engine's bus proxy, which runs nameless in a sandbox, now and then finds a connection closed as the engine
  // starts or ends. Nothing of ours is on it.
  /^\*\* \(process:\d+\): WARNING \*\*: [\d:.]+: Error writing credentials to socket: (Error sending message: Broken pipe|Socket is already closed)$/,
  // A call through the bridge that is under way when its page reloads or leaves is cut off with the page, which the
  // engine reports as a failed load. A call that the application refuses says so in a line of its own.
  /^user-script:[\d:]+ CONSOLE JS ERROR Fetch API cannot load app:\/\/localhost\/bridge due to access control checks\.$/,
  // A development build runs from its build folder, so the automatic update check finds no installation to replace.
  /^\[ui\] update check failed: Failed to determine updater package extract path\.$/,
];

/** Our own lines that report what happened, not what went wrong. */
const REPORTS: RegExp[] = [/^\[shortcut\] [\w-]+: \S+$/, /^\[ui\] update: /];

/**
 * A page's console error or warning (unhandled rejections and refused loads included), a warning of GLib or of a
 * library built on it, or one of our own tagged lines.
 */
const WARNING = /\bCONSOLE (\w+ )?(WARN|ERROR) |\b(WARNING|CRITICAL|ERROR) \*\*|^\[[a-z][\w-]*\] /;

/** The lines of the log that tell of a fault, other than those that `expected` foresees. */
export function unexpectedWarnings(log: string, expected: readonly RegExp[]): string[] {
  return log
    .split("\n")
    .filter((line) => WARNING.test(line))
    .filter((line) => ![...HARMLESS, ...REPORTS, ...expected].some((pattern) => pattern.test(line)));
}
