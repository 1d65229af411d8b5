import type { KeyboardEvent } from "react";
import { IconChevronLeft, IconChevronRight, IconLock, IconRefresh, IconSearch } from "@/shared/icons";
import { IconButton, isSubmitKey } from "@/shared/ui";
import { navigate, type Tab } from "../browser";
import type { Address } from "./useAddress";

const PLACEHOLDER = "Адрес или запрос для поиска";
const VIEW_ONLY = "Банк, госуслуги или оплата: агенту здесь только просмотр";

export function AddressBar({ tab, address }: { tab: Tab | undefined; address: Address }) {
  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (isSubmitKey(event)) address.submit();
    if (event.key !== "Escape") return;
    event.preventDefault();
    event.currentTarget.blur();
  }

  return (
    <div className="ab-nav">
      <IconButton label="Назад" disabled={!tab} onClick={() => navigate("back")}>
        <IconChevronLeft />
      </IconButton>
      <IconButton label="Вперёд" disabled={!tab} onClick={() => navigate("forward")}>
        <IconChevronRight />
      </IconButton>
      <IconButton label="Обновить" disabled={!tab} onClick={() => navigate("reload")}>
        <IconRefresh size={15} />
      </IconButton>
      <label className="ab-address" title={tab?.readOnly ? VIEW_ONLY : undefined}>
        {tab?.readOnly ? <IconLock size={14} /> : <IconSearch size={14} />}
        <input
          ref={address.field}
          className="bare-input"
          value={address.text}
          placeholder={PLACEHOLDER}
          aria-label={PLACEHOLDER}
          spellCheck={false}
          onFocus={(event) => {
            event.target.select();
            address.begin();
          }}
          onChange={(event) => address.change(event.target.value)}
          onBlur={address.end}
          onKeyDown={onKeyDown}
        />
      </label>
    </div>
  );
}
