export { VideoSection } from "./section/VideoSection";
