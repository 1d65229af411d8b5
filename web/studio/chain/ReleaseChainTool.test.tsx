import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { fakeService, streamOf } from "@/shared/testing";
import { ReleaseChainTool } from "./ReleaseChainTool";

const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;

test("each step shows its price and waits for the one before it", async () => {
  fakeService({
    "POST /api/assist": { text: "поп" },
    "POST /api/chat": streamOf(
      { e: "chat", chatId: "c" },
      { e: "media", id: "a", media: [{ type: "audio", url: "/a.mp3" }] },
    ),
  });
  render(<ReleaseChainTool onOpen={() => {}} />);
  for (const note of [
    "Suno · 24 кр. · два варианта",
    "Nano Banana · 18 кр.",
    "Grok Imagine · вертикальный, 6 секунд · 29 кр.",
  ])
    screen.getByText(note);
  expect(
    ["Написать текст", "Создать трек", "Нарисовать обложку", "Снять клип"].map((name) => button(name).disabled),
  ).toEqual([true, true, true, true]);

  fireEvent.change(screen.getByLabelText("Идея"), { target: { value: "  " } });
  expect(button("Написать текст").disabled).toBe(true);
  fireEvent.change(screen.getByLabelText("Идея"), { target: { value: "Море" } });
  fireEvent.click(button("Написать текст"));
  await screen.findByRole("button", { name: "Переписать" });
  expect(screen.getByLabelText("Стиль")).toHaveProperty("value", "поп");
  fireEvent.click(screen.getByText("Без вокала"));
  expect(screen.queryByLabelText("Текст")).toBeNull();

  fireEvent.click(button("Создать трек"));
  await screen.findByRole("button", { name: "Ещё варианты" });
  expect([button("Нарисовать обложку").disabled, button("Снять клип").disabled]).toEqual([false, true]);
  screen.getByRole("radio", { name: "Вариант 1", checked: true });
  screen.getByText("Вариант 1");
  button("Трек MP3");
  button("Всё в одном чате");
  expect(screen.queryByRole("button", { name: "Обложка" })).toBeNull();
});
