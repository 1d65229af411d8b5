import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import type { StudioSeed } from "@/shared/navigation";
import type { Message } from "@/shared/service";
import { aMessage, collectEvents, fakeService, reply, type SentRequest, streamOf } from "@/shared/testing";
import { urlAttachment } from "./form";
import { ImageStudio } from "./ImageStudio";

const REFERENCES = ["/1", "/2", "/3"].map((url) => urlAttachment(url));

function uploaded({ body }: SentRequest) {
  const [[, { name }]] = body as [[string, File]];
  return name === "bad.png" ? reply(413, { error: "Велик" })() : urlAttachment(`/${name}`);
}

function openStudio(seed: StudioSeed, messages: Message[] = []) {
  const service = fakeService({
    "GET /api/chats/c": { messages },
    "POST /api/chat": streamOf(),
    "POST /api/upload": uploaded,
  });
  const onGo = vi.fn();
  render(<ImageStudio chatId="c" seed={seed} onGo={onGo} />);
  async function submitted() {
    submit();
    await waitFor(() => expect(service.sent("GET /api/me")).toHaveLength(1));
    return service.sent("POST /api/chat")[0]?.body;
  }
  return { onGo, submitted };
}

const click = (text: string | RegExp) => fireEvent.click(screen.getByText(text));
const submit = (keys = {}) => fireEvent.keyDown(document.body, { key: "Enter", ctrlKey: true, ...keys });
const references = () => screen.queryAllByAltText(/^Референс/).map((image) => image.getAttribute("src"));

function paste(...names: string[]) {
  const files = names.map(
    (name) => new File(["x"], name, { type: name.endsWith(".png") ? "image/png" : "text/plain" }),
  );
  fireEvent.paste(screen.getByLabelText("Промпт"), { clipboardData: { files } });
}

const generated = (answer: Partial<Message>) => [
  aMessage({ id: "q", role: "user", content: "кот", attachments: REFERENCES, params: { aspect: "21:9", count: 4 } }),
  aMessage({ id: "a", model_id: "nano-banana-2-lite", ...answer }),
];

beforeEach(() => localStorage.clear());

test("the form follows the model, and keeps its negative text", async () => {
  const { submitted } = openStudio({ model: "qwen-image-3", prompt: " кот ", atts: REFERENCES });
  for (const option of ["3:2", "×4", "2K"]) click(option);
  fireEvent.change(screen.getByLabelText("Чего не должно быть"), { target: { value: " текст " } });
  click("Улучшить качество");
  expect(await submitted()).toEqual({
    models: ["recraft-upscale"],
    content: "",
    attachments: REFERENCES.slice(0, 1),
    chatId: "c",
    media: { count: 1, negative: "текст" },
  });
});

test.each([
  ["gemini-pro-image", "112 кр.", { content: "кот", attachments: REFERENCES, media: { aspect: "1:1", count: 2 } }],
  ["flux-2", "20 кр.", { content: "кот", attachments: [], media: { aspect: "1:1", count: 4 } }],
  ["remove-bg", "2 кр.", { content: "", attachments: REFERENCES.slice(0, 1), media: { count: 1 } }],
])("another model's generation comes back fitted to %s, at its price", async (model, price, sent) => {
  const { submitted } = openStudio({ model }, generated({ status: "pending" }));
  fireEvent.click(await screen.findByText("Изменить"));
  expect(screen.getByText(price)).toBeTruthy();
  expect(await submitted()).toMatchObject(sent);
});

test.each([
  [{ model: "flux-2" }, "Опишите картинку"],
  [{ model: "remove-bg" }, "Загрузите фото"],
  [{ model: "ideogram-edit", atts: REFERENCES }, "Выделите область, которую нужно заменить"],
])("an incomplete form %j says what it lacks", async (seed, text) => {
  const toasts = collectEvents("toast");
  openStudio(seed);
  submit({ shiftKey: true });
  submit({ repeat: true });
  submit();
  await waitFor(() => expect(toasts).toEqual([text]));
});

test("only pictures are taken, four in all, and only by a model that can use them", async () => {
  const toasts = collectEvents("toast");
  openStudio({ atts: REFERENCES });
  paste("notes.txt", "bad.png", "a.png", "b.png");
  await waitFor(() => expect(references()).toEqual(["/1", "/2", "/3", "/a.png"]));
  click("FLUX.2");
  expect(references()).toEqual([]);
  paste("notes.txt");
  paste("a.png");
  await waitFor(() =>
    expect(toasts).toEqual([
      "bad.png: Велик",
      "Нужна картинка: JPG, PNG или WebP",
      "FLUX.2 рисует только по тексту - выберите модель с референсами",
    ]),
  );
});

test("an answer that ends without a picture is a failure", async () => {
  openStudio({}, generated({ status: "done" }));
  await screen.findByText("Модель не справилась");
});

test("the viewer stops at the last picture and hands it on", async () => {
  const media = ["/x", "/y"].map((url) => ({ type: "image", url }) as const);
  const { onGo } = openStudio({}, generated({ media }));
  for (const action of ["Взять как референс", "Оживить в видео"]) {
    const [first] = await screen.findAllByAltText("кот");
    if (first) fireEvent.click(first);
    for (const key of ["ArrowLeft", "ArrowRight", "ArrowRight"]) fireEvent.keyDown(document.body, { key });
    click(action);
  }
  expect(references()).toEqual(["/y"]);
  expect(onGo).toHaveBeenCalledWith("video", { atts: [urlAttachment("/y", "кадр.png")], prompt: "" });
});

test.each([
  ["nano-banana-2-lite", "nano-banana-2-lite", ["Взять как референс", "Ещё варианты"]],
  ["flux-2", "remove-bg", []],
])("with %s chosen, the viewer offers for a result of %s", async (chosen, answering, more) => {
  const media = [{ type: "image", url: "/x" } as const];
  openStudio({ model: chosen }, generated({ model_id: answering, media }));
  fireEvent.click(await screen.findByAltText("кот"));
  const offered = [...document.querySelectorAll(".st-next b")].map(({ textContent }) => textContent);
  expect(offered).toEqual(["Оживить в видео", "Улучшить качество", "Убрать фон", "Заменить фрагмент", ...more]);
});
