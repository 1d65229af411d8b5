import { memo } from "react";
import { useEscape, useExternalStore, useStoredState } from "@/shared/hooks";
import { IconChevronRight, IconClose, IconCollapse, IconExpand, IconPlus } from "@/shared/icons";
import { cx, IconButton, SidePanel } from "@/shared/ui";
import { panelOpen, tabList } from "../browser";
import { type Agent, isAgentBusy } from "../run/Agent";
import { AddressBar } from "./AddressBar";
import { AgentBar } from "./AgentBar";
import { ConfirmPrompt } from "./ConfirmPrompt";
import { RunLog } from "./RunLog";
import { TabStrip } from "./TabStrip";
import { useAddress } from "./useAddress";
import { ViewArea } from "./ViewArea";
import "./panel.css";

const LEFT_TO_CHAT = 420;

function useFullWindow() {
  const [full, setFull] = useStoredState(
    "qorn_browser_full",
    (stored) => stored === "1",
    (on) => (on ? "1" : "0"),
  );
  useEscape(() => {
    if (!document.activeElement?.closest("input, textarea, [contenteditable]")) setFull(false);
  }, full);
  return [full, setFull] as const;
}

export const BrowserPanel = memo(function BrowserPanel({
  agent,
  onContinue,
}: {
  agent: Agent;
  onContinue: () => void;
}) {
  const state = useExternalStore(agent.store);
  const list = useExternalStore(tabList);
  const [full, setFull] = useFullWindow();
  const tab = list.tabs.find(({ id }) => id === list.active);
  const address = useAddress(tab);
  const { on, run, prompt, log } = state;
  const busy = isAgentBusy(state);
  const withAgent = on || run !== "idle";

  function close() {
    setFull(false);
    agent.closeBrowser();
  }

  return (
    <SidePanel
      label="Браузер"
      className={cx("agent-panel", full && "ab-full")}
      widthKey="qorn_browser_w"
      leave={LEFT_TO_CHAT}
      full={full}
    >
      <header className="bar" data-drag-region>
        <TabStrip {...list} />
        {!list.windowed && (
          <IconButton label="Новая вкладка" onClick={address.beginNewTab}>
            <IconPlus />
          </IconButton>
        )}
        <div className="bar-sp" data-drag-region />
        <IconButton
          label={full ? "Вернуть панелью рядом с чатом (Esc)" : "Развернуть браузер на всё окно"}
          onClick={() => setFull(!full)}
        >
          {full ? <IconCollapse /> : <IconExpand />}
        </IconButton>
        <IconButton label="Свернуть браузер - вкладки останутся открытыми" onClick={() => panelOpen.set(false)}>
          <IconChevronRight />
        </IconButton>
        <IconButton
          label={busy ? "Сначала остановите агента" : "Закрыть браузер и все вкладки"}
          disabled={busy}
          onClick={close}
        >
          <IconClose />
        </IconButton>
      </header>
      <AddressBar tab={tab} address={address} />
      {withAgent && <AgentBar agent={agent} run={run} busy={busy} onContinue={onContinue} />}
      {prompt && <ConfirmPrompt {...prompt} />}
      {run === "human" && (
        <p className="ab-human">
          Агент на паузе. Сделайте нужное на странице (вход, пароль, код, оплата) и нажмите «Вернуть агенту».
        </p>
      )}
      <ViewArea list={list} withAgent={withAgent} />
      {log.length > 0 && <RunLog log={log} busy={busy} />}
    </SidePanel>
  );
});
