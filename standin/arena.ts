import { page } from "./auth/webPages.ts";
import { chatsOf } from "./chat/index.ts";
import { is, owned, readJson, refuse, type Service } from "./core/index.ts";

interface Vote {
  id: string;
  questionId: string;
  /** None after a tie, or when both answers were bad. */
  model: string | null;
}

/** The votes of the arena. Its questions are answered by the chat. */
export function arena(service: Service): void {
  const { app, accounts, store } = service;
  const chats = chatsOf(service);
  const votes = store.collection<Vote>("arenaVotes");

  app.post("/api/arena/vote", async (c) => {
    const account = accounts.require(c);
    const { questionId, winner } = await readJson(c, {
      questionId: is.string,
      winner: is.oneOf("a", "b", "tie", "bad"),
    });
    const question = owned(chats.messages.get(questionId), account);
    if (chats.rows.get(question.chatId)?.kind !== "arena") refuse(400, "Этот вопрос задан не на арене");
    if (votes.where({ questionId }).length > 0) refuse(409, "Голос уже учтён");
    const answers = chats.messages.where({ group_id: questionId });
    votes.add({ questionId, model: answers[["a", "b"].indexOf(winner)]?.model_id ?? null });
    return c.json({ ok: true });
  });

  app.get("/arena/rating", (c) => {
    const wins = [...Map.groupBy(votes.all(), ({ model }) => model)]
      .filter(([model]) => model)
      .sort(([, a], [, b]) => b.length - a.length)
      .map(([model, { length }]) => `${model}: ${length}`);
    return c.html(page("Рейтинг арены", `Тестовый сервер. Победы: ${wins.join(", ") || "пока нет"}.`));
  });
}
