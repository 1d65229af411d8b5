import { EditorState, type StateEffect } from "@codemirror/state";
import { EditorView } from "@codemirror/view";
import { editorExtensions } from "./extensions";
import { quoteSelection } from "./quoteSelection";

/** What a file's editor leaves behind: text, selection, undo history and place. */
export interface LeftEditor {
  state: EditorState;
  scrollTo: StateEffect<unknown>;
}

export interface OpenEditor {
  /** Shows a text that did not come from typing, so it is no edit. */
  show(text: string): void;
  reveal(line: number): void;
  quote(): string;
  close(): LeftEditor;
}

interface EditedFile {
  path: string;
  text: string;
  left?: LeftEditor;
  onEdit: (text: string) => void;
}

const holds = (state: EditorState, text: string) => state.toText(text).eq(state.doc);

export function openEditor(parent: HTMLElement, { path, text, left, onEdit }: EditedFile): OpenEditor {
  function freshState(doc: string): EditorState {
    // The editor reads every line break as one kind; a file goes back to disk with its own.
    const lineBreak = doc.includes("\r\n") ? "\r\n" : "\n";
    const extensions = editorExtensions(path, (edited) => onEdit(edited.sliceString(0, edited.length, lineBreak)));
    return EditorState.create({ doc, extensions });
  }

  const view = new EditorView({ parent, ...(left && holds(left.state, text) ? left : { state: freshState(text) }) });

  return {
    show(text) {
      if (!holds(view.state, text)) view.setState(freshState(text));
    },
    reveal(line) {
      const { doc } = view.state;
      const anchor = doc.line(Math.min(line, doc.lines)).from;
      view.dispatch({ selection: { anchor }, effects: EditorView.scrollIntoView(anchor, { y: "center" }) });
      view.focus();
    },
    quote: () => quoteSelection(path, view.state),
    close() {
      const remains = { state: view.state, scrollTo: view.scrollSnapshot() };
      view.destroy();
      return remains;
    },
  };
}
