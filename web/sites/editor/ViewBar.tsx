import { IconCheck, IconCode, IconPencil, IconSidebar } from "@/shared/icons";
import { Button, cx, IconButton, Segmented, Select } from "@/shared/ui";
import { SiteTabPreview } from "../icon/SiteTabPreview";
import { SizeSliders } from "../preview/SizeSliders";
import { DEVICE_WIDTHS, type Device } from "../preview/sizing";
import type { ViewportControl } from "../preview/useViewport";
import { DraftButtons } from "./DraftButtons";
import type { Editor } from "./useEditor";

const DEVICES = [
  ["desk", "Компьютер", { title: "Во всю ширину" }],
  ["tab", "Планшет", { title: `${DEVICE_WIDTHS.tab} px` }],
  ["phone", "Телефон", { title: `${DEVICE_WIDTHS.phone} px` }],
] as const;

interface Props {
  editor: Editor;
  viewport: ViewportControl;
  chatHidden: boolean;
  onToggleChat: () => void;
}

export function ViewBar({ editor, viewport, chatHidden, onToggleChat }: Props) {
  const { chat, files, visual, showsCode, siteChatId } = editor;
  const { page, pages } = files;

  function showDevice(device: Device | null) {
    if (device) viewport.change({ device });
    if (showsCode) editor.showCode(false);
  }

  return (
    <div className="sb-vbar">
      <IconButton label={chatHidden ? "Показать чат" : "Скрыть чат - больше места сайту"} onClick={onToggleChat}>
        <IconSidebar />
      </IconButton>
      <Segmented<Device | null> value={showsCode ? null : viewport.device} items={DEVICES} onChange={showDevice} />
      {page && !showsCode && (
        <>
          <SizeSliders viewport={viewport} />
          {siteChatId && <SiteTabPreview chatId={siteChatId} title={chat.title} />}
          {pages.length > 1 && (
            <Select
              className="bar-select"
              aria-label="Страница"
              value={page}
              items={pages.map((path) => [path, path] as const)}
              onChange={editor.showPage}
            />
          )}
        </>
      )}
      <div className="sb-bar-end">
        {siteChatId && (
          <Button
            variant="ghost"
            size="sm"
            className={cx("sb-edit-btn", visual.on && "on")}
            icon={visual.on ? <IconCheck size={14} /> : <IconPencil size={14} />}
            title="Нажимайте на текст и фото прямо на странице"
            disabled={chat.busy || files.viewing !== null}
            onClick={visual.on ? visual.finish : editor.startEditing}
          >
            {visual.on ? "Готово" : "Править"}
          </Button>
        )}
        {page && <DraftButtons editor={editor} page={page} />}
        <Button
          variant="ghost"
          size="sm"
          className={cx(showsCode && "on")}
          icon={<IconCode size={14} />}
          aria-pressed={showsCode}
          disabled={files.current.size === 0}
          onClick={() => editor.showCode(!showsCode)}
        >
          Код
        </Button>
      </div>
    </div>
  );
}
