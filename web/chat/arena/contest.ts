import { findModel } from "@/shared/catalog";
import type { StreamEvent } from "@/shared/service";

const ARENA_MODELS = [
  "gpt-6.1",
  "gpt-6-mini",
  "claude-sonnet-5.5",
  "claude-haiku-5.5",
  "gemini-4",
  "gemini-3.8-flash",
  "grok-4.7",
  "deepseek-v4.1",
  "deepseek-v4-pro",
  "qwen-3.8-max",
  "kimi-k3.1",
  "mistral-large-4",
  "glm-5.3",
  "minimax-m3",
];

const CANDIDATES = ARENA_MODELS.filter((id) => {
  const model = findModel(id);
  return model && !model.soon;
});

export const ARENA_SAMPLES = [
  "Объясни ребёнку 8 лет, почему небо голубое",
  "Напиши вежливый отказ на предложение о сотрудничестве",
  "Придумай 5 названий для кофейни у моря",
  "Чем отличается ИП от самозанятого? Коротко",
  "Составь план тренировок на неделю для новичка",
];

/** "a" is the answer that started first, whichever model that is. */
export type Vote = "a" | "b" | "tie" | "bad";

export interface ArenaAnswer {
  id: string;
  model: string;
  text: string;
  done: boolean;
  error?: string;
}

/** One question, from its asking to the vote. */
export interface Contest {
  running: boolean;
  answers: ArenaAnswer[];
  questionId?: string;
  vote?: Vote;
  error?: string;
}

export const NO_CONTEST: Contest = { running: false, answers: [] };

/** Two different models, every pair as likely as any other. */
export function drawModels(): string[] {
  const rest = [...CANDIDATES];
  const draw = () => rest.splice(Math.floor(Math.random() * rest.length), 1);
  return [...draw(), ...draw()];
}

function withAnswer(contest: Contest, id: string, change: (answer: ArenaAnswer) => Partial<ArenaAnswer>): Contest {
  const answers = contest.answers.map((answer) => (answer.id === id ? { ...answer, ...change(answer) } : answer));
  return { ...contest, answers };
}

export function withEvent(contest: Contest, event: StreamEvent): Contest {
  switch (event.e) {
    case "chat":
      return { ...contest, questionId: event.questionId };
    case "start":
      return { ...contest, answers: [...contest.answers, { id: event.id, model: event.model, text: "", done: false }] };
    case "text":
      return withAnswer(contest, event.id, ({ text }) => ({ text: text + event.t }));
    case "done":
      return withAnswer(contest, event.id, () => ({ done: true }));
    case "error":
      return withAnswer(contest, event.id, () => ({ done: true, error: event.message }));
    default:
      return contest;
  }
}

/** The stream is over, however it ended. */
export function closed(contest: Contest): Contest {
  const answers = contest.answers.map((answer) =>
    answer.done ? answer : { ...answer, done: true, error: answer.text ? undefined : "Ответ не пришёл" },
  );
  return { ...contest, answers, running: false };
}

export function awaitsVote({ answers, vote }: Contest): boolean {
  return !vote && answers.length === 2 && answers.every(({ done, error }) => done && !error);
}
