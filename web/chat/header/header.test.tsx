import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { errorText } from "@/shared/errors";
import { aMessage, collectEvents, fakeService } from "@/shared/testing";
import { ChatView } from "../ChatView";

const messages = [aMessage({ id: "q", role: "user", content: "Вопрос" }), aMessage({ id: "a", group_id: "q" })];
const SHARED = "Ссылка уже создана - скопировать";

test("each press of share asks for a link and copies it; one that the clipboard refused is known all the same", async () => {
  const user = userEvent.setup();
  let made = 0;
  const service = fakeService({
    "GET /api/chats/c": { messages },
    "POST /api/share": () => ({ url: `https://service.test/s/${++made}` }),
  });
  const toasts = collectEvents("toast");
  render(<ChatView chatId="c" />);
  const refused = vi
    .spyOn(navigator.clipboard, "writeText")
    .mockRejectedValueOnce(new DOMException("denied", "NotAllowedError"));
  await user.click(await screen.findByRole("button", { name: "Публичная ссылка только для чтения" }));
  await user.click(await screen.findByRole("button", { name: SHARED }));
  await waitFor(() => expect(toasts).toHaveLength(2));
  expect(toasts.map(errorText)).toEqual([
    "Буфер обмена недоступен",
    "Ссылка скопирована - по ней чат откроется только для чтения",
  ]);
  expect(refused.mock.calls).toEqual([["https://service.test/s/1"], ["https://service.test/s/2"]]);
  expect(service.sent("POST /api/share").map(({ body }) => body)).toEqual([{ chatId: "c" }, { chatId: "c" }]);
});

test("a refused link is told, and a private chat offers none", async () => {
  const service = fakeService({
    "GET /api/chats/c": { messages, share: null },
    "GET /api/chats/p": { messages, private: 1 },
    "POST /api/share": () => Response.json({ error: "Ссылки отключены" }, { status: 403 }),
  });
  const toasts = collectEvents("toast");
  const { rerender } = render(<ChatView chatId="c" />);
  await userEvent.click(await screen.findByRole("button", { name: "Публичная ссылка только для чтения" }));
  await waitFor(() => expect(toasts.map(errorText)).toEqual(["Ссылки отключены"]));
  expect(screen.queryByRole("button", { name: SHARED })).toBeNull();

  rerender(<ChatView chatId="p" />);
  await waitFor(() => expect(service.sent("GET /api/chats/p")).toHaveLength(1));
  await screen.findByText("Вопрос");
  expect(screen.queryByRole("button", { name: /ссылк/i })).toBeNull();
});

test("a chat with more branches than one offers them by name, and opens the one chosen", async () => {
  fakeService({ "GET /api/chats/b": { messages, branches: [{ id: "c" }, { id: "b" }, { id: "d" }] } });
  const onOpen = vi.fn();
  render(<ChatView chatId="b" onOpen={onOpen} />);
  const list = await screen.findByTitle<HTMLSelectElement>("Ветки разговора");
  expect([[...list.options].map(({ text }) => text), list.value]).toEqual([
    ["Исходная ветка", "Ветка 2", "Ветка 3"],
    "b",
  ]);
  await userEvent.selectOptions(list, "Исходная ветка");
  expect(onOpen).toHaveBeenCalledWith("c");
});
