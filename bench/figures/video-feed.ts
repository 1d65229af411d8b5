import { clip } from "../../standin/samples/index.ts";
import { allJobs, type Job, jobsOf } from "../../standin/video/jobs.ts";
import type { Page } from "../../tests/journeys/harness/page.ts";
import type { Measure } from "../figure.ts";
import { memoryMiB, settle } from "../usage.ts";

export const measure: Measure = async ({ app, standin }) => {
  const { service } = standin;
  const jobs = jobsOf<Job>(service, "dub");

  async function memoryWith(count: number, launch: () => Promise<Page>): Promise<number> {
    const page = await launch();
    // Without a poster every thumbnail is a video, which is the costly case.
    while (allJobs(service).all().length < count) {
      const job = jobs.addDraft(standin.user.account, { tool: "dub", name: "Интервью", duration: 5 });
      jobs.rows.update(job, { status: "done", result: { video: service.files.add("dub.mp4", clip()).url } });
    }
    await page.byButton("Видео").click();
    await page.byButton("Мои видео").click();
    await page.bySelector(".vh-thumb video[src]").nth(0).waitFor();
    await settle(app.process);
    return memoryMiB(app.process);
  }

  const floor = await memoryWith(12, () => app.launch());
  const value = await memoryWith(200, () => app.restart());
  return [{ name: "Memory with a feed of 200 videos, against 12", unit: "MiB", value, floor, goal: { ratio: 1.3 } }];
};
