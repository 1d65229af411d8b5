import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { pickFiles } from "@/shared/desktop";
import { OfflineError } from "@/shared/service";
import { setStore } from "@/shared/store";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { AssistantsView } from "./AssistantsView";
import { fetchCatalog } from "./api";

vi.mock(import("@/shared/desktop"), async (original) => ({ ...(await original()), pickFiles: vi.fn() }));

const ID = "as_12345678";
const PATH = `/api/assistants/${ID}`;
const LAWYER = { id: ID, name: "Юрист", avatar: { kind: "letter", v: "", color: "#D4F36B" }, starters: ["Раз", "Два"] };

const click = async (text: string) => userEvent.click(await screen.findByText(text));

function show(arg?: string) {
  setStore({ me: { user: { id: "u" } } });
  const onStart = vi.fn();
  render(<AssistantsView arg={arg} onStart={onStart} />);
  return onStart;
}

test("a refused catalogue is read from the public page, but an outage is not hidden", async () => {
  const page = `<a class="ac-row" href="/pricing"></a>
    <a class="ac-row" href="/assistants/as_one?ref=1"><i class="asst-av" style="background:#B9C3FF"> Ю </i>
      <p class="ac-txt"><b>Юрист</b><small>Договоры</small></p><p class="ac-meta"><span>Право</span><span></span></p></a>
    <a class="ac-row" href="/assistants/as_two"><img class="asst-av" src="/a.png"></a>`;
  const service = fakeService({ "GET /assistants": () => new Response(page) });
  const load = () => fetchCatalog({ search: " юр ", category: "law", sort: "popular" }, new AbortController().signal);
  expect(await load()).toMatchObject([
    { id: "as_one", name: "Юрист", avatar: { kind: "letter", v: "Ю", color: "#B9C3FF" }, meta: ["Право"] },
    { id: "as_two", name: "Ассистент", avatar: { kind: "image", v: "/a.png", color: "#D4F36B" } },
  ]);
  expect(service.sent().map(({ url }) => decodeURI(url.search))).toEqual(["?q=юр&category=law", "?q=юр&c=law"]);

  service.on("GET /api/assistants/catalog", new TypeError());
  await expect(load()).rejects.toThrow(OfflineError);
});

test("a search is asked for once typing stops, a clear at once, and a late reply to an older one is dropped", async () => {
  let answerOlder = (_: object) => {};
  const older = new Promise((resolve) => {
    answerOlder = resolve;
  });
  const service = fakeService({
    "GET /api/assistants/catalog": ({ url }) => {
      const search = url.searchParams.get("q");
      if (search === "юр") return older;
      return { assistants: search ? [] : [LAWYER] };
    },
  });
  show();
  await screen.findByText("Юрист");
  const field = screen.getByPlaceholderText("Поиск: договоры, посты, английский, Excel");
  const asked = () => service.sent("GET /api/assistants/catalog").map(({ url }) => url.searchParams.get("q"));
  await userEvent.type(field, "юр");
  await expect.poll(asked).toEqual([null, "юр"]);
  await userEvent.type(field, "ист");
  await screen.findByText("Ничего не нашлось - попробуйте другой запрос или категорию.");
  answerOlder({ assistants: [LAWYER] });
  await new Promise((resolve) => setTimeout(resolve));
  expect(screen.queryByText("Юрист")).toBeNull();
  await userEvent.click(screen.getByLabelText("Очистить"));
  await expect.poll(asked, { timeout: 200 }).toEqual([null, "юр", "юрист", null]);
  await screen.findByText("Юрист");
});

test("a second vote withdraws the first, and a chosen starter leads in the new chat", async () => {
  const service = fakeService({
    "GET /api/assistants/catalog": { assistants: [LAWYER] },
    [`GET ${PATH}`]: { ...LAWYER, model_id: "unlisted" },
    [`POST ${PATH}/vote`]: { up: 1, down: 0, mine: 1 },
  });
  const onStart = show();
  for (const text of ["Юрист", "Нравится · 0", "Нравится · 1", "Два"]) await click(text);
  expect(service.sent(`POST ${PATH}/vote`).map(({ body }) => body)).toEqual([{ vote: 1 }, { vote: 0 }]);
  expect(onStart.mock.lastCall).toMatchObject([{ assistant: ID, model: "auto", asst: { starters: ["Два", "Раз"] } }]);
});

test("a created assistant is edited on, and shows what moderation said", async () => {
  const service = fakeService({
    "POST /api/assistants": { id: ID },
    [`GET ${PATH}`]: LAWYER,
    [`PATCH ${PATH}`]: { status: "rejected", flags: [{ text: "Нет описания" }] },
  });
  show("new");
  await userEvent.type(screen.getByLabelText("Название"), "Юрист");
  await click("Ещё вопрос");
  await userEvent.type(screen.getByLabelText("Вопрос 2"), " Два ");
  for (const text of ["Создать", "В каталоге", "Сохранить"]) await click(text);
  await screen.findByText("Сохранено, но в каталог не принят - см. замечания");
  screen.getByText("Нет описания");
  expect(service.sent(`PATCH ${PATH}`)[0]?.body).toMatchObject({ starters: ["Два"], visibility: "public" });
});

test.each([
  ["Нужен вход", reply(403, { needLogin: true })],
  ["Не открылось", reply(500)],
])("a failed list of one's own is headed «%s»", async (heading, answer) => {
  fakeService({ "GET /api/assistants": answer });
  show("my");
  await screen.findByText(heading);
});

test.each([
  ["Править может только автор", { ...LAWYER, own: false }],
  ["Сбой", reply(500, { error: "Сбой" })],
])("an editor that cannot open says «%s» and offers the way back", async (text, answer) => {
  fakeService({ "GET /api/assistants": { assistants: [LAWYER] }, [`GET ${PATH}`]: answer });
  show("my");
  await click("Изменить");
  await screen.findByText(text);
  expect(screen.queryByLabelText("Название")).toBeNull();
  await userEvent.click(screen.getByRole("button", { name: "Мои ассистенты" }));
  await screen.findByText("Юрист");
});

test("only a picture of at most 2 MiB becomes the avatar", async () => {
  const toasts = collectEvents("toast");
  const service = fakeService({ "POST /api/assistants/avatar": { url: "/media/a.png" } });
  const picture = (type: string, bytes: number) => ({ name: "a", type, data: new Uint8Array(bytes) });
  vi.mocked(pickFiles)
    .mockResolvedValueOnce([picture("image/png", 2_500_000)])
    .mockResolvedValueOnce([picture("application/pdf", 10), picture("image/svg+xml", 10)])
    .mockResolvedValueOnce([picture("application/pdf", 10), picture("image/webp", 2 * 1024 * 1024)]);
  show("new");
  for (let pick = 0; pick < 3; pick++) await click("Картинка");
  await expect.poll(() => service.sent("POST /api/assistants/avatar").length).toBe(1);
  expect(toasts).toEqual(["Картинка больше 2 МБ", "Подойдёт картинка PNG, JPG, WebP или GIF до 2 МБ"]);
  await expect
    .poll(() => screen.getByLabelText("Предпросмотр").querySelector("img")?.getAttribute("src"))
    .toMatch(/\/media\/a\.png$/);
});

test("a late list of the knowledge base does not bring a deleted file back", async () => {
  const files = ["прайс", "меню"].map((name) => ({ id: name, name, size: 1 }));
  const service = fakeService({
    "GET /api/assistants": { assistants: [LAWYER] },
    [`GET ${PATH}`]: { ...LAWYER, own: true, files },
    [`DELETE ${PATH}/files`]: {},
  });
  show("my");
  await click("Изменить");
  const buttons = await screen.findAllByLabelText("Удалить файл");
  let answerLate = (_: object) => {};
  const late = new Promise((resolve) => {
    answerLate = resolve;
  });
  const replies = [late, { files: [] }];
  service.on(`GET ${PATH}`, () => replies.shift());
  for (const button of buttons) await userEvent.click(button);
  await screen.findByText("База знаний · 0 из 20");
  answerLate({ files: files.slice(1) });
  await click("Ещё вопрос");
  expect(screen.queryByText("меню")).toBeNull();
});
