import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test } from "vitest";
import type { ChatRequest, Message } from "@/shared/service";
import { aMessage, collectEvents, fakeService, streamOf } from "@/shared/testing";
import { modelOfKind } from "../session/models";
import { firstGap } from "./form";
import { VoiceStudio } from "./VoiceStudio";

function openStudio(model: string, messages: Message[] = []) {
  const service = fakeService({ "GET /api/chats/c": { messages }, "POST /api/chat": streamOf() });
  render(<VoiceStudio chatId="c" seed={{ model, prompt: " Привет " }} onGo={() => {}} />);
  return async function submitted(byKeys = true) {
    const before = service.sent("GET /api/me").length;
    if (byKeys) submit();
    await waitFor(() => expect(service.sent("GET /api/me")).toHaveLength(before + 1));
    await waitFor(() => expect(screen.queryByText("Остановить")).toBeNull());
    return service.sent("POST /api/chat").at(-1)?.body as ChatRequest;
  };
}

const click = (text: string) => fireEvent.click(screen.getByText(text));
const set = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
const submit = () => fireEvent.keyDown(document.body, { key: "Enter", ctrlKey: true });

beforeEach(() => localStorage.clear());

test("only the options that were set, and that the model takes, are sent", async () => {
  const submitted = openStudio("elevenlabs-turbo");
  click("James");
  expect(await submitted()).toMatchObject({ content: "Привет", attachments: [] });
  expect((await submitted()).media).toEqual({ voice: "EkK5I93UQWFDigLMpZcX" });

  set("Стабильность", "0");
  set("Скорость", "1.5");
  click("ElevenLabs v3");
  expect((await submitted()).media).toEqual({ voice: "EkK5I93UQWFDigLMpZcX", stability: 0 });

  click("MiniMax Speech 2.8 HD");
  click("Авто");
  expect((await submitted()).media).toEqual({ voice: "Wise_Woman", speed: 1.5 });

  click("Радость");
  click("Gemini 3.8 Flash TTS");
  set("Как читать", " шёпотом ");
  expect((await submitted()).media).toEqual({ voice: "Kore", styleNote: "шёпотом" });
});

test("a blank or overlong text is refused, and one of just the limit goes", async () => {
  const submitted = openStudio("elevenlabs-v3");
  const toasts = collectEvents("toast");
  for (const text of [" ", `${"а".repeat(5000)} `]) {
    set("Текст для озвучки", text);
    expect(screen.getByRole("button", { name: /^Озвучить/ })).toHaveProperty("disabled", true);
    submit();
  }
  screen.getByText("140 кр.");
  set("Текст для озвучки", "");
  screen.getByText("3 кр.");
  expect(toasts).toEqual(["Напишите текст для озвучки", "Слишком длинный текст: до 5\u00a0000 символов"]);

  set("Текст для озвучки", "а".repeat(5000));
  screen.getByText("140 кр.");
  expect((await submitted()).content).toHaveLength(5000);
});

test("a voice-over goes back to the editor with its model and voice", async () => {
  const params = { voice: "Casual_Guy", emotion: "sad" };
  const submitted = openStudio("grok-tts", [
    aMessage({ id: "q", role: "user", content: "Жил-был кот", params }),
    aMessage({ id: "a", model_id: "minimax-speech", media: [{ type: "audio", url: "/a.mp3" }] }),
  ]);
  await screen.findByText("Свой парень · MiniMax Speech 2.8 HD · 11 симв.");
  expect(screen.queryByText("Пример")).toBeNull();
  click("В редактор");
  expect(screen.getAllByText("Пример")).toHaveLength(8);
  expect(await submitted()).toMatchObject({ models: ["minimax-speech"], content: "Жил-был кот", media: params });
});

test.each([
  ["a model that has left the catalogue", "old-tts", "old-tts"],
  ["no model", null, "grok-tts"],
])("a failed voice-over with %s is tried again as it was asked", async (_, answering, asked) => {
  const params = { voice: "Casual_Guy", emotion: "sad" };
  const submitted = openStudio("grok-tts", [
    aMessage({ id: "q", role: "user", content: "Жил-был кот", params }),
    aMessage({ id: "a", model_id: answering, status: "error", error: "Сбой" }),
  ]);
  fireEvent.click(await screen.findByText("Повторить"));
  expect(await submitted(false)).toMatchObject({ models: [asked], content: "Жил-был кот", media: params });
});

test("a text over the limit is told in the form that the limit takes", () => {
  const model = { ...modelOfKind("voice", ""), media: { maxChars: 21 } };
  expect(firstGap({ text: "я".repeat(22) }, model)).toBe("Слишком длинный текст: до 21 символа");
});
