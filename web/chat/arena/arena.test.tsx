import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { fakeService, fakeStream, reply } from "@/shared/testing";
import { ArenaView } from "./ArenaView";
import { drawModels } from "./contest";

const columns = () => screen.queryAllByRole("article").map((column) => column.textContent?.trim());

async function askQuestion() {
  const stream = fakeStream();
  const service = fakeService({ "POST /api/chat": stream.response });
  const view = render(<ArenaView />);
  await userEvent.type(screen.getByRole("textbox"), " Вопрос {Enter}");
  stream.send(
    { e: "chat", questionId: "q" },
    { e: "start", id: "2", model: "unlisted" },
    { e: "start", id: "1", model: "gpt-6.1" },
    { e: "text", id: "2", t: "Первый" },
    { e: "done", id: "2" },
  );
  await screen.findByText("Первый");
  return { stream, service, view };
}

test("the same draw twice still gives two models", () => {
  vi.spyOn(Math, "random").mockReturnValueOnce(0).mockReturnValueOnce(0);
  expect(new Set(drawModels()).size).toBe(2);
});

test("names stay hidden until a vote is accepted", async () => {
  const { stream, service } = await askQuestion();
  expect(service.sent("POST /api/chat")[0]?.body).toMatchObject({ content: "Вопрос", arena: true });
  expect(screen.queryByText("Какой ответ лучше?")).toBeNull();
  stream.send({ e: "text", id: "1", t: "Второй" }, { e: "done", id: "1" });
  stream.end();

  service.on("POST /api/arena/vote", reply(409, { error: "Голос не принят" }));
  await userEvent.click(await screen.findByText("B лучше"));
  await screen.findByText("Голос не принят");
  expect(columns()).toEqual(["Ответ AПервый", "Ответ BВторой"]);

  service.on("POST /api/arena/vote", {});
  await userEvent.click(screen.getByText("B лучше"));
  expect((await screen.findByText("GPT-6.1")).closest(".won")).not.toBeNull();
  expect(columns()[0]).toBe("unlistedПервый");
  expect(screen.queryByRole("alert")).toBeNull();
  expect(service.sent("POST /api/arena/vote").at(-1)?.body).toEqual({ questionId: "q", winner: "b" });

  await userEvent.click(screen.getByText("Ещё вопрос"));
  expect(columns()).toEqual([]);
});

test("a stop keeps what has come, offers no vote and tells the service nothing", async () => {
  const { service } = await askQuestion();
  await userEvent.click(screen.getByText("Стоп"));
  await screen.findByText("Сравнить");
  expect(columns()).toEqual(["Ответ AПервый", "Ответ BОтвет не пришёл"]);
  expect(screen.getAllByRole("alert")).toHaveLength(1);
  expect(screen.queryByText("Какой ответ лучше?")).toBeNull();
  expect(service.sent("POST /api/chat/stop")).toEqual([]);
});

test("leaving the screen ends the question", async () => {
  const { service, view } = await askQuestion();
  view.unmount();
  expect(service.sent("POST /api/chat")[0]?.signal?.aborted).toBe(true);
});
