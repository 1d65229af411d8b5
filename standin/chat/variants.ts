import { is, owned, readJson, refuse, type Service } from "../core/index.ts";
import { chatsOf } from "./chats.ts";
import type { Message } from "./types.ts";

const shownOf = ({ variant, earlier = [] }: Message) => variant ?? earlier.length + 1;

/** Every attempt at this answer, oldest first. */
export function attemptsOf(message: Message): Message[] {
  const shown = { ...message, earlier: undefined, variant: undefined };
  return (message.earlier ?? []).toSpliced(shownOf(message) - 1, 0, shown);
}

export function variantRoutes(service: Service): void {
  const { app, accounts } = service;
  const chats = chatsOf(service);

  chats.describeWith((chat) => {
    const repeated = chats.messagesOf(chat).filter(({ earlier }) => earlier);
    const alts = repeated.map((answer) => [answer.id, { n: shownOf(answer), total: attemptsOf(answer).length }]);
    return { alts: Object.fromEntries(alts) };
  });

  app.post("/api/messages/:id/variant", async (c) => {
    const answer = owned(chats.messages.get(c.req.param("id")), accounts.require(c));
    const { n } = await readJson(c, { n: is.number });
    const attempts = attemptsOf(answer);
    const wanted = attempts[n - 1] ?? refuse(404, "Вариант не найден");
    const message = chats.messages.add({ ...wanted, id: answer.id, earlier: attempts.toSpliced(n - 1, 1), variant: n });
    return c.json({ message: { reasoning: null, error: null, ...message }, n, total: attempts.length });
  });
}
