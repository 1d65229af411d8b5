// Every screen of the studio and of the video section that loads from the service, refused and out of reach: what
// did not load is never told as absent, the retry loads it, and a refresh that fails keeps what was shown.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, test } from "vitest";
import { clearLocalData } from "@/shared/cache";
import { setOnline } from "@/shared/service";
import { refreshChats, setStore } from "@/shared/store";
import { aChat, aMessage, fakeService, reply } from "@/shared/testing";
import { HeroesView, HeroPicker, MediaLibraryView, StudioToolByKind } from "@/studio";
import { BrandStyleEditor } from "./brand/BrandStyleEditor";
import { ClipsView } from "./clips/ClipsView";
import { VideoStudio } from "./create/VideoStudio";
import { CastPicker } from "./director/cast/CastPicker";
import { DirectorView } from "./director/DirectorView";
import { aJob } from "./director/testing";
import { DubView } from "./dub/DubView";
import { VideoFeed } from "./library/VideoFeed";
import { SeriesList } from "./series/SeriesList";
import { OwnVoices } from "./voices/OwnVoices";

interface Screen {
  /** The request whose failure is tried. */
  route: string;
  answer: object;
  /** The others, answered well. */
  routes?: Record<string, object>;
  render: () => ReactElement;
  /** What the user has there. */
  shows: string | RegExp;
  /** What would tell the user that there is nothing. */
  never?: RegExp;
  /** What to do before the screen loads its part. */
  open?: () => void;
  /** Makes the screen ask again once it has shown its part. */
  refresh?: () => Promise<void>;
}

const anya = { id: "h", name: "Аня", kind: "person", refs: ["/photo"], sheet: null, look: "", note: "", voice: null };
const noop = () => {};
const exits = { onOpen: noop, onAsk: noop, onStudio: noop, onTool: noop };

/** A session of one kind whose one generation has no media, so that its card needs none. */
function session(kind: "image" | "music" | "voice" | "video", prompt: string): Pick<Screen, "route" | "answer"> {
  const question = aMessage({ id: "q", role: "user", content: prompt, params: {} });
  // A song names itself only while it is being written.
  const status = kind === "music" ? "streaming" : "error";
  const answer = aMessage({ id: "a", group_id: "q", status, error: "Модель не справилась" });
  return { route: `GET /api/chats/${kind}`, answer: { messages: [question, answer] } };
}

const studioOf = (kind: "image" | "music" | "voice") => () => (
  <StudioToolByKind kind={kind} chatId={kind} onGo={noop} />
);

const click = async (text: string | RegExp) => fireEvent.click(await screen.findByText(text));

const SCREENS: Record<string, Screen> = {
  "an image session": {
    ...session("image", "Кот в шляпе"),
    render: studioOf("image"),
    shows: "Кот в шляпе",
    never: /Что нарисуем\?/,
  },
  "a music session": {
    ...session("music", "Песня о море"),
    render: studioOf("music"),
    shows: "Песня о море",
    never: /Какую песню напишем\?/,
  },
  "a voice-over session": {
    ...session("voice", "Привет всем"),
    render: studioOf("voice"),
    shows: "Привет всем",
    never: /Что озвучим\?/,
  },
  "the newest session, before the chat list has come": {
    route: "GET /api/chats",
    answer: { chats: [aChat({ id: "image", model_id: "nano-banana-2-lite" })] },
    routes: { [session("image", "").route]: session("image", "Кот в шляпе").answer },
    render() {
      setStore({ chatList: { given: false, error: null } });
      return <StudioToolByKind kind="image" onGo={noop} />;
    },
    open: () => void refreshChats(),
    shows: "Кот в шляпе",
    never: /Что нарисуем\?/,
  },
  "a video session": {
    ...session("video", "Закат над морем"),
    render: () => <VideoStudio chatId="video" onGo={noop} />,
    shows: "Закат над морем",
    never: /Какое видео снимем\?/,
  },
  "the heroes": {
    route: "GET /api/heroes",
    answer: { heroes: [anya], max: 3 },
    render: () => <HeroesView onImage={noop} onVideo={noop} />,
    shows: "Аня",
    never: /Пока ни одного героя/,
  },
  "the hero picker": {
    route: "GET /api/heroes",
    answer: { heroes: [anya] },
    render: () => <HeroPicker onPick={noop} />,
    open: () => fireEvent.click(screen.getByTitle("Одинаковый герой во всех картинках и роликах")),
    shows: "Аня",
    never: /Сохраните героя один раз/,
  },
  "the media library": {
    route: "GET /api/library",
    answer: {
      items: [{ id: 1, type: "file", url: "/api/media/1.pdf", title: "Отчёт.pdf", chatTitle: "", source: "chat" }],
    },
    render: () => <MediaLibraryView {...exits} />,
    shows: "Отчёт.pdf",
    never: /Пока пусто/,
    refresh: async () => void fireEvent.click(screen.getByLabelText("Обновить")),
  },
  "the video feed": {
    route: "GET /api/video/library",
    answer: { items: [{ id: "1", source: "studio", title: "Эфир", status: "done", created_at: 0, href: "/video" }] },
    render: () => <VideoFeed onCreate={noop} onOpenChat={noop} onOpenTool={noop} />,
    shows: "Эфир",
    never: /Здесь будут все ваши видео/,
  },
  "the series": {
    route: "GET /api/tools/series",
    answer: {
      series: [{ id: "s", title: "Барсик", logline: "", duration: 45, format: "9:16", heroes: [], episodes: [] }],
    },
    routes: { "GET /api/heroes": { heroes: [] } },
    render: () => <SeriesList onOpenJob={noop} />,
    shows: "Барсик",
    never: /О чём сериал/,
    refresh: async () => {
      await click("Барсик");
      await click("Все сериалы");
    },
  },
  "the heroes of a new series": {
    route: "GET /api/heroes",
    answer: { heroes: [anya] },
    routes: { "GET /api/tools/series": { series: [] } },
    render: () => <SeriesList onOpenJob={noop} />,
    shows: "Аня",
    never: /Создайте героев/,
  },
  "the clips of earlier videos": {
    route: "GET /api/tools/video",
    answer: { jobs: [{ id: "a", tool: "clips", name: "Эфир.mp4", duration: 75, created_at: 0, status: "draft" }] },
    render: () => <ClipsView onScrollTop={noop} />,
    shows: "Эфир.mp4",
  },
  "a dubbing job opened from elsewhere": {
    route: "GET /api/tools/video/d",
    answer: { job: { id: "d", tool: "dub", name: "Интервью.mp4", duration: 60, created_at: 0, status: "error" } },
    routes: { "GET /api/tools/video": { jobs: [] } },
    render: () => <DubView jobId="d" onScrollTop={noop} />,
    shows: "Интервью.mp4",
    never: /Загрузите видео с речью/,
  },
  "the director's videos": {
    route: "GET /api/tools/director",
    answer: { jobs: [aJob({ name: "Кофейня", status: "error" })] },
    routes: { "GET /api/tools/director/heroes": { heroes: [] }, "GET /api/tools/brand": { brand: {} } },
    render: () => <DirectorView onScrollTop={noop} />,
    shows: "Кофейня",
  },
  "a director job opened from elsewhere": {
    route: "GET /api/tools/director/d",
    answer: { job: aJob({ id: "d", status: "error", error: "Сцены не снялись" }) },
    routes: { "GET /api/tools/director": { jobs: [] } },
    render: () => <DirectorView jobId="d" onScrollTop={noop} />,
    shows: "Сцены не снялись",
    never: /Написать сценарий/,
  },
  "the own voices": {
    route: "GET /api/tools/director/voice",
    answer: { voices: [{ id: "v", name: "Мой тембр", gender: "m", expired: false, expires_at: null }] },
    render: () => <OwnVoices value={null} onPick={noop} locked={false} />,
    shows: "Мой тембр",
    never: /Название голоса/,
  },
  "the cast": {
    route: "GET /api/tools/director/heroes",
    answer: { heroes: [anya], max: 10 },
    render: () => <CastPicker hero={null} cast={[]} onPick={noop} onBusy={noop} />,
    shows: "Аня",
    never: /Без героев/,
  },
  "the brand style": {
    route: "GET /api/tools/brand",
    answer: { brand: { logo: null, logoPos: "tl", logoSize: 10, logoOpacity: 1, font: { name: "Golos" } } },
    render: () => <BrandStyleEditor style="classic" mode="word" format="9:16" />,
    shows: "Golos",
    never: /по умолчанию/,
  },
};

const offline = () => new Error("offline");

const FAILURES = [
  ["refused", reply(500), "Не открылось", /^Не удалось обновить/],
  ["out of reach", offline, "Нет связи", /^Нет связи - показано/],
] as const;

beforeEach(async () => {
  await clearLocalData();
  setStore({ chats: [] });
});

describe.each(Object.entries(SCREENS))("%s", (_, setup) => {
  test.each(FAILURES)("%s, is not told as absent, loads on a retry and stays", async (__, failure, failed, stale) => {
    const service = fakeService({ ...setup.routes, [setup.route]: failure });
    render(setup.render());
    setup.open?.();
    await screen.findByText(failed);
    const absent = [setup.shows, ...(setup.never ? [setup.never] : [])];
    for (const text of absent) expect(screen.queryAllByText(text)).toEqual([]);

    service.on(setup.route, setup.answer);
    fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
    await screen.findAllByText(setup.shows);
    expect(screen.queryByText(failed)).toBeNull();
    if (!setup.refresh) return;

    const asked = service.sent(setup.route).length;
    service.on(setup.route, failure);
    await setup.refresh();
    await waitFor(() => expect(service.sent(setup.route).length).toBeGreaterThan(asked));
    await screen.findByText(stale);
    expect(screen.getAllByText(setup.shows).length).toBeGreaterThan(0);
    if (setup.never) expect(screen.queryAllByText(setup.never)).toEqual([]);
  });

  test("out of reach, loads by itself once the service answers again", async () => {
    const answers = { ...setup.routes, [setup.route]: setup.answer };
    const service = fakeService(Object.fromEntries(Object.keys(answers).map((route) => [route, offline])));
    render(setup.render());
    setup.open?.();
    await screen.findAllByText("Нет связи");
    for (const [route, answer] of Object.entries(answers)) service.on(route, answer);
    act(() => setOnline(true));
    // As the window's offline notice does.
    void refreshChats();
    await screen.findAllByText(setup.shows);
    expect(screen.queryByText("Нет связи")).toBeNull();
  });
});

/** Replies in another form, as a body cut short or garbled gives: what they bring is unknown, so it is not nothing. */
const RUBBISH: [screen: string, reply: object][] = [
  ["an image session", {}],
  ["an image session", { messages: "много" }],
  ["the media library", {}],
  ["the media library", { items: "много" }],
];

test.each(RUBBISH)("%s answered with %j did not load, and the retry loads it", async (name, rubbish) => {
  const setup = SCREENS[name] as Screen;
  const service = fakeService({ ...setup.routes, [setup.route]: rubbish });
  render(setup.render());
  await screen.findByText("Не открылось");
  expect(screen.queryAllByText(setup.never ?? setup.shows)).toEqual([]);
  service.on(setup.route, setup.answer);
  fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
  await screen.findAllByText(setup.shows);
});
