import { VIDEO_TABS, type VideoTab } from "@/shared/navigation";
import { SubTabs } from "@/shared/ui";
import { KindLabel } from "@/studio";

const VIDEO_TAB_LABELS: Record<VideoTab, string> = {
  create: "Создать",
  my: "Мои видео",
  director: "Режиссёр",
  series: "Сериалы",
  clips: "Нарезка",
  dub: "Дубляж",
  brand: "Фирменный стиль",
};

const TABS = VIDEO_TABS.map((id) => ({ id, t: VIDEO_TAB_LABELS[id] }));

export function VideoTabs({ current, onPick }: { current: VideoTab; onPick: (tab: VideoTab) => void }) {
  return (
    <div className="vh-tabs">
      <KindLabel kind="video" />
      <SubTabs label="Раздел «Видео»" tabs={TABS} current={current} onPick={onPick} />
    </div>
  );
}
