import { CodespaceShell, ProjectsView } from "@/code";
import type { Mount } from "./types";

export const mount: Mount = {
  screens: {
    code: ({ view, nav, onCreated }) => (
      <CodespaceShell
        chatId={view.id}
        onCreated={onCreated}
        onOpen={nav.openChat}
        onNew={nav.newCodeChat}
        onExit={nav.exitCode}
      />
    ),
    projects: ({ nav }) => <ProjectsView onNewChat={nav.newChat} onOpenChat={nav.openChat} />,
  },
};
