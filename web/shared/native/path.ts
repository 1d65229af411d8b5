import { invoke } from "./core";

export const tempDir = () => invoke<string>("plugin:path|resolve_directory", { directory: "temp" });

export const join = (...paths: string[]) => invoke<string>("plugin:path|join", { paths });

export const normalize = (path: string) => invoke<string>("plugin:path|normalize", { path });
