import { type Account, is, readJson, refuse, type Service } from "./core/index.ts";

const MAX_MEMORY_LENGTH = 2000;

interface Settings {
  /** The account's. */
  id: string;
  memory: string;
  memSuggest: boolean;
}

const rowsOf = ({ store }: Service) => store.collection<Settings>("settings");

export function settingsOf(service: Service, { id }: Account): Settings {
  return rowsOf(service).get(id) ?? { id, memory: "", memSuggest: true };
}

export function changeSettings(service: Service, account: Account, change: Partial<Settings>): void {
  rowsOf(service).add({ ...settingsOf(service, account), ...change });
}

/** What the models are told about the user. */
export function settings(service: Service): void {
  const { app, accounts } = service;

  app.get("/api/settings", (c) => {
    const { memory, memSuggest } = settingsOf(service, accounts.require(c));
    return c.json({ memory, memSuggest });
  });

  app.put("/api/settings", async (c) => {
    const account = accounts.require(c);
    const { memory } = await readJson(c, { memory: is.string });
    if (memory.length > MAX_MEMORY_LENGTH) refuse(400, "Память - не больше 2 000 символов");
    changeSettings(service, account, { memory });
    return c.json({ ok: true });
  });

  app.put("/api/memory/suggest", async (c) => {
    const account = accounts.require(c);
    const { off } = await readJson(c, { off: is.boolean });
    changeSettings(service, account, { memSuggest: !off });
    return c.json({ ok: true });
  });
}
