import type { Service } from "../core/index.ts";
import { invitationOf } from "./invitation.ts";

export function assistants({ app, accounts }: Service): void {
  // One reply serves the list of the user's own assistants and the invitation block of the settings.
  app.get("/api/assistants", (c) => c.json({ assistants: [], ...invitationOf(accounts.require(c)) }));
}
