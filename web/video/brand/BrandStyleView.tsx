import { useState } from "react";
import { ChoiceField, ToolIntro } from "../kit";
import { BrandStyleEditor } from "./BrandStyleEditor";

const FORMATS = [
  ["9:16", "Вертикальный 9:16"],
  ["16:9", "Горизонтальный 16:9"],
] as const;

export function BrandStyleView() {
  const [format, setFormat] = useState("9:16");
  return (
    <>
      <ToolIntro title="Фирменный стиль">
        Логотип, шрифт и цвета субтитров - один раз здесь, и они ложатся на клипы «Нарезки» и ролики «Режиссёра».
        Выключить можно для отдельной задачи.
      </ToolIntro>
      <section className="card vt-card">
        <ChoiceField label="Предпросмотр для кадра" items={FORMATS} value={format} onChange={setFormat} />
        <BrandStyleEditor style="classic" mode="word" format={format} />
      </section>
    </>
  );
}
