import { cacheGet, cacheSet, clearLocalData } from "@/shared/cache";
import { api, type Chat, currentToken, type Me, sessionExpired, type User } from "@/shared/service";
import { forgetChats, refreshChats } from "./chats";
import { keepDraftsFor } from "./drafts";
import { clearPending } from "./pending";
import { type AppStore, getStore, setStore } from "./store";

const isUser = (user: unknown): user is User =>
  typeof user === "object" && user !== null && typeof (user as User).id === "string" && Boolean((user as User).id);

const forgetUser = () => clearLocalData().catch(() => {});

/** What the last run knew of the account, to show until the service answers; nothing of what the cache lacks. */
export async function loadCachedStore(): Promise<Partial<AppStore>> {
  const [me, chats] = await Promise.all([cacheGet<Me>("me"), cacheGet<Chat[]>("chats")]);
  return { ...(me && { me }), ...(chats && { chats, chatList: { given: true, error: null } }) };
}

/** With `keepDrafts` when the session ended and its user may come back; not after signing out. */
export async function resetStore({ keepDrafts = false } = {}): Promise<void> {
  const owner = keepDrafts ? (getStore().me?.user?.id ?? null) : null;
  keepDraftsFor(owner);
  setStore({ authed: false, me: null, chats: [] });
  forgetChats();
  clearPending();
  await clearLocalData({ keepDrafts: owner !== null }).catch(() => {});
}

/** A failure leaves the account as it is, and is what the promise gives, so that a screen can tell it; else null. */
export async function refreshMe(): Promise<unknown> {
  const token = currentToken();
  let failure: unknown = null;
  const me = await api<Me>("/api/me").catch((error: unknown) => {
    failure = error;
    return null;
  });
  // A reply that outlives its session would bring that user back, or end the next session.
  if (!me || token !== currentToken()) return failure;
  // Only the service's plain "nobody" ends a session. Rubbish, which reads as an empty object, must not sign the user
  // out and take the drafts and the linked folders with the session, nor pass for another account.
  if (me.user !== null && !isUser(me.user)) return null;

  const { authed, me: known } = getStore();
  if (token && authed && !me.user) {
    await sessionExpired().catch(() => {});
    return null;
  }

  if (known?.user?.id && me.user && me.user.id !== known.user.id) {
    await forgetUser();
    forgetChats();
    void refreshChats();
  }
  setStore({ me });
  await cacheSet("me", me);
  return null;
}
