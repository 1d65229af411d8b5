import { readFileSync } from "node:fs";
import { chatsOf } from "../standin/chat/index.ts";
import { until } from "../tests/journeys/harness/until.ts";
import type { Bench } from "./figure.ts";

const CHATS = 100;

/** Gives the account a list of chats, and runs the application once so that it has them in its cache. */
export async function cacheHistory({ app, standin }: Bench): Promise<void> {
  for (let number = 1; number <= CHATS; number++)
    chatsOf(standin.service).create(standin.user.account, {
      title: `Разговор ${number}`,
    });
  await app.launch();
  await until("the chats to be cached", () =>
    readFileSync(app.dataPath("cache.json"), "utf8").includes(`Разговор ${CHATS}`),
  );
  await app.quit();
}
