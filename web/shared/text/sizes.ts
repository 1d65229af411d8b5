import { formatDecimal } from "./numbers";

const KIB = 1024;
const MIB = KIB * KIB;
const GIB = KIB * MIB;

const atLeastOne = (n: number) => Math.max(1, Math.round(n));

/** For everyday files: "12 КБ", "3,4 МБ"; an unknown size gives "". */
export function formatFileSize(bytes: number | null | undefined): string {
  if (!bytes) return "";
  return bytes < MIB ? `${atLeastOne(bytes / KIB)} КБ` : `${formatDecimal(bytes / MIB)} МБ`;
}

/** For large media: "340 МБ", "1,5 ГБ". */
export const formatSize = (bytes: number): string =>
  bytes < GIB ? `${atLeastOne(bytes / MIB)} МБ` : `${(bytes / GIB).toFixed(1).replace(".", ",")} ГБ`;
