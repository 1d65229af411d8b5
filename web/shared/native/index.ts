// The typed client of the native runtime. Nothing here works in an ordinary browser: screens use `shared/desktop`,
// which has a browser branch for each call.
export type { Bridge } from "./bridge";
export { Channel, invoke } from "./core";
export * as dialog from "./dialog";
export { emit, listen, type Unlisten } from "./events";
export * as fs from "./fs";
export * as http from "./http";
export * as path from "./path";
export * as store from "./store";
export * as system from "./system";
export * as currentWindow from "./window";
