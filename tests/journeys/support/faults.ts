import { expect } from "vitest";
import type { Locator } from "../harness/locator.ts";
import type { Page } from "../harness/page.ts";
import type { Standin } from "../harness/standin.ts";

interface Failures {
  /** Where the screen tells of its failure; the window's content by default. */
  where?: Locator;
  /** What the refusal it was given says. */
  refusal: string;
  /** What would tell the user's things absent, which must never show. */
  absent: RegExp;
  /** Lets the refused route answer again. */
  release?: () => void;
}

/**
 * A screen whose first load was refused: then the service is out of reach, then back. The things show only then, and
 * by themselves once a request reaches the service again.
 */
export async function throughFailures(
  page: Page,
  standin: Standin,
  { where = page.bySelector(".frame-body"), refusal, absent, release }: Failures,
) {
  await where.byText(refusal).waitFor();
  expect(await where.byText(absent).count()).toBe(0);
  release?.();
  await standin.goOffline();
  await where.byButton("Повторить").click();
  await where.byText("Нет связи с сервером - проверьте интернет").waitFor();
  expect(await where.byText(absent).count()).toBe(0);
  await standin.goOnline();
  await page.bySelector(".net-banner").waitForGone();
  await where.bySelector(".v-fail").waitForGone();
}
