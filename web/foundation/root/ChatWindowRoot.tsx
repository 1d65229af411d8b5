import { Suspense, useEffect, useState } from "react";
import { ChatView, VoiceConversation } from "@/chat";
import { setWindowTitle } from "@/shared/desktop";
import { Logo } from "@/shared/icons";
import { refreshChats, relayPending, setStore, useStore } from "@/shared/store";
import { ErrorBoundary, WindowFrame } from "@/shared/ui";
import { afterVoice } from "./session";
import { useWindowStart } from "./useWindowStart";
import { WindowWidgets } from "./WindowWidgets";

/** The cache belongs to the main window, which is the one to clear it. */
const showSignedOut = () => setStore({ authed: false });

function SignedOutNotice() {
  return (
    <div className="solo-out" data-drag-region>
      <Logo size={28} />
      <p>Войдите в основном окне Тевло - разговор откроется здесь</p>
    </div>
  );
}

/** One chat in a window of its own. */
export function ChatWindowRoot({ chatId: openedFor, restored }: { chatId: string; restored: Promise<boolean> }) {
  const [chatId, setChatId] = useState(openedFor);
  const [voiceOpen, setVoiceOpen] = useState(false);
  const authed = useStore((store) => store.authed);
  const title = useStore((store) => store.chats.find(({ id }) => id === chatId)?.title);

  useWindowStart(restored, showSignedOut);
  useEffect(relayPending, []);
  useEffect(() => void setWindowTitle(title ? `${title} - Тевло` : "Тевло - чат"), [title]);

  function closeVoice(savedIn?: string | null) {
    setVoiceOpen(false);
    afterVoice(savedIn, setChatId);
  }

  return (
    <>
      <WindowFrame>
        {authed === null ? (
          <div className="boot" data-drag-region />
        ) : (
          <div className="shell solo">
            <main className="main">
              {!authed && <SignedOutNotice />}
              {authed && (
                <ErrorBoundary key={chatId} scope="chat">
                  <Suspense>
                    <ChatView
                      chatId={chatId}
                      onOpen={setChatId}
                      onCreated={refreshChats}
                      onVoice={() => setVoiceOpen(true)}
                    />
                  </Suspense>
                </ErrorBoundary>
              )}
            </main>
          </div>
        )}
      </WindowFrame>
      <Suspense>{voiceOpen && <VoiceConversation onClose={closeVoice} />}</Suspense>
      <WindowWidgets />
    </>
  );
}
