import { toast } from "@/shared/events";
import { useAction, useCopy } from "@/shared/hooks";
import { IconShare } from "@/shared/icons";
import { IconButton } from "@/shared/ui";
import { postShare } from "../api";
import { useChat, useSession } from "../session/context";

export function ShareButton({ chatId }: { chatId: string }) {
  const session = useSession();
  const isShared = useChat(({ meta }) => meta.share !== null);
  const { copy } = useCopy();

  const [shareChat] = useAction(async () => {
    const { url } = await postShare(chatId);
    // The link exists now, whether or not the clipboard takes it.
    session.updateMeta({ share: url });
    if (await copy(url)) toast("Ссылка скопирована - по ней чат откроется только для чтения");
  });

  return (
    <IconButton
      label={isShared ? "Ссылка уже создана - скопировать" : "Публичная ссылка только для чтения"}
      onClick={() => shareChat()}
    >
      <IconShare />
    </IconButton>
  );
}
