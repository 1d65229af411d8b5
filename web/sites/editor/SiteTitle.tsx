import { useState } from "react";
import { Input, isSubmitKey } from "@/shared/ui";

interface Props {
  title: string;
  disabled: boolean;
  onRename: (title: string) => void;
}

const selectOnShow = (field: HTMLInputElement | null) => {
  field?.focus();
  field?.select();
};

export function SiteTitle({ title, disabled, onRename }: Props) {
  const [text, setText] = useState<string | null>(null);

  if (text === null) {
    return (
      <button
        type="button"
        className="sb-title ellipsis"
        title={disabled ? title : `Переименовать «${title}»`}
        disabled={disabled}
        onClick={() => setText(title)}
      >
        {title}
      </button>
    );
  }

  const commit = () => {
    setText(null);
    onRename(text.trim());
  };

  return (
    <Input
      ref={selectOnShow}
      className="sb-rename"
      aria-label="Переименовать"
      value={text}
      onChange={setText}
      onBlur={commit}
      onKeyDown={(event) => {
        if (isSubmitKey(event)) commit();
        if (event.key !== "Escape") return;
        event.preventDefault();
        setText(null);
      }}
    />
  );
}
