import "@/shared/testing/inApp";
import { act, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import type { Channel } from "@/shared/native";
import { fakeBridge, fakeService } from "@/shared/testing";
import { useVideoJob } from "./useVideoJob";
import { VideoUploadZone } from "./VideoUploadZone";

const MB = 1024 * 1024;

function Zone({ onState }: { onState: (send: ReturnType<typeof useVideoJob>["send"]) => void }) {
  const state = useVideoJob("clips");
  onState(state.send);
  return <VideoUploadZone tool="clips" upload={state.upload} onFile={state.send} onAbort={state.abortUpload} />;
}

test("the zone follows the upload's reports, keeping a known total and checking the file at the end", async () => {
  fakeService({ "GET /api/tools/video": {} });
  let report: Channel<object>["onmessage"] = () => {};
  fakeBridge({
    upload_file({ onProgress }) {
      report = (message) => (onProgress as Channel<object>).onmessage(message);
      return new Promise(() => {});
    },
  });
  let send: ReturnType<typeof useVideoJob>["send"] = vi.fn();
  render(<Zone onState={(given) => (send = given)} />);
  const shown = () => document.querySelector(".vt-up-h span")?.textContent;

  for (const [size, progress, text, canAbort] of [
    [10 * MB, { sent: 4 * MB, total: 0 }, "Загружаю… 40% · 4 МБ из 10 МБ", true],
    [0, { sent: 4 * MB, total: 0 }, "Загружаю… 0%", true],
    [0, { sent: 5 * MB, total: 20 * MB }, "Загружаю… 25% · 5 МБ из 20 МБ", true],
    [10 * MB, { sent: 10 * MB, total: 10 * MB }, "Проверяю видео…", false],
  ] as const) {
    await act(async () => void send({ name: "эфир.mp4", size, type: "video/mp4", path: "/эфир.mp4" }));
    await act(async () => report(progress));
    expect([shown(), Boolean(screen.queryByText("Отменить загрузку"))]).toEqual([text, canAbort]);
    act(() => screen.queryByText("Отменить загрузку")?.click());
    if (!canAbort) break;
  }
});
