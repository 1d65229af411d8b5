import { useState } from "react";
import { IconChevronDown } from "@/shared/icons";
import { ModelPicker } from "@/shared/model-picker";
import { Button } from "@/shared/ui";
import { ModelName } from "../ModelName";
import { usePickerButton } from "../usePickerButton";

export function ModelChoice({ value, onChange }: { value: string; onChange: (modelId: string) => void }) {
  const [isOpen, setOpen] = useState(false);
  const opener = usePickerButton(() => isOpen, setOpen);

  return (
    <div className="task-model">
      <Button {...opener}>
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
