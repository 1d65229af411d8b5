import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test } from "vitest";
import { collectEvents, fakeService, streamOf } from "@/shared/testing";
import { MusicStudio } from "./MusicStudio";

function drop(...names: string[]) {
  const files = names.map((name) => new File(["x"], name));
  fireEvent.drop(screen.getByRole("complementary"), { dataTransfer: { files } });
}

test("only the first audio file of a drop is taken, and only for a model that can use it", async () => {
  const uploaded = { name: "a.FLAC", type: "audio/flac", url: "/a.flac", size: 5_000_000 };
  const service = fakeService({ "POST /api/upload": uploaded });
  const toasts = collectEvents("toast");
  render(<MusicStudio seed={{ model: "lyria-3" }} onGo={() => {}} />);

  drop("notes.txt");
  await waitFor(() => expect(toasts).toEqual(["Нужен аудиофайл: MP3, WAV или M4A"]));
  drop("a.mp3");
  await waitFor(() => expect(toasts[1]).toBe("Lyria 3 Pro не работает со своим треком - выберите Suno"));

  fireEvent.click(screen.getByRole("radio", { name: /Suno/ }));
  drop("notes.txt", "a.FLAC", "b.mp3");
  await screen.findByText("Ваш трек · 4,8 МБ");
  screen.getByRole("radio", { name: "Кавер", checked: true });
  expect(service.sent("POST /api/upload")).toHaveLength(1);
});

test("a fine option goes out once it is set, a zero included, and an untouched slider stays unsent", async () => {
  const service = fakeService({ "POST /api/chat": streamOf() });
  render(<MusicStudio seed={{ model: "suno", prompt: "о море" }} onGo={() => {}} />);
  fireEvent.click(screen.getByRole("radio", { name: "Свой текст" }));
  fireEvent.change(screen.getByLabelText("Необычность"), { target: { value: "0" } });
  fireEvent.change(screen.getByLabelText("Длина"), { target: { value: "200" } });
  fireEvent.click(screen.getByRole("radio", { name: "Мужской" }));
  fireEvent.click(screen.getByRole("radio", { name: "Обычно" }));
  expect(screen.getByText("3:20")).toBeTruthy();
  fireEvent.click(screen.getByText("Авто"));
  expect(screen.getByText("как решит модель")).toBeTruthy();
  expect(screen.getByText("Тонкие настройки").closest("summary")?.textContent).toBe("Тонкие настройки3");

  fireEvent.keyDown(document.body, { key: "Enter", ctrlKey: true });
  await waitFor(() => expect(service.sent("POST /api/chat")).toHaveLength(1));
  expect(service.sent("POST /api/chat")[0]?.body).toEqual(
    expect.objectContaining({
      content: "о море",
      media: { version: "V6", instrumental: false, vocal: "m", weirdness: 0, variety: 1 },
    }),
  );
});
