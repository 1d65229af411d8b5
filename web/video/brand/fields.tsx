import { useEffect, useRef } from "react";
import { useLatest } from "@/shared/hooks";
import { IconRetry } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { Button, Field, IconButton } from "@/shared/ui";
import { ChoiceField, SliderField } from "../kit";
import { type BrandFileKind, type BrandStyle, LOGO_POSITIONS } from "./types";
import type { BrandState } from "./useBrand";

const COLOURS = [
  { field: "text", label: "Текст", preset: "#FFFFFF" },
  { field: "hi", label: "Выделение", preset: "#FFE500" },
  { field: "outline", label: "Обводка или плашка", preset: "#000000" },
] as const;

interface FieldsProps {
  brand: BrandStyle;
  state: BrandState;
}

function FileButtons({ brand, state, kind, label }: FieldsProps & { kind: BrandFileKind; label: string }) {
  return (
    <>
      <Button size="sm" disabled={state.isUploadBusy} onClick={() => state.upload(kind)}>
        {state.uploading === kind ? "Загружаю…" : label}
      </Button>
      {brand[kind] && (
        <Button variant="ghost" size="sm" disabled={state.isUploadBusy} onClick={() => state.save({ [kind]: null })}>
          Убрать
        </Button>
      )}
    </>
  );
}

export function LogoFields({ brand, state }: FieldsProps) {
  const { logo, logoPos, logoSize } = brand;
  const opacity = Math.round(brand.logoOpacity * 100);
  return (
    <>
      <Field
        group
        label="Логотип"
        hint={logo && !logo.alpha && "У этого PNG нет прозрачного фона - логотип ляжет прямоугольником."}
      >
        <div className="vt-actions">
          {logo && <img className="vt-logo" src={mediaUrl(logo.url)} alt="Логотип" draggable={false} />}
          <FileButtons brand={brand} state={state} kind="logo" label={logo ? "Заменить" : "Загрузить PNG"} />
        </div>
      </Field>
      {logo && (
        <>
          <ChoiceField
            label="Где"
            className="vt-corners"
            items={LOGO_POSITIONS}
            value={logoPos}
            onChange={(corner) => state.save({ logoPos: corner })}
          />
          <SliderField
            label={`Размер: ${logoSize}% ширины`}
            min={6}
            max={30}
            value={logoSize}
            onChange={(size) => state.adjust({ logoSize: size })}
            onRelease={() => state.commit()}
          />
          <SliderField
            label={`Непрозрачность: ${opacity}%`}
            min={20}
            max={100}
            value={opacity}
            onChange={(percent) => state.adjust({ logoOpacity: percent / 100 })}
            onRelease={() => state.commit()}
          />
        </>
      )}
    </>
  );
}

export function FontField({ brand, state }: FieldsProps) {
  return (
    <Field group label="Шрифт субтитров" hint="Нужна кириллица в шрифте - иначе буквы заменятся шрифтом по умолчанию.">
      <span className="ellipsis">{brand.font?.name ?? "Liberation Sans Bold - по умолчанию"}</span>
      <div className="vt-actions">
        <FileButtons brand={brand} state={state} kind="font" label="Загрузить TTF или OTF" />
      </div>
    </Field>
  );
}

function ColourField({ brand, state, field, label, preset }: FieldsProps & (typeof COLOURS)[number]) {
  const input = useRef<HTMLInputElement>(null);
  const latest = useLatest(state);

  // The chooser is a window of its own, so the blur may come before the choice. React's `onChange` cannot tell the
  // final choice from the steps towards it.
  useEffect(() => {
    const element = input.current;
    const commit = () => latest.current.commit({ [field]: element?.value });
    element?.addEventListener("change", commit);
    return () => element?.removeEventListener("change", commit);
  }, [field, latest]);

  return (
    <div className="vt-colour">
      <label className="hstack">
        <input
          ref={input}
          type="color"
          value={brand[field] ?? preset}
          onChange={(event) => state.adjust({ [field]: event.target.value })}
          onBlur={() => state.commit()}
        />
        {label}
      </label>
      {brand[field] && (
        <IconButton label={`Сбросить: ${label}`} onClick={() => state.save({ [field]: null })}>
          <IconRetry size={13} />
        </IconButton>
      )}
    </div>
  );
}

export function ColourFields(props: FieldsProps) {
  return (
    <Field group label="Цвета субтитров">
      <div className="vt-checks">
        {COLOURS.map((colour) => (
          <ColourField key={colour.field} {...props} {...colour} />
        ))}
      </div>
    </Field>
  );
}
