import { IconClose, IconPlus } from "@/shared/icons";
import { Button, Field, IconButton, Input } from "@/shared/ui";
import { LIMITS } from "../options";

export function StartersField({ starters, onChange }: { starters: string[]; onChange: (starters: string[]) => void }) {
  const remove = (index: number) => onChange(starters.length > 1 ? starters.toSpliced(index, 1) : [""]);

  return (
    <Field
      group
      label="Стартовые вопросы"
      hint="Кнопки на пустом экране чата - чтобы было понятно, с чего начать. До 4."
    >
      {starters.map((starter, index) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: a line has nothing but its place, and no state of its own
        <div key={index} className="hstack">
          <Input
            aria-label={`Вопрос ${index + 1}`}
            placeholder="Проверь мой договор аренды"
            maxLength={LIMITS.starter}
            value={starter}
            onChange={(text) => onChange(starters.with(index, text))}
          />
          <IconButton label="Убрать" onClick={() => remove(index)}>
            <IconClose size={14} />
          </IconButton>
        </div>
      ))}
      {starters.length < LIMITS.starters && (
        <div>
          <Button variant="ghost" size="sm" icon={<IconPlus size={14} />} onClick={() => onChange([...starters, ""])}>
            Ещё вопрос
          </Button>
        </div>
      )}
    </Field>
  );
}
