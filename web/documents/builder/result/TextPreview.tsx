// biome-ignore-all lint/suspicious/noArrayIndexKey: a paragraph has no identity but its place
import { Fragment } from "react";
import { numberSections } from "../rules/numbering";
import type { DocModel } from "../rules/types";

const paragraphs = (texts: string[]) => texts.map((text, index) => <p key={index}>{text}</p>);

export function TextPreview({ template, model }: { template: string; model: DocModel }) {
  return (
    <div className="dt-preview selectable">
      {model.preamble && <p>{model.preamble}</p>}
      {numberSections(template, model.sections).map(({ heading, clauses }, index) => (
        <Fragment key={index}>
          {heading && <h4>{heading}</h4>}
          {paragraphs(clauses)}
        </Fragment>
      ))}
      {paragraphs(model.closing)}
    </div>
  );
}
