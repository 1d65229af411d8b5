import type { ReactElement } from "react";

export interface IconProps {
  size?: number;
}

export type Icon = (props: IconProps) => ReactElement;

type OutlinedIcon = Icon & { path: string };

const ICON_STROKE_STYLE = {
  fill: "none",
  stroke: "currentColor",
  strokeWidth: 1.7,
  strokeLinecap: "round",
  strokeLinejoin: "round",
} as const;

/** An icon from path data on a 24 × 24 grid. It takes the colour of the text around it. */
export function makeIcon(...outlines: string[]): OutlinedIcon {
  const path = outlines.join("");
  const icon: Icon = ({ size = 16 }) => (
    <svg className="icon" width={size} height={size} viewBox="0 0 24 24" aria-hidden="true" {...ICON_STROKE_STYLE}>
      <path d={path} />
    </svg>
  );
  return Object.assign(icon, { path });
}

/** The same icon for markup that is put together as text. */
export function iconHtml({ path }: OutlinedIcon, size: number): string {
  const stroke = Object.entries(ICON_STROKE_STYLE)
    .map(([name, value]) => `${name.replace(/[A-Z]/, "-$&").toLowerCase()}="${value}"`)
    .join(" ");
  return `<svg class="icon" width="${size}" height="${size}" viewBox="0 0 24 24" aria-hidden="true" ${stroke}><path d="${path}"/></svg>`;
}

export const circle = (x: number, y: number, r: number): string =>
  `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0z`;

/** A rectangle with round corners. */
export function box(x: number, y: number, width: number, height: number, r: number): string {
  const across = width - 2 * r;
  const down = height - 2 * r;
  const corner = (dx: number, dy: number) => `a${r} ${r} 0 0 1 ${dx} ${dy}`;
  return `M${x + r} ${y}h${across}${corner(r, r)}v${down}${corner(-r, r)}h${-across}${corner(-r, -r)}v${-down}${corner(r, -r)}z`;
}
