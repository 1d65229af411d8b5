import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import type { StudioSeed } from "@/shared/navigation";
import type { Message } from "@/shared/service";
import { aMessage, collectEvents, fakeService, streamOf } from "@/shared/testing";
import { VideoStudio } from "./VideoStudio";

const pictures = (count: number) =>
  Array.from({ length: count }, (_, n) => ({ name: `${n}.png`, type: "image/png", url: `/${n}`, size: 1 }));

const click = (text: string | RegExp) => fireEvent.click(screen.getByText(text));
const submit = () => fireEvent.keyDown(document.body, { key: "Enter", ctrlKey: true });

function openStudio(seed: StudioSeed, messages: Message[] = []) {
  const service = fakeService({
    "GET /api/chats/c": { messages },
    "POST /api/chat": streamOf(),
    "GET /api/heroes": { heroes: [{ id: "h", name: "Аня", refs: ["/аня"], sheet: null }] },
  });
  render(<VideoStudio chatId="c" seed={{ prompt: "кот", ...seed }} onGo={vi.fn()} />);
  return async function submitted() {
    submit();
    await waitFor(() => expect(service.sent("GET /api/me")).toHaveLength(1));
    return service.sent("POST /api/chat")[0]?.body as { models: string[]; attachments: unknown[]; media: object };
  };
}

const shotByReferences = (count: number) => [
  aMessage({
    id: "q",
    role: "user",
    content: "пёс",
    attachments: pictures(count),
    params: {
      frames: "refs",
      aspect: "21:9",
      duration: 15,
      resolution: "480p",
      seed: 7,
      negative: "шум",
      audio: false,
    },
  }),
  aMessage({ id: "a", model_id: "seedance-2.5", status: "error" }),
];

test("opened with a picture, a text-only model gives way to one that animates it", async () => {
  const { models, attachments, media } = await openStudio({ model: "kling-3-turbo", atts: pictures(2) })();
  expect([models, attachments]).toEqual([["veo-3.1-lite"], pictures(2)]);
  expect(media).toMatchObject({ frames: "firstlast" });
});

test.each([
  ["veo-3.1-lite", 3, { frames: "refs", aspect: "16:9", duration: 8, resolution: "720p" }],
  [
    "wan-3",
    1,
    { frames: "first", aspect: "16:9", duration: 15, resolution: "480p", seed: 7, negative: "шум", audio: false },
  ],
  ["kling-3-turbo", 0, { aspect: "16:9", duration: 15, resolution: "720p" }],
])("«Изменить» sends %s only what it offers", async (model, count, params) => {
  const submitted = openStudio({ model }, shotByReferences(4));
  fireEvent.click(await screen.findByText("Изменить"));
  const { attachments = [], media } = await submitted();
  expect([attachments, media]).toEqual([pictures(count), params]);
});

test("a change of model keeps to the length that references allow", async () => {
  const submitted = openStudio({ model: "grok-imagine" }, shotByReferences(1));
  fireEvent.click(await screen.findByText("Изменить"));
  click("6 с");
  click("Veo 3.1 Fast");
  expect((await submitted()).media).toMatchObject({ duration: 8 });
});

test("a hero needs a model with references, and room among them", async () => {
  const toasts = collectEvents("toast");
  const submitted = openStudio({ model: "runway" }, shotByReferences(3));
  async function addHero() {
    click("Герой");
    fireEvent.click(await screen.findByText("Аня"));
  }
  await addHero();
  click("Veo 3.1 Lite");
  click("Изменить");
  await addHero();
  expect(toasts).toEqual([
    "Runway не снимает по референсам. С героем снимают: Veo 3.1 Lite, Veo 3.1 Fast, Seedance 2 Fast",
    "Места для фото больше нет - эта модель берёт до 3. Уберите лишние референсы",
  ]);

  click("Кадры");
  submit();
  expect(toasts.at(-1)).toBe("Загрузите первый кадр");
  await addHero();
  expect(await submitted()).toMatchObject({ attachments: [{ url: "/аня" }], media: { frames: "refs" } });
});

test("a seed keeps nine digits", async () => {
  const submitted = openStudio({ model: "wan-3" });
  fireEvent.change(screen.getByLabelText("Сид"), { target: { value: "12a34567890" } });
  expect((await submitted()).media).toMatchObject({ seed: 123456789, audio: true });
});
