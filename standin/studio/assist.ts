import { is, readJson, refuse, type Service } from "../core/index.ts";

export const lyricsAbout = (idea: string) =>
  `[Куплет 1]\n${idea}\nЭти строки сложил тестовый сервис\n\n[Припев]\nЛя-ля-ля, мотив простой,\nПодпевай за нами, пой`;

const WRITERS = {
  image: (idea: string) => `${idea}, мягкий свет, высокая детализация`,
  video: (idea: string) => `${idea}, плавное движение камеры, кинематографичный свет`,
  lyrics: lyricsAbout,
  style: () => "инди-поп, тёплые гитары, 110 bpm",
};

export function assistRoute({ app, accounts, clock }: Service): void {
  app.post("/api/assist", async (c) => {
    accounts.require(c);
    const { task, text } = await readJson(c, { task: is.oneOf("image", "video", "lyrics", "style"), text: is.string });
    if (!text.trim()) refuse(400, "Пустой запрос");
    await clock.step("assist", 900);
    return c.json({ text: WRITERS[task](text.trim()) });
  });
}
