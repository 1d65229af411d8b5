import { expect, test } from "vitest";
import { importsOf, strayInQuickPage, violation } from "./import-rules.ts";

test.each([
  ["chat/a.ts", 'import { x } from "@/shared/ui/Modal";', undefined],
  ["chat/a.ts", 'import { x } from "@/agent";', undefined],
  ["chat/deep/a.ts", 'import { x } from "../b";', undefined],
  ["foundation/a.ts", 'lazy(() => import("@/video"))', undefined],
  ["agent/a.ts", 'import type { X } from "@/chat";', "agent may not use chat"],
  ["shared/ui/a.ts", 'export * from "../../chat";', "shared may not use chat"],
  ["studio/a.ts", 'await import(\n  "../video/index")', "studio may not use video"],
  ["chat/a.ts", 'import "@/shared/../foundation/root";', "chat may not use foundation"],
  ["sites/a.css", '@import "../chat/chat.css";', "sites may not use chat"],
  ["code/a.ts", 'import { x } from "@/chat/Composer";', "chat is used only through its index"],
  ["foundation/a.ts", 'import x from "../chat/worker?worker";', "chat is used only through its index"],
])("%s: %s", (file, text, reason) => {
  expect(importsOf(file, text).map((target) => violation(file, target))).toEqual([reason]);
});

test("the quick page is followed past its entry, and through cycles", () => {
  const graph: Record<string, string[]> = {
    "quick.html": ["foundation/quick.tsx"],
    "foundation/quick.tsx": ["quick/index.ts", "foundation/Root.tsx"],
    "quick/index.ts": ["shared/ui/index.ts"],
    "shared/ui/index.ts": ["quick/index.ts", "chat/index.ts"],
  };
  expect(strayInQuickPage((file) => graph[file] ?? [])).toEqual(["foundation/Root.tsx", "chat/index.ts"]);
});
