/** The ids of the built-in assistants never have this form. */
export const isUserAssistantId = (id: string): boolean => /^as_[a-z0-9]{8,40}$/.test(id);
