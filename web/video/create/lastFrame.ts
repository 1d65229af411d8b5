import type { LocalFile } from "@/shared/desktop";
import { fetchBlobUrl, mediaUrl } from "@/shared/service";
import { releaseDecoder } from "../kit";

/** A seek to the very end shows nothing. */
const BEFORE_END_SECONDS = 0.06;
/** No frame lasts longer than this. */
const FRAME_SECONDS = 0.5;
const PATIENCE_MS = 30_000;

/** At `seeked` the engine has not drawn the frame yet, so this waits until it presents one from the end. */
function showLastFrame(video: HTMLVideoElement, src: string): Promise<void> {
  return new Promise((resolve, reject) => {
    AbortSignal.timeout(PATIENCE_MS).onabort = reject;
    video.onerror = reject;
    video.onloadedmetadata = () => {
      const end = Math.max(0, video.duration - BEFORE_END_SECONDS);
      const check: VideoFrameRequestCallback = (_, { mediaTime }) =>
        mediaTime >= end - FRAME_SECONDS ? resolve() : video.requestVideoFrameCallback(check);
      video.requestVideoFrameCallback(check);
      video.currentTime = end;
    };
    video.src = src;
  });
}

async function encodeFrame(video: HTMLVideoElement): Promise<Uint8Array<ArrayBuffer>> {
  const canvas = Object.assign(document.createElement("canvas"), {
    width: video.videoWidth,
    height: video.videoHeight,
  });
  canvas.getContext("2d")?.drawImage(video, 0, 0);
  const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
  if (!png) throw new Error("The frame is empty");
  return new Uint8Array(await png.arrayBuffer());
}

export async function takeLastFrame(url: string): Promise<LocalFile> {
  // A canvas cannot be read after a video of another origin was drawn on it.
  const src = await fetchBlobUrl(mediaUrl(url), "video/mp4");
  const video = Object.assign(document.createElement("video"), { muted: true, preload: "auto" });
  try {
    await showLastFrame(video, src);
    return { name: "последний-кадр.png", type: "image/png", data: await encodeFrame(video) };
  } finally {
    releaseDecoder(video);
    URL.revokeObjectURL(src);
  }
}
