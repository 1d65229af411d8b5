import { useState } from "react";
import { findModel } from "@/shared/catalog";
import { useAction } from "@/shared/hooks";
import { apiErrorText } from "@/shared/service";
import { refreshMe } from "@/shared/store";
import { ViewBody, ViewHeader } from "@/shared/ui";
import { SubmitRow } from "../parts";
import { makeSlides, type SlidesOrder, type SlidesReply } from "./api";
import { OrderFields } from "./OrderFields";
import { SLIDE_MODELS } from "./options";
import { SlidesResult } from "./SlidesResult";
import "./slides.css";

const MIN_TOPIC_LENGTH = 3;

export function SlidesTool() {
  const models = SLIDE_MODELS.flatMap((id) => findModel(id) ?? []);
  const [order, setOrder] = useState<SlidesOrder>({
    topic: "",
    details: "",
    count: 8,
    style: "business",
    theme: "light",
    model: models[0]?.id,
  });
  const [error, setError] = useState("");
  const [result, setResult] = useState<SlidesReply>();

  const [make, busy] = useAction(
    async () => {
      setError("");
      // The last presentation stays until the next has come: a request that fails must not take it away.
      setResult(await makeSlides(order).finally(() => void refreshMe()));
    },
    (failure) => setError(apiErrorText(failure)),
  );

  return (
    <section className="view">
      <ViewHeader title="Слайды" sub="Презентация PowerPoint по теме - текст можно править" />
      <ViewBody width="narrow">
        <div className="card tl-card">
          <OrderFields order={order} models={models} onChange={(change) => setOrder({ ...order, ...change })} />
          <SubmitRow
            label="Сделать презентацию"
            progress={busy && "Собираю слайды… около минуты"}
            disabled={order.topic.trim().length < MIN_TOPIC_LENGTH}
            error={error}
            note={`Спишется один запрос к ${findModel(order.model)?.name ?? "модели"}. Файл откроется в PowerPoint, Keynote и Google Slides.`}
            onSubmit={make}
          />
        </div>
        {result && <SlidesResult result={result} />}
      </ViewBody>
    </section>
  );
}
