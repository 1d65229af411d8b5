import { type KeyboardEvent, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { IconSparkle } from "@/shared/icons";
import { Button, Chip, TextArea } from "@/shared/ui";
import { SITE_TEMPLATES } from "./templates";

/** Starts a site from the user's words or from a template. */
export function NewSite({ onNew }: { onNew: (text: string) => void }) {
  const field = useRef<HTMLTextAreaElement>(null);
  const [{ text, template }, setDraft] = useState<{ text: string; template?: string }>({ text: "" });
  const request = text.trim();

  function choose(title: string, prompt: string) {
    // The selection needs the text to be in the field already.
    flushSync(() => setDraft({ text: prompt, template: title }));
    field.current?.focus();
    field.current?.setSelectionRange(prompt.indexOf("["), prompt.indexOf("]") + 1);
  }

  function onKeyDown(event: KeyboardEvent) {
    if (event.key !== "Enter" || !(event.metaKey || event.ctrlKey)) return;
    event.preventDefault();
    if (request) onNew(request);
  }

  return (
    <section className="shx-hero">
      <h1>Опишите бизнес - получите сайт</h1>
      <p>
        Нейросеть соберёт страницу за минуту. Поправите её словами или прямо на странице и опубликуете с HTTPS - на
        бесплатном адресе или своём домене.
      </p>
      <div className="shx-new">
        <TextArea
          ref={field}
          className="bare-input"
          autoFocus
          placeholder="Например: сайт студии йоги в Казани - расписание, тренеры, цены абонементов, запись через WhatsApp"
          value={text}
          onChange={(typed) => setDraft({ text: typed })}
          onKeyDown={onKeyDown}
        />
        <div className="shx-new-f">
          <small>
            {template
              ? "Замените [скобки] своими данными - или отправьте как есть, поправите потом"
              : "Своими словами: чем занимаетесь, город, что должно быть на сайте"}
          </small>
          <button type="button" className="shx-blank" onClick={() => onNew("")}>
            Пустой проект
          </button>
          <Button
            variant="primary"
            className="shx-go"
            icon={<IconSparkle />}
            disabled={!request}
            onClick={() => onNew(request)}
          >
            Сделать сайт
          </Button>
        </div>
      </div>
      <fieldset className="shx-starters" aria-label="Готовые заготовки">
        <span className="shx-starters-l">Или начните с заготовки:</span>
        {SITE_TEMPLATES.map(({ title, subtitle, color, Icon, prompt }) => (
          <Chip key={title} on={title === template} title={prompt} onClick={() => choose(title, prompt)}>
            <i style={{ color }}>
              <Icon size={14} />
            </i>
            <b>{title}</b>
            <small>{subtitle}</small>
          </Chip>
        ))}
      </fieldset>
    </section>
  );
}
