import { invoke } from "./core";

export interface OpenOptions {
  title: string;
  multiple?: boolean;
  filter?: { name: string; extensions: readonly string[] };
}

export interface MessageOptions {
  title: string;
  text: string;
  kind: "info" | "warning";
  ok: string;
  /** Without it the dialog has one button. */
  cancel?: string;
}

/** The chosen files, which the page may then read; none when the user cancels. */
export const open = (options: OpenOptions) => invoke<string[]>("plugin:dialog|open", options);

/** The chosen path, which the page may then write; null when the user cancels. */
export const save = (options: { title: string; name: string }) => invoke<string | null>("plugin:dialog|save", options);

/** Whether the user pressed the `ok` button. */
export const message = (options: MessageOptions) => invoke<boolean>("plugin:dialog|message", options);
