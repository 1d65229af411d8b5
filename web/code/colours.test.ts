/// <reference types="node" />
// @vitest-environment node
// The small text of the code workspace's side column reads on it; the workspace is dark whatever the theme.
import { readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { contrast, ruleOf } from "@/shared/testing/colours";

const read = (path: string) => readFileSync(new URL(path, import.meta.url), "utf8");
const palette = ruleOf(read("./page/page.css"), ".cs");
const start = read("./import/start.css");

test.each([".ide-start > p", ".ide-start > h3", ".ide-link", ".ide-tpl > small"])(
  "%s reads on the side column",
  (selector) => {
    const { color = "" } = ruleOf(start, selector);
    expect(contrast(color, "transparent", palette, "var(--ide-chrome)")).toBeGreaterThanOrEqual(4.5);
  },
);
