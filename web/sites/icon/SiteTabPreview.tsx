import { IconPicture } from "./IconPicture";
import { useSiteIcon } from "./useSiteIcon";

export function SiteTabPreview({ chatId, title }: { chatId: string; title: string }) {
  const { url } = useSiteIcon(chatId);
  return (
    <span className="sb-tabprev" title="Так сайт выглядит во вкладке браузера">
      <IconPicture url={url} />
      <span className="ellipsis">{title}</span>
    </span>
  );
}
