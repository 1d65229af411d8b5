import { invoke, receiveBytes, sendBytes } from "./core";

export interface FileInfo {
  size: number;
  isFile: boolean;
  isDirectory: boolean;
}

/** A symbolic link is neither a file nor a folder here. */
export interface DirEntry {
  name: string;
  isFile: boolean;
  isDirectory: boolean;
}

export const stat = (path: string) => invoke<FileInfo>("plugin:fs|stat", { path });

export const readDir = (path: string) => invoke<DirEntry[]>("plugin:fs|read_dir", { path });

/** Makes every missing level. */
export const mkdir = (path: string) => invoke("plugin:fs|mkdir", { path });

export const readFile = (path: string) => receiveBytes("plugin:fs|read_file", { path });

export const writeFile = (path: string, data: BufferSource) => sendBytes("plugin:fs|write_file", { path }, data);

export const readTextFile = async (path: string) => new TextDecoder().decode(await readFile(path));

export const writeTextFile = (path: string, text: string) => writeFile(path, new TextEncoder().encode(text));
