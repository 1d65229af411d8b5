import { useState } from "react";
import { Input, isSubmitKey } from "@/shared/ui";

export function LinkField({ href, onChange }: { href: string; onChange: (href: string) => void }) {
  const [text, setText] = useState(href);
  const commit = () => {
    if (text.trim() !== href) onChange(text.trim());
  };
  return (
    // biome-ignore lint/a11y/noLabelWithoutControl: `Input` is the control
    <label className="sb-href">
      Адрес
      <Input
        value={text}
        placeholder="https://… или tel:+7…"
        spellCheck={false}
        onChange={setText}
        onBlur={commit}
        onKeyDown={(event) => isSubmitKey(event) && commit()}
      />
    </label>
  );
}
