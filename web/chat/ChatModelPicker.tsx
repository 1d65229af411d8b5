import type { ComponentProps } from "react";
import { ModelPicker } from "@/shared/model-picker";
import { CODE_MODEL_IDS, isCodeModel } from "./prompts";
import { useChat, useSession } from "./session/context";

const CODE_SCOPE = { only: isCodeModel, order: CODE_MODEL_IDS, allowAuto: false };

/** The catalogue's picker, held to the models that this chat may use. */
export function ChatModelPicker(props: Omit<ComponentProps<typeof ModelPicker>, "value" | "onClose">) {
  const session = useSession();
  const model = useChat((state) => state.model);
  return (
    <ModelPicker
      value={model}
      onClose={() => session.update({ picker: null })}
      {...props}
      {...(session.setup.code && CODE_SCOPE)}
    />
  );
}
