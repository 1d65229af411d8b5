// What the user has written and not yet sent outlives the end of a session, for the same user, who signs in again: the
// code workspace's drafts, as they outlive a restart, and the question in the composer. Anyone else finds none of it.
import { forgetDrafts } from "@/shared/cache";
import type { Attachment, User } from "@/shared/service";

/** What a composer held when its session ended. */
export interface UnsentQuestion {
  text: string;
  attachments: Attachment[];
  private: boolean;
}

/** The user whose session ended, while the next one has not begun. */
let owner: string | null = null;
let unsent: UnsentQuestion | null = null;

/** Null when nobody may come back to the drafts, as after signing out or when the user is not known. */
export function keepDraftsFor(userId: string | null): void {
  owner = userId;
}

/** A composer that goes away with its session hands over what it holds. */
export function keepUnsentQuestion(question: UnsentQuestion): void {
  unsent = question;
}

/** On signing in: the question that waits for this user, if any. The drafts of another user are forgotten. */
export function takeDrafts(user: User | undefined): UnsentQuestion | null {
  const isOwner = owner !== null && user?.id === owner;
  const question = isOwner ? unsent : null;
  owner = null;
  unsent = null;
  if (!isOwner) forgetDrafts();
  return question;
}
