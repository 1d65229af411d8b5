import { allJobs } from "../../standin/video/jobs.ts";
import { test } from "./harness/index.ts";
import { throughFailures } from "./support/faults.ts";
import { openTab } from "./support/video.ts";

const REFUSAL = "Сервис не ответил";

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
  await openTab(page, "Мои видео");
  await throughFailures(page, standin, { refusal: REFUSAL, absent: /Здесь будут все ваши видео/ });
  const row = page.bySelector(".vh-feed li", "Интервью.mp4");
  await row.waitFor();

  standin.refuse("GET /api/tools/video/*", 500, REFUSAL);
  await row.byButton("Открыть").click();
  await throughFailures(page, standin, { refusal: REFUSAL, absent: /Загрузите видео с речью/ });
  await page.bySelector(".vt-fail", "Звук не распознан").waitFor();
  await page.bySelector(".vt-hist", "Интервью.mp4").waitFor();
});
