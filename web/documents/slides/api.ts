import { api } from "@/shared/service";

export interface SlidesOrder {
  topic: string;
  details: string;
  count: number;
  style: string;
  theme: string;
  /** Left out when the catalogue has none of the tool's models. */
  model?: string;
}

export interface Slide {
  title: string;
  layout: string;
  bullets: string[];
  notes?: string;
}

export interface SlidesReply {
  title: string;
  slides: Slide[];
  /** The PowerPoint file in Base64. */
  file: string;
}

export const makeSlides = (order: SlidesOrder) => api<SlidesReply>("/api/tools/slides", { body: order });
