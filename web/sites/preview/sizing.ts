export type Device = "desk" | "tab" | "phone" | "custom";

export interface Viewport {
  device: Device;
  /** The width of the device "custom". */
  width: number;
  zoom: "fit" | number;
}

export interface Size {
  width: number;
  height: number;
}

export interface FrameSize extends Size {
  scale: number;
}

export const DEVICE_WIDTHS = { tab: 820, phone: 390 };
export const LEAST_WIDTH = 320;

const LEAST_HEIGHT = 300;
const PHONE_HEIGHT = 844;
const PHONE_BEZEL = 20;

function frameWidth({ device, width }: Viewport, stage: Size): number {
  if (device === "desk") return Math.max(LEAST_WIDTH, stage.width);
  return device === "custom" ? width : DEVICE_WIDTHS[device];
}

/** The size that the site is laid out in, and the scale at which the stage shows it. */
export function frameSize(viewport: Viewport, stage: Size): FrameSize {
  const width = frameWidth(viewport, stage);
  const scale = viewport.zoom === "fit" ? Math.min(1, stage.width / width) : viewport.zoom;
  const shownHeight = viewport.device === "phone" ? Math.min(stage.height - PHONE_BEZEL, PHONE_HEIGHT) : stage.height;
  return { width, height: Math.max(LEAST_HEIGHT, shownHeight / Math.max(0.1, scale)), scale };
}
