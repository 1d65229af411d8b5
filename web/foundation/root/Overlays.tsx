import { CommandPalette, VoiceConversation } from "@/chat";
import { SettingsDialog } from "@/settings";
import { dispatch } from "../router/commands";
import type { Navigation } from "../router/navigation";
import type { Route } from "../router/route";
import { SignInScreen } from "../sign-in";
import { afterVoice, enterAccount } from "./session";

export function Overlays({ open, nav }: { open: Route["overlays"]; nav: Navigation }) {
  return (
    <>
      {open.settings && (
        <SettingsDialog
          onClose={() => nav.close("settings")}
          onLogout={() => nav.sessionEnded(false)}
          onUpgrade={() => {
            nav.close("settings");
            nav.open("upgrade");
          }}
        />
      )}
      {open.upgrade && (
        <div className="login-over overlay">
          <SignInScreen
            upgrade
            onCancel={() => nav.close("upgrade")}
            onDone={() => {
              nav.close("upgrade");
              enterAccount();
            }}
          />
        </div>
      )}
      {open.palette && (
        <CommandPalette
          onClose={() => nav.close("palette")}
          onOpen={nav.openChat}
          onAsk={(text) => nav.newChat({ text })}
          onCommand={(id) => dispatch(nav, id)}
        />
      )}
      {open.voice && (
        <VoiceConversation
          onClose={(chatId) => {
            nav.close("voice");
            afterVoice(chatId, nav.openChat);
          }}
        />
      )}
    </>
  );
}
