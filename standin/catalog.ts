import { findModel } from "../web/shared/catalog/models.ts";
import type { ModelRecord } from "../web/shared/catalog/types.ts";
import type { Service } from "./core/index.ts";

/** Models that the shipped catalogue lacks, as if the service had added them after the release. */
const models: ModelRecord[] = [
  {
    id: "standin-echo",
    name: "Эхо",
    vendor: "Тестовый сервис",
    kind: "text",
    letter: "Э",
    color: "#0E8A7D",
    blurb: "Модель, которую добавил тестовый сервис",
    caps: ["text"],
    popular: false,
    bucket: "fast",
    weight: 1,
  },
  {
    id: "standin-sketch",
    name: "Набросок",
    vendor: "Тестовый сервис",
    kind: "image",
    letter: "Н",
    color: "#B4532A",
    blurb: "Картинки от тестового сервиса",
    caps: ["image"],
    popular: false,
    bucket: "media",
    weight: 3,
    media: { aspects: ["1:1", "16:9"], maxImages: 2, prices: { "||1|": 3, "||2|": 6 } },
  },
];

export const modelById = (id: string | undefined) => findModel(id) ?? models.find((model) => model.id === id);

export function catalog({ app }: Service): void {
  // The client asks before anyone has signed in, so no token is needed.
  app.get("/api/app/catalog", (c) => c.json({ models }));
}
