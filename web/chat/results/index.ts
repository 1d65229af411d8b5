export { BodyWithResults } from "./BodyWithResults";
export { changesResults } from "./detect";
export { FollowUps } from "./FollowUps";
export { ResultPanel } from "./panel/ResultPanel";
export { CardsContext, useResults } from "./useResults";
