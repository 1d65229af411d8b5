export { BodyWithResults } from "./BodyWithResults";
export { FollowUps } from "./FollowUps";
export { ResultPanel } from "./panel/ResultPanel";
export { CardsContext, useResults } from "./useResults";
