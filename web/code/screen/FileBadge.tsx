import { extensionOf } from "../files/paths";

const GREY = "#8b949e";

const BADGES: [extensions: string[], badge: string, color: string][] = [
  [["ts", "tsx"], "TS", "#3178c6"],
  [["js", "jsx", "mjs"], "JS", "#e8d44d"],
  [["py"], "PY", "#4b8bbe"],
  [["html"], "<>", "#e44d26"],
  [["htm"], "<>", GREY],
  [["css"], "#", "#42a5f5"],
  [["scss"], "#", "#c6538c"],
  [["json"], "{}", "#cbcb41"],
  [["md"], "M↓", "#9cdcfe"],
  [["go"], "GO", "#00add8"],
  [["rs"], "RS", "#dea584"],
  [["java"], "JV", GREY],
  [["sh"], "$", GREY],
  [["sql"], "DB", GREY],
  [["yml", "yaml"], "Y", GREY],
];

export function FileBadge({ path }: { path: string }) {
  const extension = extensionOf(path).toLowerCase();
  const [, badge = "·", color = GREY] = BADGES.find(([extensions]) => extensions.includes(extension)) ?? [];
  return (
    <span className="ide-badge" style={{ color }} aria-hidden>
      {badge}
    </span>
  );
}
