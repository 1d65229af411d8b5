import { checked, is, owned, readJson, type Service } from "../core/index.ts";
import { changeSettings, settingsOf } from "../settings.ts";
import { chatsOf } from "./chats.ts";

interface Fact {
  id: string;
  accountId: string;
  fact: string;
  accepted: boolean;
}

const ABOUT_USER = /(меня зовут|я работаю|я живу)[^.,!?\n]+/i;

export function memoryRoutes(service: Service): void {
  const { app, accounts, store } = service;
  const facts = store.collection<Fact>("memory");

  // One path both asks for a suggestion and takes the user's choice.
  app.post("/api/memory/suggest", async (c) => {
    const account = accounts.require(c);
    const body = await readJson(c, { id: is.optional(is.string) });
    const { memory, memSuggest } = settingsOf(service, account);
    if (body.id) {
      const { yes } = checked(body, { yes: is.boolean });
      const { fact } = facts.update(owned(facts.get(body.id), account), { accepted: yes });
      if (yes) changeSettings(service, account, { memory: `${memory}\n${fact}`.trim() });
      return c.json({ ok: true });
    }
    const { chatId, questionId } = checked(body, { chatId: is.string, questionId: is.string });
    const question = owned(chatsOf(service).messages.where({ chatId, id: questionId })[0], account);
    const fact = memSuggest && question.content.match(ABOUT_USER)?.[0];
    return c.json(fact ? { id: facts.add({ accountId: account.id, fact, accepted: false }).id, fact } : {});
  });
}
