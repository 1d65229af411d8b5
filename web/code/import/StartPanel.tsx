import type { FormEvent, Ref } from "react";
import { emit } from "@/shared/events";
import { IconFolder, IconLock } from "@/shared/icons";
import { STARTER_TEMPLATES } from "./templates";
import type { ProjectImport } from "./useProjectImport";
import "./start.css";

export function StartPanel({ importer, addressRef }: { importer: ProjectImport; addressRef: Ref<HTMLInputElement> }) {
  const { url, setUrl, token, setToken, busy, github, pickFolder } = importer;

  function clone(event: FormEvent) {
    event.preventDefault();
    void github();
  }

  return (
    <form className="ide-start" onSubmit={clone}>
      <p>Проект пуст. Откройте свой код или начните с шаблона - модель справа напишет файлы.</p>
      <button type="button" className="ide-start-btn" disabled={busy !== null} onClick={pickFolder}>
        <IconFolder size={14} />
        {busy === "dir" ? "Читаем папку…" : "Открыть папку"}
      </button>
      <div className="ide-clone">
        <input
          ref={addressRef}
          aria-label="Ссылка на GitHub"
          placeholder="github.com/владелец/репозиторий"
          spellCheck={false}
          value={url}
          onChange={(event) => setUrl(event.target.value)}
        />
        <button type="submit" disabled={busy !== null || !url.trim()}>
          {busy === "gh" ? "…" : "Клонировать"}
        </button>
      </div>
      {token === null ? (
        <button type="button" className="ide-link" onClick={() => setToken("")}>
          <IconLock size={12} />
          Закрытый репозиторий
        </button>
      ) : (
        <input
          className="ide-token"
          type="password"
          autoComplete="off"
          aria-label="Токен GitHub"
          placeholder="Токен GitHub (Contents: Read)"
          value={token}
          onChange={(event) => setToken(event.target.value)}
        />
      )}
      <h3>Шаблоны</h3>
      <div>
        {STARTER_TEMPLATES.map(({ title, subtitle, prompt }) => (
          <button key={title} type="button" className="ide-tpl" onClick={() => emit("code-setinput", prompt)}>
            {title}
            <small className="ellipsis">{subtitle}</small>
          </button>
        ))}
      </div>
    </form>
  );
}
