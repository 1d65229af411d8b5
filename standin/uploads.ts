import { readUpload, type Service } from "./core/index.ts";

export function uploads({ app, accounts, files }: Service): void {
  app.post("/api/upload", async (c) => {
    accounts.require(c);
    return c.json((await readUpload(c, files)).file);
  });
}
