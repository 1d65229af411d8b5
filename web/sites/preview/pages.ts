import { isPagePath, type PageFiles } from "@/shared/code-files";

export const HOME_PAGE = "index.html";

export function pagesOf(files: PageFiles): string[] {
  const rank = (path: string) => (path === HOME_PAGE ? 0 : 1);
  return [...files.keys()].filter(isPagePath).sort((a, b) => rank(a) - rank(b) || a.localeCompare(b));
}
