// Rewrites the places in a site's files that its settings fill. It knows plain markup, such as that of the canned pages.
import type { SiteFiles } from "./files.ts";
import { asText } from "./pages.ts";

export interface Business {
  biz: Record<string, unknown>;
  services: { name: string; price: string; note: string }[];
}

const FIELD = /(<(\w+)[^>]* data-biz="(\w+)"[^>]*>)[\s\S]*?(<\/\2>)/g;
const PHONE_LINK = /(data-biz-href="phone" href=")[^"]*/g;
const SERVICE_LIST = /(<(\w+)[^>]* data-biz-list="services"[^>]*>)[\s\S]*?(<\/\2>)/g;
const PRICES = '<section><h2>Услуги и цены</h2><div class="cards" data-biz-list="services"></div></section>';

/** The look's key, its variable, and what the canned style sheet has in its place. */
const VARIABLES = [
  ["bg", "--c-bg", "#fbf8f3"],
  ["surface", "--c-surface", "#efe7db"],
  ["text", "--c-text", "#26201a"],
  ["muted", "--c-muted", "#75695c"],
  ["accent", "--c-accent", "#9a5b2e"],
  ["accentText", "--c-accent-text", "#ffffff"],
  ["fontHead", "--font-head", "Georgia, serif"],
  ["fontBody", "--font-body", "system-ui, sans-serif"],
] as const;

export function slotsOf(files: SiteFiles) {
  const has = (mark: string) => [...files.values()].some((text) => text.includes(mark));
  return { biz: has("data-biz"), theme: has("--c-bg"), leads: has("data-qorn-lead") };
}

/** The files whose names end so and that the rewriting changes. */
export function rewritten(
  files: SiteFiles,
  ending: string,
  rewrite: (text: string, path: string) => string,
): SiteFiles {
  const candidates = [...files].filter(([path]) => path.endsWith(ending));
  const results = candidates.map(([path, text]) => [path, rewrite(text, path)] as const);
  return new Map(results.filter(([path, text]) => text !== files.get(path)));
}

export function withPlaces(page: string, listsServices: boolean): string {
  const marked = page
    .replace(/class="(name|address|hours)">/g, 'class="$1" data-biz="$1">')
    .replace('class="phone" href', 'class="phone" data-biz="phone" data-biz-href="phone" href');
  return listsServices && !page.includes("data-biz-list") ? marked.replace("</main>", `${PRICES}</main>`) : marked;
}

export function withBusiness(page: string, { biz, services }: Business): string {
  const cards = services.map(
    ({ name, price, note }) =>
      `<article class="card" data-biz-item><h3 data-biz-f="name">${asText(name)}</h3><p data-biz-f="price">${asText(price)}</p><small data-biz-f="note">${asText(note)}</small></article>`,
  );
  return page
    .replace(FIELD, (whole, open, _tag, key, close) => (key in biz ? open + asText(String(biz[key])) + close : whole))
    .replace(PHONE_LINK, (whole, start) =>
      "phone" in biz ? `${start}tel:${String(biz.phone).replace(/[^\d+]/g, "")}` : whole,
    )
    .replace(SERVICE_LIST, (_whole, open, _tag, close) => open + cards.join("") + close);
}

export function withVariables(sheet: string): string {
  const rules = VARIABLES.reduce((text, [, name, value]) => text.replaceAll(value, `var(${name})`), sheet);
  return `:root { ${VARIABLES.map(([, name, value]) => `${name}: ${value};`).join(" ")} }\n${rules}`;
}

export function withLook(sheet: string, look: Record<string, unknown>): string {
  return VARIABLES.reduce((text, [key, name]) => {
    if (!look[key]) return text;
    const value = key.startsWith("font") ? `"${look[key]}", system-ui, sans-serif` : look[key];
    return text.replace(new RegExp(`${name}:[^;}]*`), () => `${name}: ${value}`);
  }, sheet);
}
