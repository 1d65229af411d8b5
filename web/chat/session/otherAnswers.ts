// More than one answer to a question: several models at once, a merge of theirs, another attempt, earlier attempts.
import { findModel } from "@/shared/catalog";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { ApiError, type Message } from "@/shared/service";
import { patched } from "@/shared/store";
import { postVariant } from "../api";
import type { ChatSession } from "./ChatSession";
import { hasContent } from "./Draft";
import { refreshChatMeta } from "./load";
import { sendQuestion } from "./send";

const THREE_MODELS = ["gpt-6.1", "claude-sonnet-5.5", "gemini-4"];

/** Starts comparing the three, and sends them the draft if it is ready to go. */
export function askThree(session: ChatSession): void {
  const models = THREE_MODELS.flatMap((id) => findModel(id) ?? []);
  if (models.length < 2) return;
  const { draft } = session;
  session.update({ compare: models.map(({ id }) => id) });
  if (hasContent(draft.state) && !session.busy && draft.state.uploading === 0 && !session.agent.state.on) {
    void sendQuestion(session, draft.take());
  } else {
    toast(`Следующий вопрос уйдёт трём моделям: ${models.map(({ name }) => name).join(", ")}`);
    draft.focus();
  }
}

export function mergeAnswers(session: ChatSession, questionId: string, answers: readonly Message[]): Promise<void> {
  const model = session.state.compare?.[0] ?? answers[0]?.model_id ?? session.state.model;
  return sendQuestion(session, { models: [model], answerTo: questionId, merge: answers.map(({ id }) => id) });
}

async function answerAgain(session: ChatSession, model: string, answerTo: string, replace?: string): Promise<void> {
  if (session.busy) return;
  await sendQuestion(session, { models: [model], answerTo, replace });
  if (replace) await refreshChatMeta(session);
}

export const retryAnswer = (session: ChatSession, answer: Message, questionId: string) =>
  answerAgain(session, answer.model_id ?? session.state.model, questionId, answer.id);

export function askOtherModel(session: ChatSession, model: string, questionId: string, replace?: string) {
  session.update({ model, picker: null });
  return answerAgain(session, model, questionId, replace);
}

export async function switchVariant(session: ChatSession, answerId: string, wanted: number): Promise<void> {
  if (session.busy) return;
  try {
    const { message, n, total } = await postVariant(answerId, wanted);
    session.updateMessages((messages) => patched(messages, answerId, message));
    session.updateMeta({ alts: { ...session.state.meta.alts, [message.id ?? answerId]: { n, total } } });
    session.cache();
  } catch (error) {
    if (error instanceof ApiError && error.status === 404) return;
    toast(errorText(error) ? error : "Не удалось переключить вариант");
  }
}
