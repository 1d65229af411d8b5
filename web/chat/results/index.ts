export { FollowUps } from "./FollowUps";
