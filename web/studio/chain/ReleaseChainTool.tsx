import { IconChat, IconDownload } from "@/shared/icons";
import { Button, ViewBody, ViewHeader } from "@/shared/ui";
import { saveAs } from "../files/results";
import { filesOf } from "./release";
import { ClipStep, CoverStep, MusicStep, TextStep } from "./steps";
import { useReleaseChain } from "./useReleaseChain";
import "./chain.css";

/** The line lies under the steps, often far from the one that failed. */
const bringIntoView = (line: HTMLElement | null) => void line?.scrollIntoView({ block: "nearest" });

export function ReleaseChainTool({ onOpen }: { onOpen: (chatId: string) => void }) {
  const chain = useReleaseChain();
  const { chatId } = chain.release;
  const files = filesOf(chain.release);

  return (
    <section className="view">
      <ViewHeader title="Трек под ключ" sub="Текст и стиль, музыка Suno, обложка, клип для рилс - по шагам" />
      <ViewBody width="narrow">
        <ol className="chain-steps">
          <TextStep chain={chain} />
          <MusicStep chain={chain} />
          <CoverStep chain={chain} />
          <ClipStep chain={chain} />
        </ol>
        {chain.error && (
          <p ref={bringIntoView} className="err tl-err selectable chain-error" role="alert">
            {chain.error}
          </p>
        )}
        {files.length > 0 && (
          <div className="card vstack">
            <b>Готово к публикации</b>
            <div className="hstack wrap">
              {files.map(({ label, url, name }) => (
                <Button key={label} icon={<IconDownload size={14} />} onClick={() => saveAs(url, name)}>
                  {label}
                </Button>
              ))}
              {chatId && (
                <Button variant="ghost" icon={<IconChat size={14} />} onClick={() => onOpen(chatId)}>
                  Всё в одном чате
                </Button>
              )}
            </div>
            <p className="muted small">
              Клип - без звука: наложите трек в редакторе рилс или в CapCut. Звук к видео умеют Veo и Kling - их можно
              выбрать в студии видео.
            </p>
          </div>
        )}
      </ViewBody>
    </section>
  );
}
