import { IconSparkle, IconSplit } from "@/shared/icons";
import { useChat, useSession } from "../session/context";
import { askThree } from "../session/otherAnswers";
import { BarButton } from "./BarButton";
import { usePickerOpener } from "./usePickerOpener";

export function CompareButtons() {
  const session = useSession();
  const isComparing = useChat(({ compare }) => compare !== null);
  const opener = usePickerOpener("compare");

  if (isComparing) {
    const label = "Выйти из сравнения";
    return (
      <BarButton icon={IconSplit} label={label} title={label} on onClick={() => session.update({ compare: null })} />
    );
  }
  return (
    <>
      <BarButton icon={IconSplit} label="Сравнить" title="Задать вопрос 2-3 моделям сразу" {...opener} />
      <BarButton
        icon={IconSparkle}
        label="У трёх"
        title="Спросить у трёх: GPT, Claude и Gemini ответят рядом"
        onClick={() => askThree(session)}
      />
    </>
  );
}
