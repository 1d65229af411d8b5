import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { openAuthed, saveFile } from "@/shared/service";
import { fakeService, reply } from "@/shared/testing";
import { VideoFeed } from "./VideoFeed";

vi.mock("@/shared/service", async (original) => ({
  ...(await original<object>()),
  saveFile: vi.fn(async () => true),
  openAuthed: vi.fn(async () => {}),
}));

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
  const { service } = await openFeed(anItem({ source: "dub", status: "running", progress: 41.6 }));
  service.on(FEED, reply(500));
  await pass(8000);
  screen.getByText(/^Не удалось обновить/);
  screen.getByText("В работе · 42%");
  service.on(FEED, { items: [anItem({ source: "dub" })] });
  await pass(8000);
  expect(screen.queryByText(/^Не удалось обновить/)).toBeNull();
  await pass(16000);
  expect(service.sent(FEED)).toHaveLength(3);
});

test("a refresh answered with rubbish keeps the feed on screen and refreshing, and a bad entry is left out", async () => {
  const running = anItem({ source: "dub", status: "running", progress: 41.6 });
  const { service } = await openFeed(running, { id: 2, title: null }, anItem({ id: "3", source: "clips" }));
  expect(screen.getByLabelText("Откуда видео").textContent).toBe("Все 2Нарезка 1Дубляж 1");
  for (const rubbish of [{}, { items: "много" }, { items: [null, 7, { id: 8 }] }]) {
    service.on(FEED, rubbish);
    await pass(8000);
    screen.getByText("В работе · 42%");
  }
  expect(service.sent(FEED)).toHaveLength(4);
  service.on(FEED, { items: [] });
  await pass(8000);
  screen.getByText("Здесь будут все ваши видео");
  await pass(16000);
  expect(service.sent(FEED)).toHaveLength(5);
});

test.each([[{ items: [null, 7] }], [{ items: "много" }], [{}]])(
  "a first answer %j is a feed that did not load, never an empty one",
  async (rubbish) => {
    vi.useFakeTimers();
    const service = fakeService({ [FEED]: rubbish });
    render(<VideoFeed onCreate={vi.fn()} onOpenChat={vi.fn()} onOpenTool={vi.fn()} />);
    await pass();
    screen.getByText("Не открылось");
    expect(screen.queryByText("Здесь будут все ваши видео")).toBeNull();
    service.on(FEED, { items: [anItem({ source: "dub" })] });
    fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
    await pass();
    screen.getByText("Эфир");
  },
);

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

test("a studio item without a session opens its page on the web site", async () => {
  const { opened } = await openFeed(anItem({ source: "studio", href: "/video?tab=x" }));
  fireEvent.click(screen.getByText("В студии"));
  expect([opened.mock.calls, vi.mocked(openAuthed).mock.calls]).toEqual([[], [["/video?tab=x"]]]);
});

test("clips show their count, and each item is saved under its own kind of name", async () => {
  await openFeed(
    anItem({ id: "1", source: "clips", count: 1, download: "/api/tools/video/1/zip" }),
    anItem({ id: "3", source: "clips", count: 3, download: "/api/tools/video/3/zip", title: "Эфир: «итоги»" }),
    anItem({ id: "5", source: "clips", count: 5 }),
    anItem({ id: "s", source: "studio", title: '?*/"', download: "/api/media/s.mp4" }),
  );
  expect(screen.queryAllByText(/клип/).map(({ textContent }) => textContent)).toEqual(["3 клипа", "5 клипов"]);
  for (const button of screen.getAllByText(/^(Все \(zip\)|Сохранить)$/)) fireEvent.click(button);
  expect(vi.mocked(saveFile).mock.calls.map(([path, name]) => [path, name])).toEqual([
    ["/api/tools/video/1/zip", "Эфир.zip"],
    ["/api/tools/video/3/zip", "Эфир «итоги».zip"],
    ["/api/media/s.mp4", "Видео Тевло.mp4"],
  ]);
});
