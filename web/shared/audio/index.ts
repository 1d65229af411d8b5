export { AudioPlayer } from "./AudioPlayer";
export { formatClock } from "./formatClock";
