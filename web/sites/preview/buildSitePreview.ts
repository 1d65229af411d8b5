import { appendToBody, inlineSiteAssets, type PageFiles } from "@/shared/code-files";
import { escapeHtml } from "@/shared/markdown";
import { type Attachment, mediaUrl } from "@/shared/service";
import SITE_EDITOR_SCRIPT from "../visual/editor.frame.js?raw";
import SITE_PREVIEW_SCRIPT from "./runtime.frame.js?raw";

/** Never `allow-same-origin`: the site's scripts would reach this page, its token and the bridge. */
export const PREVIEW_SANDBOX = "allow-scripts allow-forms allow-modals";

function pointAtImage(html: string, { name, url }: Attachment): string {
  const literalName = name.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  const reference = new RegExp(`(["'(])(?:\\./)?${literalName}(?=["')])`, "g");
  return html.replace(reference, (_, opening) => opening + mediaUrl(url));
}

/** One self-contained document of a page, with the scripts that tie it to the editor. */
export function buildSitePreview(
  files: PageFiles,
  page: string,
  images: readonly Attachment[],
  { edit = false, scroll = 0 } = {},
): string {
  const html = images.reduce(pointAtImage, inlineSiteAssets(files, page));
  const settings = `data-page="${escapeHtml(page)}" data-scroll="${Math.round(scroll)}"`;
  const runtime = `<script ${settings}>${SITE_PREVIEW_SCRIPT}</script>`;
  return appendToBody(html, edit ? `${runtime}<script>${SITE_EDITOR_SCRIPT}</script>` : runtime);
}
