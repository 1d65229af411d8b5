// Stands before each worker's program. A loop that prints without end would bury the page in messages and keep it from
// stopping the run, so past a burst only the lines that the output list could still show are sent, a little later.
const BURST_LINES = 1000;
const BURST_MS = 100;

let burstEnd = 0;
let burstLines = 0;
let held = [];

function flush() {
  for (const line of held.slice(-BURST_LINES)) postMessage(line);
  held = [];
}

// biome-ignore lint/correctness/noUnusedVariables: the program that follows calls it
function post(k, s) {
  if (k === "done") {
    flush();
    postMessage({ k });
    return;
  }
  if (Date.now() >= burstEnd) {
    flush();
    burstEnd = Date.now() + BURST_MS;
    burstLines = 0;
  }
  if (++burstLines <= BURST_LINES && held.length === 0) postMessage({ k, s });
  else if (held.push({ k, s }) === 1) setTimeout(flush);
}
