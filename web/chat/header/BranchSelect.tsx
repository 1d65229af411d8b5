import { IconBranch } from "@/shared/icons";
import { Select } from "@/shared/ui";
import { useChat, useSession } from "../session/context";

export function BranchSelect() {
  const session = useSession();
  const branches = useChat(({ meta }) => meta.branches);
  const chatId = useChat((state) => state.chatId);
  if (!chatId || branches.length < 2) return null;

  return (
    <div className="branches">
      <IconBranch />
      <Select
        className="bar-select"
        title="Ветки разговора"
        value={chatId}
        items={branches.map(({ id }, index) => [id, index === 0 ? "Исходная ветка" : `Ветка ${index + 1}`])}
        onChange={(id) => session.host?.onOpen(id)}
      />
    </div>
  );
}
