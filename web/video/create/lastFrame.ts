import type { LocalFile } from "@/shared/desktop";
import { fetchBlobUrl, mediaUrl } from "@/shared/service";
import { releaseDecoder } from "@/shared/video";

/** A seek to the very end shows nothing. */
const BEFORE_END_SECONDS = 0.06;
/** No frame lasts longer than this. */
const FRAME_SECONDS = 0.5;
/** Without a graphics device the engine may never announce the frame. */
const UNANNOUNCED_FRAME_MS = 600;
const REDRAW_MS = 50;
const PATIENCE_MS = 30_000;

/** At `seeked` the engine has not drawn the frame yet, so this waits until it presents one from the end. */
function showLastFrame(video: HTMLVideoElement, src: string, deadline: AbortSignal): Promise<void> {
  return new Promise((resolve, reject) => {
    deadline.onabort = reject;
    video.onerror = reject;
    video.onloadeddata = () => {
      const end = Math.max(0, video.duration - BEFORE_END_SECONDS);
      const check: VideoFrameRequestCallback = (_, { mediaTime }) =>
        mediaTime >= end - FRAME_SECONDS ? resolve() : video.requestVideoFrameCallback(check);
      video.requestVideoFrameCallback(check);
      video.onseeked = () => setTimeout(resolve, UNANNOUNCED_FRAME_MS);
      video.currentTime = end;
    };
    video.src = src;
  });
}

/** Even a presented frame can be drawn as nothing at first, which shows as a transparent pixel. */
async function drawFrame(video: HTMLVideoElement, deadline: AbortSignal): Promise<HTMLCanvasElement> {
  const canvas = Object.assign(document.createElement("canvas"), {
    width: video.videoWidth,
    height: video.videoHeight,
  });
  const context = canvas.getContext("2d", { willReadFrequently: true });
  for (;;) {
    context?.drawImage(video, 0, 0);
    if (context?.getImageData(0, 0, 1, 1).data[3]) return canvas;
    deadline.throwIfAborted();
    await new Promise((resolve) => setTimeout(resolve, REDRAW_MS));
  }
}

async function encodePng(canvas: HTMLCanvasElement): Promise<Uint8Array<ArrayBuffer>> {
  const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
  if (!png) throw new Error("The frame is empty");
  return new Uint8Array(await png.arrayBuffer());
}

export async function takeLastFrame(url: string): Promise<LocalFile> {
  // A canvas cannot be read after a video of another origin was drawn on it.
  const src = await fetchBlobUrl(mediaUrl(url), "video/mp4");
  const video = Object.assign(document.createElement("video"), { muted: true, preload: "auto" });
  const deadline = AbortSignal.timeout(PATIENCE_MS);
  try {
    await showLastFrame(video, src, deadline);
    const data = await encodePng(await drawFrame(video, deadline));
    return { name: "последний-кадр.png", type: "image/png", data };
  } finally {
    releaseDecoder(video);
    URL.revokeObjectURL(src);
  }
}
