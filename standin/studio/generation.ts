import { modelById } from "../catalog.ts";
import { chatsOf } from "../chat/index.ts";
import type { Service } from "../core/index.ts";
import { charge, requireCredits } from "../credits.ts";
import { planAction } from "./actions.ts";
import { priceOf, readOrder } from "./order.ts";
import { resultsOf } from "./results.ts";

const WORK_MS = { image: 3000, video: 9000, music: 7000, voice: 1500 };

/** Answers every question to a media model, from a studio or from a chat. */
export function generation(service: Service): void {
  const chats = chatsOf(service);

  chats.answerWith((request, account) => {
    const model = modelById(request.models[0]);
    if (!model || model.kind === "text") return undefined;
    const workMs = WORK_MS[model.kind];
    const order = readOrder(model, request);
    const { price, make } = order.options.action
      ? planAction(service, account, order, order.options.action)
      : { price: priceOf(order), make: () => resultsOf(service.files, order) };
    requireCredits(service, account, price);

    return async (answer, { chat, question }) => {
      const isFirstTry = chats.messages.where({ chatId: chat.id, content: question.content }).length === 1;
      if (model.kind !== "voice") answer.postpone();
      await service.clock.step("media.generate", workMs);
      if (isFirstTry && /сломайся/i.test(question.content))
        return answer.fail("Тестовый сервис сломался по вашей просьбе");
      if (answer.isOver) return;
      charge(service, account, price);
      answer.show(make());
    };
  });
}
