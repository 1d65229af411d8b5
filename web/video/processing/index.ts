// What the clips and the dubbing share: a job on one long video that the user uploads.
export type { ToolViewProps, VideoJob } from "./types";
export { jobFilePath, useVideoJob } from "./useVideoJob";
export { VideoJobScreen } from "./VideoJobScreen";
