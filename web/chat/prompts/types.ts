export interface PromptTemplate {
  title: string;
  model: string;
  /** What the user has to fill in stands in [square brackets]. */
  prompt: string;
}

export interface PromptRole {
  key: string;
  title: string;
  color: string;
  lead: string;
  items: readonly PromptTemplate[];
}

export interface BuiltinAssistant {
  id: string;
  name: string;
  desc: string;
  model: string;
  color: string;
  /** A new chat with the assistant starts with this in the composer. */
  starter: string;
}
