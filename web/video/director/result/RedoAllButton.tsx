import { confirmDialog } from "@/shared/desktop";
import { useAction, useLoad } from "@/shared/hooks";
import { creditsText } from "@/shared/text";
import { Button } from "@/shared/ui";
import { dotted } from "../../kit";
import { quoteRepair } from "../api";
import type { Director } from "../useDirector";

export function RedoAllButton({ director, jobId }: { director: Director; jobId: string }) {
  const { data: quote } = useLoad((signal) => quoteRepair(jobId, { mode: "scenes" }, signal));
  const price = quote && creditsText(quote.credits);

  const [redoAll] = useAction(async () => {
    const question = `Переснять весь ролик заново? Все сцены, озвучка и музыка будут сделаны заново - спишется ${price}.`;
    if (await confirmDialog(question, { ok: "Переснять" })) await director.repair({ action: "redoAll" });
  });

  return (
    <Button variant="ghost" disabled={director.busy !== null || !price} onClick={redoAll}>
      {director.busy === "redoAll" ? "Запускаю…" : dotted("Переснять весь ролик", price)}
    </Button>
  );
}
