import { findModel, modelsOfKind, voicePrice } from "@/shared/catalog";
import { toast } from "@/shared/events";
import { ModelStrip } from "../frame/ModelStrip";
import { SessionFeed } from "../frame/SessionFeed";
import { StudioGoButton } from "../frame/StudioGoButton";
import { StudioIntro } from "../frame/StudioIntro";
import { StudioScreen } from "../frame/StudioScreen";
import { optionsOf } from "../session/generations";
import type { Generation, StudioProps } from "../session/types";
import { useCmdEnter } from "../session/useCmdEnter";
import { useStudio } from "../session/useStudio";
import { useToolForm } from "../session/useToolForm";
import { firstGap, fitToModel, optionsToSend } from "./form";
import { VOICE_IDEAS } from "./texts";
import { VoiceEditor } from "./VoiceEditor";
import { VoiceOverRow } from "./VoiceOverRow";
import { VoicePanel } from "./VoicePanel";
import "./voice.css";

export function VoiceStudio(props: StudioProps) {
  const st = useStudio("voice", props);
  const { model, gens } = st;
  const [form, edit] = useToolForm(model, { text: props.seed?.prompt ?? "" }, fitToModel);
  const gap = firstGap(form, model);
  const setText = (text: string) => edit({ text });

  function submit() {
    if (gap) toast(gap);
    else if (!st.busy) void st.generate(form.text.trim(), [], optionsToSend(form, model));
  }
  useCmdEnter(submit);

  function restore(g: Generation) {
    const speaker = findModel(g.a.model_id) ?? model;
    if (speaker !== model) st.setModelId(speaker.id);
    edit(fitToModel({ ...form, ...optionsOf(g), text: g.q.content }, speaker));
  }

  return (
    <StudioScreen st={st} models={<ModelStrip st={st} list={modelsOfKind("voice")} />}>
      <div className="st-split">
        <div className="st-feed">
          <VoiceEditor model={model} text={form.text} onChange={setText}>
            <StudioGoButton
              st={st}
              price={voicePrice(model, form.text.length)}
              disabled={gap !== undefined}
              onGo={submit}
            />
          </VoiceEditor>
          <SessionFeed
            st={st}
            intro={<StudioIntro st={st} title="Что озвучим?" ideas={VOICE_IDEAS} onIdea={setText} />}
          >
            <h3 className="v-h hstack">
              История <small className="st-count">{gens.length}</small>
            </h3>
            {gens.map((g) => (
              <VoiceOverRow key={g.a.id} st={st} g={g} onRestore={() => restore(g)} />
            ))}
          </SessionFeed>
        </div>
        <VoicePanel model={model} form={form} edit={edit} />
      </div>
    </StudioScreen>
  );
}
