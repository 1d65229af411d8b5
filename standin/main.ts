import { spawn } from "node:child_process";
import { once } from "node:events";
import { resolve } from "node:path";
import { parseArgs } from "node:util";
import { environmentFor, startServer } from "./server.ts";

// Usage: main.ts [--state FOLDER] [--port N] [-- COMMAND...]
// With a command, the stand-in lives as long as the command does, and tells it where it is through the environment.
const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    state: { type: "string", default: resolve(import.meta.dirname, "../.cache/standin") },
    port: { type: "string", default: "0" },
  },
});

const server = await startServer({ folder: values.state, port: Number(values.port) });
console.log(`The stand-in service is at ${server.service.origin} (certificate: ${server.certificate})`);
console.log(`Sites to try the browser on are at ${server.service.web.origin}`);

const interrupted = Promise.race([once(process, "SIGINT"), once(process, "SIGTERM")]);
const [command, ...args] = positionals;
if (command) {
  const child = spawn(command, args, { stdio: "inherit", env: { ...process.env, ...environmentFor(server) } });
  interrupted.then(() => child.kill());
  const [status] = await once(child, "exit");
  process.exitCode = status ?? 1;
} else {
  await interrupted;
}
await server.close();
