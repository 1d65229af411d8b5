import { Chip, Field, TextArea } from "@/shared/ui";
import type { HeroEditorState } from "./useHeroEditor";

/** What an invented hero is drawn from. */
export function HeroDescription({ editor, styles }: { editor: HeroEditorState; styles: readonly string[] }) {
  const { draft, edit } = editor;
  return (
    <>
      <Field label="Каким он должен быть">
        <TextArea
          maxLength={600}
          placeholder="Рыжий кот-детектив в коричневом плаще и шляпе, зелёные глаза, хитрая улыбка"
          value={draft.desc}
          onChange={(desc) => edit({ desc })}
        />
      </Field>
      <Field group label="Стиль">
        <div className="hstack wrap">
          {styles.map((style) => (
            <Chip key={style} on={style === draft.style} onClick={() => edit({ style })}>
              {style}
            </Chip>
          ))}
        </div>
      </Field>
    </>
  );
}
