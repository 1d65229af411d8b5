import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setDefaultCACertificates } from "node:tls";
import { type Server, startServer } from "./server.ts";

/** A stand-in for one test: its own data folder, its certificate trusted by `fetch`, and one account signed in. */
export interface TestStandin {
  folder: string;
  server: Server;
  token: string;
}

export async function openTestStandin(prefix: string): Promise<TestStandin> {
  const folder = mkdtempSync(join(tmpdir(), prefix));
  const server = await startServer({ folder, speed: 100 });
  setDefaultCACertificates([readFileSync(server.certificate, "utf8")]);
  const token = server.service.accounts.signIn(server.service.accounts.create());
  return { folder, server, token };
}

export async function closeTestStandin({ folder, server }: Pick<TestStandin, "folder" | "server">): Promise<void> {
  await server.close();
  rmSync(folder, { recursive: true });
}
