import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, renameSync, rmSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import config from "#config/app.json" with { type: "json" };

const FOLDER = resolve(import.meta.dirname, "../../.cache/certificate");
const { domain, appHost } = config.service;

function createIn(folder: string): void {
  const names = `DNS:${domain},DNS:${appHost},DNS:*.${domain},DNS:localhost,IP:127.0.0.1`;
  const options =
    "req -x509 -nodes -days 3650 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -keyout key.pem -out cert.pem";
  execFileSync("openssl", [...options.split(" "), "-subj", `/CN=${domain}`, "-addext", `subjectAltName=${names}`], {
    cwd: folder,
    stdio: "pipe",
  });
}

/** The paths of this checkout's self-signed certificate and its key, made on first use. */
export function certificate(): { cert: string; key: string } {
  if (!existsSync(FOLDER)) {
    mkdirSync(dirname(FOLDER), { recursive: true });
    const draft = mkdtempSync(`${FOLDER}-`);
    try {
      createIn(draft);
      renameSync(draft, FOLDER);
    } catch (error) {
      rmSync(draft, { recursive: true, force: true });
      // Stand-ins that start together all make one; the first to finish wins.
      if (!existsSync(FOLDER)) throw error;
    }
  }
  return { cert: join(FOLDER, "cert.pem"), key: join(FOLDER, "key.pem") };
}
