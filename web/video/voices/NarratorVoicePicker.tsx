import { useState } from "react";
import { stopVoicePreview } from "@/shared/audio";
import { Field, Select } from "@/shared/ui";
import { ChoiceField, VoiceSelect } from "../kit";
import { firstVoiceOf, type NarratorVoice, narratorVoiceModels } from "./narrator";
import { OwnVoices } from "./OwnVoices";
import "./voices.css";

const MODES = [
  ["stock", "Готовые голоса"],
  ["my", "Мой голос"],
] as const;

type Mode = (typeof MODES)[number][0];

interface NarratorVoicePickerProps {
  v: NarratorVoice;
  onChange: (change: Partial<NarratorVoice>) => void;
  locked?: boolean;
}

export function NarratorVoicePicker({ v, onChange, locked = false }: NarratorVoicePickerProps) {
  const [mode, setMode] = useState<Mode>("stock");
  if (v.myVoice && mode !== "my") setMode("my");

  function switchMode(chosen: Mode) {
    stopVoicePreview();
    setMode(chosen);
    if (chosen === "stock") onChange({ myVoice: null });
  }

  const models = narratorVoiceModels();
  const modelId = (models.find(({ id }) => id === v.voiceModel) ?? models[0])?.id ?? "";
  return (
    <div className="vstack">
      <ChoiceField label="Голос диктора" items={MODES} value={mode} disabled={locked} onChange={switchMode} />
      {mode === "my" ? (
        <OwnVoices value={v.myVoice} locked={locked} onPick={(myVoice) => onChange({ myVoice })} />
      ) : (
        <div className="vt-row vt-narrator-row">
          <Field label="Озвучка">
            <Select
              items={models.map(({ id, name }) => [id, name])}
              value={modelId}
              disabled={locked}
              onChange={(voiceModel) => onChange({ voiceModel, voice: firstVoiceOf(voiceModel) })}
            />
          </Field>
          <Field group label="Голос">
            <VoiceSelect
              modelId={modelId}
              value={v.voice}
              disabled={locked}
              onChange={(voice) => onChange({ voice })}
            />
          </Field>
        </div>
      )}
    </div>
  );
}
