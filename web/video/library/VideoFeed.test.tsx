import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { VideoFeed } from "./VideoFeed";

const FEED = "GET /api/video/library";

const pass = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));
const anItem = (fields: object) => ({
  id: "1",
  title: "Эфир",
  status: "done",
  created_at: 0,
  href: "/video",
  ...fields,
});

async function openFeed(...items: object[]) {
  vi.useFakeTimers();
  const service = fakeService({ [FEED]: { items } });
  const opened = vi.fn();
  render(<VideoFeed onCreate={vi.fn()} onOpenChat={opened} onOpenTool={opened} />);
  await pass();
  return { service, opened };
}

test("the feed is refreshed, through a failure, for as long as something runs", async () => {
  const toasts = collectEvents("toast");
  const { service } = await openFeed(anItem({ source: "dub", status: "running", progress: 41.6 }));
  service.on(FEED, reply(500));
  await pass(8000);
  expect(toasts).toHaveLength(1);
  screen.getByText("В работе · 42%");
  service.on(FEED, { items: [anItem({ source: "dub" })] });
  await pass(8000);
  await pass(16000);
  expect(service.sent(FEED)).toHaveLength(3);
});

test("an item opens where it was made, and the filter offers the sources that are there", async () => {
  const { opened } = await openFeed(
    anItem({ source: "studio", href: "/video?chat=c%2F1&x=2" }),
    anItem({ source: "clips", href: "/video?tab=clips&job=j" }),
    anItem({ source: "clips", id: "2" }),
  );
  for (const button of screen.getAllByLabelText("Открыть: Эфир")) fireEvent.click(button);
  expect(opened.mock.calls).toEqual([["c/1"], ["clips", "j"], ["clips", "2"]]);

  expect(screen.getByLabelText("Откуда видео").textContent).toBe("Все 3Студия 1Нарезка 2");
  fireEvent.click(screen.getByText("Студия"));
  expect(screen.getAllByText("Эфир")).toHaveLength(1);
});
