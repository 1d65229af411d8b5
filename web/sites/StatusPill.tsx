import { siteStatus } from "./status";
import type { Site } from "./types";
import "./sites.css";

export function StatusPill({ site }: { site: Site | null | undefined }) {
  const { kind, text } = siteStatus(site);
  return <span className={`sb-pill ${kind}`}>{text}</span>;
}
