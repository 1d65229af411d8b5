// The life cycle of a long job, and its cards, for the director, the clips and the dubbing.
import "./jobs.css";

export { AwaitedJob } from "./AwaitedJob";
export { JobHistory } from "./JobHistory";
export { JobPrice, QuoteLines } from "./JobPrice";
export { JobProgress } from "./JobProgress";
export { activeJobText, isJob, isJobActive, progressText, runningStageText } from "./stages";
export type { Job, QuoteLine } from "./types";
export { useJobs } from "./useJobs";
