import { useState } from "react";
import type { ChatSeed } from "@/shared/navigation";
import { ProjectList } from "./ProjectList";
import { ProjectPage } from "./ProjectPage";
import "./projects.css";

interface Props {
  onNewChat: (seed: ChatSeed) => void;
  onOpenChat: (chatId: string) => void;
}

export function ProjectsView(props: Props) {
  const [openId, setOpenId] = useState<string | null>(null);
  return openId ? (
    <ProjectPage id={openId} onBack={() => setOpenId(null)} {...props} />
  ) : (
    <ProjectList onOpen={setOpenId} />
  );
}
