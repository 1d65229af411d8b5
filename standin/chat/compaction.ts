import { is, owned, readJson, type Service } from "../core/index.ts";
import { chatsOf } from "./chats.ts";

const tokensIn = (text: string) => Math.ceil(text.length / 3);

export function compactionRoutes(service: Service): void {
  const { app, accounts, clock } = service;
  const chats = chatsOf(service);

  app.post("/api/chats/:id/compact", async (c) => {
    const chat = owned(chats.rows.get(c.req.param("id")), accounts.require(c));
    const { instructions } = await readJson(c, { instructions: is.optional(is.string) });
    await clock.step("chat.compact", 1500);

    const messages = chats.messagesOf(chat).filter(({ params }) => !params?.compact);
    const questions = messages.filter(({ role }) => role === "user");
    const content = [
      "Заготовленное резюме. Вы спрашивали:",
      questions.map((question) => `- ${question.content.split("\n")[0]?.slice(0, 80)}`).join("\n"),
      ...(instructions ? [`Указания: ${instructions}`] : []),
    ].join("\n\n");
    const tokensBefore = tokensIn(messages.map((message) => message.content).join(""));
    const params = { compact: true, count: messages.length, tokensBefore, tokensAfter: tokensIn(content) };
    return c.json({ message: chats.addMessage(chat, { role: "assistant", content, params }) });
  });
}
