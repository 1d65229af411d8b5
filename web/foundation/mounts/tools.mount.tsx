import { Suspense } from "react";
import { AssistantsView, NotesView, TasksView, TemplatesView, TranscribeView, VoiceConversation } from "@/chat";
import type { Mount } from "./types";

export const mount: Mount = {
  screens: {
    assistants: ({ nav }) => <AssistantsView onStart={nav.newChat} />,
    library: ({ nav }) => <TemplatesView onStart={nav.newChat} onAssistants={() => nav.show({ kind: "assistants" })} />,
    notes: ({ nav }) => <NotesView onOpen={nav.openChat} />,
    tasks: ({ nav }) => <TasksView onOpen={nav.openChat} />,
    transcribe: ({ nav }) => <TranscribeView onOpen={nav.openChat} />,
  },
  slots: {
    Voice: ({ onClose }) => (
      <Suspense>
        <VoiceConversation onClose={onClose} />
      </Suspense>
    ),
  },
};
