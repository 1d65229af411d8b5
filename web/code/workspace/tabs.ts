import { entryPath, type ProjectFiles } from "../files/projectFiles";

export interface Tabs {
  /** In the order of opening. */
  tabs: string[];
  active: string | null;
  /** The files whose change by the model waits for the user's word. */
  review: ReadonlySet<string>;
}

export const NO_TABS: Tabs = { tabs: [], active: null, review: new Set() };

/** The first of the paths becomes active. */
export function withOpened({ tabs, active, review }: Tabs, ...paths: string[]): Tabs {
  return { tabs: [...new Set([...tabs, ...paths])], active: paths[0] ?? active, review };
}

export function withReviewed({ tabs, active, review }: Tabs, ...paths: string[]): Tabs {
  return { tabs, active, review: new Set([...review].filter((path) => !paths.includes(path))) };
}

export function withClosed(before: Tabs, path: string): Tabs {
  const tabs = before.tabs.filter((open) => open !== path);
  const active = before.active === path ? (tabs.at(-1) ?? null) : before.active;
  return withReviewed({ tabs, active, review: before.review }, path);
}

export const changedBy = ({ files }: ProjectFiles, answerId: string | undefined) =>
  [...files.values()].filter(({ msgId }) => msgId === answerId);

/** The tabs once the newest finished answer is `answerId`, where it was `handledId` before. */
export function tabsAfterAnswer(before: Tabs, project: ProjectFiles, answerId?: string, handledId?: string): Tabs {
  const orOpen = (path?: string) => withOpened(before, ...(before.active === null && path ? [path] : []));
  if (answerId === undefined || answerId === handledId) return orOpen(entryPath(project.paths));

  const changed = changedBy(project, answerId);
  const [first] = changed;
  if (!first) return orOpen(project.paths[0]);
  if (handledId === undefined) return withOpened(before, first.path);

  const rewritten = changed.filter(({ version }) => version > 1).map(({ path }) => path);
  const opened = withOpened(before, ...changed.map(({ path }) => path));
  return { ...opened, review: new Set([...before.review, ...rewritten]) };
}
