import { allJobs } from "../../standin/video/jobs.ts";
import { expect, type Page, type Standin, test } from "./harness/index.ts";
import { openTab } from "./support/video.ts";

const REFUSAL = "Сервис не ответил";

/** The screen's first load is refused, then the service is out of reach, then it is back: only then do its things show. */
async function throughFailures(page: Page, standin: Standin, open: () => Promise<void>, absent: RegExp) {
  // The offline pill has a retry of its own.
  const failure = page.bySelector(".v-fail");
  await open();
  await failure.byText(REFUSAL).waitFor();
  expect(await page.byText(absent).count()).toBe(0);
  await standin.goOffline();
  await failure.byButton("Повторить").click();
  await failure.byText("Нет связи").waitFor();
  expect(await page.byText(absent).count()).toBe(0);
  await standin.goOnline();
  await failure.byButton("Повторить").click();
  await failure.waitForGone();
}

test("the video section never tells the user's videos and jobs as absent while the service refuses or is gone", async ({
  page,
  standin,
}) => {
  allJobs(standin.service).add({
    accountId: standin.user.account.id,
    tool: "dub",
    name: "Интервью.mp4",
    duration: 60,
    created_at: Date.now(),
    status: "error",
    stage: null,
    progress: 0,
    eta: null,
    error: "Звук не распознан",
  });

  standin.refuse("GET /api/video/library", 500, REFUSAL);
  await throughFailures(page, standin, () => openTab(page, "Мои видео"), /Здесь будут все ваши видео/);
  const row = page.bySelector(".vh-feed li", "Интервью.mp4");
  await row.waitFor();

  standin.refuse("GET /api/tools/video/*", 500, REFUSAL);
  await throughFailures(page, standin, () => row.byButton("Открыть").click(), /Загрузите видео с речью/);
  await page.bySelector(".vt-fail", "Звук не распознан").waitFor();
  await page.bySelector(".vt-hist", "Интервью.mp4").waitFor();
});
