import { useRef, useState } from "react";
import { ModelPicker } from "@/shared/catalog";
import { IconChevronDown } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { ModelName } from "../ModelName";

export function ModelChoice({ value, onChange }: { value: string; onChange: (modelId: string) => void }) {
  const [isOpen, setOpen] = useState(false);
  // The press has closed an open picker by the time it becomes a click.
  const wasOpen = useRef(false);

  return (
    <div className="task-model">
      <Button
        aria-haspopup="dialog"
        onPointerDown={() => {
          wasOpen.current = isOpen;
        }}
        onClick={() => {
          setOpen(!wasOpen.current);
          wasOpen.current = false;
        }}
      >
        <ModelName id={value} fallback="Модель" />
        <IconChevronDown size={14} />
      </Button>
      {isOpen && (
        <ModelPicker
          value={value}
          allowAuto={false}
          anchor="bottom"
          onClose={() => setOpen(false)}
          onPick={(id) => {
            onChange(id);
            setOpen(false);
          }}
        />
      )}
    </div>
  );
}
