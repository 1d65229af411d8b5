import { useState } from "react";
import { type LocalFile, pickFiles } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useAction, useLoad } from "@/shared/hooks";
import { IconImage } from "@/shared/icons";
import { clipText } from "@/shared/text";
import { Button, cx } from "@/shared/ui";
import { Note, Section } from "../panel/parts";
import { describeIcon, resetIcon, setLetterIcon, uploadIcon } from "./api";
import { IconPicture } from "./IconPicture";
import { LetterEditor } from "./LetterEditor";
import { refreshSiteIcon, useSiteIcon } from "./useSiteIcon";

const SVG = "image/svg+xml";
const ICON_TYPES = ["image/png", "image/jpeg", SVG, "image/webp", "image/gif"];
const HOME_SCREEN_CHARACTERS = 12;

/** Everywhere else an SVG file is source text. */
const withSvgType = (file: LocalFile) => (/\.svg$/i.test(file.name) ? { ...file, type: SVG } : file);

const note = (isDefault: boolean) =>
  `Видна во вкладке браузера, в закладках и на экране телефона. Все размеры сделаем сами${isDefault ? " - пока стоит первая буква названия" : ""}. Лучше всего подходит квадратный логотип PNG или SVG.`;

interface Props {
  chatId: string;
  title: string;
  host: string;
  published: boolean;
}

export function SiteIconEditor({ chatId, title, host, published }: Props) {
  const { url, version } = useSiteIcon(chatId);
  const { data: icon } = useLoad((signal) => describeIcon(chatId, signal), `${chatId}:${version}`, {
    keepPrevious: true,
  });
  const [editsLetter, setEditsLetter] = useState(false);

  const [change, changing] = useAction(
    async (request: () => Promise<unknown>, done: string) => {
      await request();
      refreshSiteIcon();
      toast(published ? `${done}. Нажмите «Обновить сайт», чтобы иконка появилась в интернете` : done);
    },
    (error) => toast(errorText(error) || "Не получилось"),
  );

  const [upload] = useAction(async () => {
    const file = (await pickFiles("icon")).map(withSvgType).find(({ type }) => ICON_TYPES.includes(type));
    if (file) await change(() => uploadIcon(chatId, file), "Иконка загружена");
  });

  // A phone cuts a long name under its icon, at a word where it can.
  const home = clipText(title, HOME_SCREEN_CHARACTERS);

  return (
    <Section title="Иконка сайта" mark={<IconImage size={12} />}>
      <div className="sp-icon-prev">
        <div className="sp-icon-tab">
          <IconPicture url={url} />
          <span className="ellipsis grow">{title}</span>×
        </div>
        <div className="sp-icon-url ellipsis">{host}</div>
        <div className="sp-icon-home">
          <IconPicture url={url} />
          <span className="ellipsis" title={home === title ? undefined : title}>
            {home}
          </span>
        </div>
      </div>
      <div className="sp-icon-act">
        <Button variant="ghost" size="sm" icon={<IconImage size={14} />} disabled={changing} onClick={upload}>
          Загрузить картинку
        </Button>
        <Button
          variant="ghost"
          size="sm"
          className={cx(editsLetter && "on")}
          aria-pressed={editsLetter}
          disabled={changing}
          onClick={() => setEditsLetter(!editsLetter)}
        >
          Из буквы
        </Button>
        <Button
          variant="ghost"
          size="sm"
          className={cx(!icon?.custom && "vacant")}
          disabled={changing}
          onClick={() => change(() => resetIcon(chatId), "Вернули иконку по умолчанию")}
        >
          Сбросить
        </Button>
      </div>
      {editsLetter && (
        <LetterEditor
          key={String(icon?.custom)}
          spec={icon?.spec ?? {}}
          title={title}
          colors={icon?.colors ?? []}
          onApply={(letter) => change(() => setLetterIcon(chatId, letter), "Иконка обновлена")}
        />
      )}
      <div className="sp-icon-note sp-note" data-longest={note(true)}>
        <Note>{note(icon?.custom === false)}</Note>
      </div>
    </Section>
  );
}
