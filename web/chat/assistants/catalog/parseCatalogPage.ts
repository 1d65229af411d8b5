import type { AssistantAvatar } from "@/shared/navigation";
import { AVATAR_COLORS } from "../options";
import type { CatalogEntry } from "../types";

const textOf = (element: Element | null) => element?.textContent?.trim() ?? "";

function avatarOf(element: Element | null): AssistantAvatar {
  const color = element?.getAttribute("style")?.match(/background:\s*(#[0-9a-f]{6})/i)?.[1] ?? AVATAR_COLORS[0];
  const image = element?.matches("img") ? element : element?.querySelector("img");
  if (image) return { kind: "image", v: image.getAttribute("src") ?? "", color };
  const v = textOf(element);
  return { kind: /^\p{L}$/u.test(v) ? "letter" : "emoji", v, color };
}

function entryOf(row: Element): CatalogEntry | undefined {
  const id = row.getAttribute("href")?.match(/\/assistants\/(as_[a-z0-9]+)/)?.[1];
  if (!id) return undefined;
  return {
    id,
    avatar: avatarOf(row.querySelector(".asst-av")),
    name: textOf(row.querySelector(".ac-txt b")) || "Ассистент",
    description: textOf(row.querySelector(".ac-txt small")),
    meta: [...row.querySelectorAll(".ac-meta > span")].map(textOf).filter(Boolean),
  };
}

/** The document that `DOMParser` makes is inert: it runs no script and loads no picture. */
export function parseCatalogPage(html: string): CatalogEntry[] {
  const page = new DOMParser().parseFromString(html, "text/html");
  return [...page.querySelectorAll("a.ac-row")].flatMap((row) => entryOf(row) ?? []);
}
