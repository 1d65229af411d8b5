import { useAction } from "@/shared/hooks";
import { IconDownload } from "@/shared/icons";
import { countText } from "@/shared/text";
import { Button } from "@/shared/ui";
import { dotted } from "../dotted";
import { ResultHeader, RowLines } from "../parts";
import type { SlidesReply } from "./api";
import { saveSlides } from "./file";
import { SLIDE_LAYOUTS } from "./options";

export function SlidesResult({ result }: { result: SlidesReply }) {
  const [save, saving] = useAction(() => saveSlides(result));
  const { title, slides } = result;
  const hasNotes = slides.some(({ notes }) => notes);
  return (
    <section className="card tl-card">
      <ResultHeader
        title={title}
        about={dotted(countText(slides.length, "слайд", "слайда", "слайдов"), hasNotes && "с заметками докладчика")}
      >
        <Button icon={<IconDownload size={14} />} busy={saving} onClick={save}>
          Сохранить .pptx
        </Button>
      </ResultHeader>
      <ol className="sl-list selectable">
        {slides.map(({ title: heading, layout, bullets }, index) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: a slide has no identity but its number
          <li key={index}>
            <span className="icon-tile sl-number">{index + 1}</span>
            <RowLines title={heading} about={dotted(SLIDE_LAYOUTS.get(layout) ?? layout, ...bullets)} />
          </li>
        ))}
      </ol>
    </section>
  );
}
