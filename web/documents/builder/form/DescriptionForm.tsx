import { TextArea } from "@/shared/ui";
import { SubmitRow } from "../../parts";
import type { Builder } from "../useBuilder";

const MIN_LENGTH = 10;

const SERVICES_EXAMPLE =
  "Например: договор с ИП Петровым на настройку рекламы в Директе, 45 000 ₽ за настройку и 25 000 ₽ в месяц за ведение 3 месяца, аванс 50%, срок до конца января";
const GENERAL_HINT = "Опишите своими словами: кто, кому, что, за сколько и в какой срок";

export function DescriptionForm({ builder }: { builder: Builder }) {
  const { template, state, dispatch } = builder;
  return (
    <>
      <TextArea
        aria-label="Описание документа"
        rows={6}
        maxLength={4000}
        placeholder={template.id === "services" ? SERVICES_EXAMPLE : GENERAL_HINT}
        value={state.words}
        onChange={(words) => dispatch({ type: "set", change: { words } })}
      />
      <SubmitRow
        label="Разложить по полям"
        progress={builder.parsing && "Разбираю…"}
        disabled={builder.busy || state.words.trim().length < MIN_LENGTH}
        error={state.error}
        note="1 быстрый запрос. Дальше проверите поля и составите документ."
        onSubmit={builder.parse}
      />
    </>
  );
}
