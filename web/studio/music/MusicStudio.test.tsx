import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test } from "vitest";
import { collectEvents, fakeService } from "@/shared/testing";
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
