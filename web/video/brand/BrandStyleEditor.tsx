import { IconImage } from "@/shared/icons";
import { ErrorLine, FailureState } from "@/shared/ui";
import { BrandPreview } from "./BrandPreview";
import { ColourFields, FontField, LogoFields } from "./fields";
import type { PreviewFrame } from "./types";
import { useBrand } from "./useBrand";
import "./brand.css";

/** The style lives on the service, and every change is saved at once. */
export function BrandStyleEditor(frame: PreviewFrame) {
  const state = useBrand();
  const { brand, err } = state;
  if (!brand) {
    if (!state.loadError) return <p className="muted">Загружаю фирменный стиль…</p>;
    return <FailureState error={state.loadError} icon={<IconImage />} onRetry={state.reload} />;
  }

  return (
    <div className="vt-brand">
      <div className="vt-brand-form">
        <LogoFields brand={brand} state={state} />
        <FontField brand={brand} state={state} />
        <ColourFields brand={brand} state={state} />
        <ErrorLine e={err} />
      </div>
      <BrandPreview brand={brand} {...frame} />
    </div>
  );
}
