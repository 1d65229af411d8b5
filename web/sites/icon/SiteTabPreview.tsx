import { IconPicture } from "./IconPicture";
import { useSiteIcon } from "./useSiteIcon";

export function SiteTabPreview({ chatId, title }: { chatId: string; title: string }) {
  const { url } = useSiteIcon(chatId);
  return (
    // The tab cuts a long name, which the tooltip then tells whole.
    <span className="sb-tabprev" title={[title, "Так сайт выглядит во вкладке браузера"].filter(Boolean).join("\n")}>
      <IconPicture url={url} />
      <span className="ellipsis">{title}</span>
    </span>
  );
}
