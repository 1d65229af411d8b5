import { useEffect, useState } from "react";
import { toast } from "@/shared/events";
import { Segmented, useFocusFirstMarked, ViewBody, ViewHeader } from "@/shared/ui";
import { useReveal } from "../useReveal";
import { FormCard } from "./form/FormCard";
import { TemplatePicker } from "./form/TemplatePicker";
import { MyRequisites } from "./parties/MyRequisites";
import { DocHistory } from "./result/DocHistory";
import { DocResult } from "./result/DocResult";
import { useBuilder } from "./useBuilder";
import "./builder.css";

type Tab = "new" | "history" | "req";

const counted = (label: string, { length }: unknown[]) => (length > 0 ? `${label} · ${length}` : label);

export function DocBuilder() {
  const [tab, setTab] = useState<Tab>("new");
  const reveal = useReveal();
  const builder = useBuilder(reveal);
  const { history, requisites } = builder.lists;
  const { result, error, fieldErrors } = builder.state;
  // The refusal is told at the form's foot, and the fields that it marked may lie far above.
  useFocusFirstMarked(reveal.scrollRef, error ? fieldErrors : null);
  const listError = builder.loaded.error;

  // The form goes on without the lists, so there a toast tells that they did not come. The tabs that show them say so
  // in their place.
  const onForm = tab === "new";
  useEffect(() => {
    if (listError && onForm) toast(listError);
  }, [listError, onForm]);

  async function open(id: string) {
    if (await builder.open(id)) setTab("new");
  }

  return (
    <section className="view dt-view">
      <ViewHeader title="Документы по шаблону" sub="Договоры, счета, акты и заявления - Word, PDF, Excel">
        <Segmented<Tab>
          asTabs
          label="Документы"
          className="dt-tabs"
          value={tab}
          onChange={setTab}
          items={[
            ["new", "Новый документ"],
            ["history", counted("История", history)],
            ["req", counted("Мои реквизиты", requisites)],
          ]}
        />
      </ViewHeader>
      <ViewBody key={tab} ref={reveal.scrollRef} width="narrow">
        {tab === "history" && <DocHistory loaded={builder.loaded} onOpen={open} onDelete={builder.remove} />}
        {tab === "req" && <MyRequisites loaded={builder.loaded} />}
        {tab === "new" && (
          <>
            <TemplatePicker
              value={builder.template.id}
              onChange={(template) => builder.dispatch({ type: "choose-template", template })}
            />
            <FormCard key={builder.state.draft} builder={builder} />
            {result && (
              <DocResult
                key={`${result.id} ${result.updated_at}`}
                ref={reveal.resultRef}
                doc={result}
                busy={builder.savingText}
                onSave={(model) => builder.saveText(result.id, model)}
                onNew={builder.startAnew}
              />
            )}
          </>
        )}
      </ViewBody>
    </section>
  );
}
