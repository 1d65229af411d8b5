import { AUTO_MODEL, modelsOfKind } from "@/shared/catalog";
import { formatCount } from "@/shared/text";
import { Button, Checkbox, Field, Input, Select, TextArea } from "@/shared/ui";
import { CATEGORIES, LIMITS } from "../options";
import type { Assistant } from "../types";
import { AvatarField } from "./AvatarField";
import { KnowledgeField } from "./KnowledgeField";
import { Preview } from "./Preview";
import { StartersField } from "./StartersField";
import { useEditor } from "./useEditor";
import { VisibilityField } from "./VisibilityField";

const modelOptions = (): [string, string][] => [
  [AUTO_MODEL, "Авто - под каждый вопрос"],
  ...modelsOfKind("text").map(({ id, name }): [string, string] => [id, name]),
];

export function EditorForm({ initial, onChat }: { initial?: Assistant; onChat: (id: string) => void }) {
  const { form, change, saved, reloadFiles, save, saving, outcome } = useEditor(initial);
  const saveLabel = saved ? "Сохранить" : "Создать";
  const length = `${formatCount(form.instructions.length)} из 12 000.`;

  return (
    <div className="as-editor">
      <div className="as-form">
        <Field label="Название">
          <Input
            placeholder="Например: «Юрист по аренде» или «Репетитор по английскому»"
            maxLength={LIMITS.name}
            value={form.name}
            onChange={(name) => change({ name })}
          />
        </Field>
        <AvatarField name={form.name} avatar={form.avatar} onChange={(avatar) => change({ avatar })} />
        <Field label="Коротко, что умеет" hint="Видят все, кому доступен ассистент. До 300 знаков.">
          <Input
            placeholder="Проверяет договор аренды и предлагает правки"
            maxLength={LIMITS.description}
            value={form.description}
            onChange={(description) => change({ description })}
          />
        </Field>
        <Field
          label="Инструкция"
          hint={`Модель получает её в начале каждого чата. Остальные пользователи инструкцию не видят. ${length}`}
        >
          <TextArea
            rows={9}
            placeholder="Кто он, что делает и как отвечает. Например: «Ты юрист по аренде жилья в РФ. Проверяй договор со стороны арендатора. Ответ - таблица: пункт, риск, как исправить»."
            maxLength={LIMITS.instructions}
            value={form.instructions}
            onChange={(instructions) => change({ instructions })}
          />
        </Field>
        <StartersField starters={form.starters} onChange={(starters) => change({ starters })} />
        <div className="as-pair">
          <Field label="Модель">
            <Select items={modelOptions()} value={form.model_id} onChange={(model_id) => change({ model_id })} />
          </Field>
          <Field label="Категория">
            <Select items={CATEGORIES} value={form.category} onChange={(category) => change({ category })} />
          </Field>
        </div>
        <Checkbox checked={form.search} onChange={(search) => change({ search })}>
          Искать в интернете по умолчанию
        </Checkbox>
        {saved ? (
          <KnowledgeField assistant={saved} onChanged={() => reloadFiles(saved.id)} />
        ) : (
          <Field group label="База знаний">
            <p className="as-drop muted">Файлы можно добавить после сохранения.</p>
          </Field>
        )}
        <VisibilityField value={form.visibility} moderation={saved} onChange={(visibility) => change({ visibility })} />
        <div className="hstack wrap">
          <Button variant="primary" disabled={saving || !form.name.trim()} onClick={save}>
            {saving ? "Сохраняем…" : saveLabel}
          </Button>
          {saved && <Button onClick={() => onChat(saved.id)}>Проверить в чате</Button>}
          <span className={outcome?.failed ? "err" : "muted"} role="status">
            {outcome?.text}
          </span>
        </div>
      </div>
      <Preview form={form} statusText={saved?.statusText} />
    </div>
  );
}
