import { type AgentEvent, withEntry } from "@/agent";
import { findModel } from "@/shared/catalog";
import { toast } from "@/shared/events";
import type { Message, ToolLogEntry } from "@/shared/service";
import { applyStreamEvent, EventBatch, patched } from "@/shared/store";
import { DEFAULT_CODE_MODEL, isCodeModel } from "../prompts";
import type { ChatSession } from "./ChatSession";
import type { Question } from "./Draft";
import { withStreamsEnded } from "./messages";
import { OpenTurn } from "./turn";

/** Only a model that is good at code can be trusted with tools. */
export const agentModelFor = (id: string): string => (isCodeModel(findModel(id)) ? id : DEFAULT_CODE_MODEL);

/** One run of the agent, shown as a question and an answer with its steps. */
class AgentTurn {
  readonly #session: ChatSession;
  readonly #question: Question;
  readonly #turn: OpenTurn;
  readonly #batch = new EventBatch((events) =>
    this.#session.updateMessages((messages) =>
      events.reduce((list, event) => applyStreamEvent(list, event, this.#questionId), messages),
    ),
  );
  #questionId: string | undefined;
  #answerId: string | undefined;

  constructor(session: ChatSession, question: Question) {
    this.#session = session;
    this.#question = question;
    this.#turn = new OpenTurn(session, { stop: () => session.agent.stop() }, question);
  }

  async run(): Promise<void> {
    const { agent, state, setup } = this.#session;
    const task = {
      model: agentModelFor(state.model),
      content: this.#question.text,
      chatId: state.chatId,
      attachments: this.#question.attachments,
      ...(!state.chatId && { private: state.privateOn || undefined, projectId: setup.seed.projectId }),
    };
    const end = await agent.start(task, { onEvent: (event) => this.#take(event), onLog: (entry) => this.#log(entry) });
    this.#batch.flush();
    if (end === "error" && !this.#questionId) this.#turn.withdraw();
    this.#session.updateMessages(withStreamsEnded);
    this.#turn.end();
  }

  #take(event: AgentEvent): void {
    switch (event.e) {
      case "chat":
        this.#questionId = event.questionId;
        this.#turn.stored(event);
        break;
      case "start":
        this.#answerId = event.id;
        this.#turn.receives(event.id);
        this.#batch.add(event);
        this.#changeAnswer(({ params }) => ({ params: { ...params, agent: { status: "running", log: [] } } }));
        break;
      case "text":
      case "title":
        this.#batch.add(event);
        break;
      case "snapshot":
        this.#changeAnswer(({ content }) => ({ content: event.text ?? content }));
        break;
      case "error":
        if (!this.#answerId && event.message) toast(event.message);
        this.#changeAnswer(({ content }) => (content ? { status: "done" } : { status: "error", error: event.message }));
    }
  }

  #log(entry: ToolLogEntry): void {
    this.#changeAnswer(({ params }) => ({
      params: { ...params, agent: { ...params?.agent, log: withEntry(params?.agent?.log ?? [], entry) } },
    }));
  }

  #changeAnswer(change: (answer: Message) => Partial<Message>): void {
    const id = this.#answerId;
    this.#batch.flush();
    if (id) this.#session.updateMessages((messages) => patched(messages, id, change));
  }
}

/** Does nothing while the view is busy. Never fails: what goes wrong is shown to the user. */
export async function runAgentTurn(session: ChatSession, question: Question): Promise<void> {
  if (!session.busy) await new AgentTurn(session, question).run();
}

export const continueAgent = (session: ChatSession) => runAgentTurn(session, { text: "Продолжить", attachments: [] });
