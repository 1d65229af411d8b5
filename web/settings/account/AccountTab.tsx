import { toast } from "@/shared/events";
import { IconOpen, IconUser } from "@/shared/icons";
import { type Me, openAuthed } from "@/shared/service";
import { formatDayLong } from "@/shared/text";
import { Button, LoadView, Placeholder, UserAvatar } from "@/shared/ui";
import { Section } from "../Section";
import { InviteBlock } from "./InviteBlock";
import { QuotaList } from "./QuotaList";
import { SignOut, type SignOutProps } from "./SignOut";
import type { Account } from "./useAccount";
import "./account.css";

const ACCOUNT_PAGES = [
  ["Безопасность и вход", "/account/security"],
  ["Команда", "/account/team"],
  ["Партнёрам", "/account/partner"],
  ["ИИ-продавец в Telegram", "/account/sellerbot"],
  ["Подключения (MCP)", "/account/connections"],
] as const;

const openPage = (path: string) => openAuthed(path).catch(toast);

export function AccountTab({ account, ...signOut }: SignOutProps & { account: Account }) {
  return (
    <>
      <LoadView loaded={account} placeholder={<Placeholder count={3} />} icon={<IconUser />}>
        {(me) => <AccountCard me={me} />}
      </LoadView>
      <Section title="Ещё на сайте">
        <div className="hstack wrap">
          {ACCOUNT_PAGES.map(([title, path]) => (
            <Button key={path} size="sm" icon={<IconOpen size={12} />} onClick={() => openPage(path)}>
              {title}
            </Button>
          ))}
        </div>
      </Section>
      <hr />
      <SignOut isGuest={account.data?.user?.guest === true} {...signOut} />
    </>
  );
}

/** Who is signed in, the plan with what is left of it, and the invitation. */
function AccountCard({ me: { user, plan, quota } }: { me: Me }) {
  const planTitle = (
    <>
      Тариф «{plan?.name ?? "…"}»{user?.planUntil && <small> до {formatDayLong(user.planUntil)}</small>}
    </>
  );

  return (
    <>
      <div className="set-card">
        <UserAvatar user={user} large />
        <div className="selectable">
          <b>{user?.guest ? "Гость" : user?.name || user?.email}</b>
          <p className="muted small">{user?.email || "Войдите по почте, чтобы чаты сохранялись на всех устройствах"}</p>
        </div>
      </div>
      <Section title={planTitle}>
        {quota && <QuotaList quotas={Object.values(quota)} />}
        <Button icon={<IconOpen size={13} />} onClick={() => openPage("/account")}>
          Кабинет на сайте
        </Button>
      </Section>
      {user && !user.guest && <InviteBlock />}
    </>
  );
}
