/** Runs in the page: typing a letter and laying the page out. */
export async function keystrokeMs(field: string): Promise<number> {
  const keys = 200;
  document.querySelector<HTMLElement>(field)?.focus();
  const startedAt = performance.now();
  for (let key = 0; key < keys; key++) {
    document.execCommand(key % 40 < 20 ? "insertText" : "delete", false, "я");
    await Promise.resolve();
    document.body.getBoundingClientRect();
  }
  return (performance.now() - startedAt) / keys;
}
