/** Files by their paths. */
export type PageFiles = ReadonlyMap<string, { content: string }>;

// A colon marks an address with a scheme, which is left to the network.
const STYLE_SHEET = /<link\b[^>]*?\shref=["']([^"':]+\.css)["'][^>]*>/;
const SCRIPT = /<script\b([^>]*?)\ssrc=["']([^"':]+\.m?js)["']([^>]*)><\/script>/;
const ASSET = new RegExp(`${STYLE_SHEET.source}|${SCRIPT.source}`, "gi");

const isDeferred = (attributes: string) =>
  /\sdefer(?![\w-])/i.test(attributes) && !/\stype\s*=\s*["']?module/i.test(attributes);

/** The path that a reference on a page stands for. One that begins with "/" gives no file's path. */
export function resolveReference(page: string, reference: string): string {
  const segments = page.split("/").slice(0, -1);
  for (const segment of reference.split("/")) {
    if (segment === "..") segments.pop();
    else if (segment !== ".") segments.push(segment);
  }
  return segments.join("/");
}

/** Puts markup before the last closing body tag, or at the end of a page that has none. */
export function appendToBody(html: string, markup: string): string {
  const closing = [...html.matchAll(/<\/body>/gi)].at(-1);
  if (!closing) return html + markup;
  return `${html.slice(0, closing.index)}${markup}</body>${html.slice(closing.index + closing[0].length)}`;
}

/** The text of a page with its own style sheets and scripts inside, for a frame that can load no file of the project. */
export function inlineSiteAssets(files: PageFiles, page: string): string {
  // An inline script ignores `defer`, so it has to stand where it would have run.
  let deferred = "";

  const html = (files.get(page)?.content ?? "").replace(ASSET, (tag, sheet, before, script, after) => {
    const file = files.get(resolveReference(page, sheet ?? script));
    if (!file) return tag;
    if (sheet) return `<style>\n${file.content}\n</style>`;
    const element = `<script${before}${after}>\n${file.content.replace(/<\/script>/gi, "<\\/script>")}\n</script>`;
    if (!isDeferred(before + after)) return element;
    deferred += element;
    return "";
  });

  return deferred ? appendToBody(html, deferred) : html;
}
