import { autocompletion, closeBrackets, closeBracketsKeymap, completionKeymap } from "@codemirror/autocomplete";
import { defaultKeymap, history, historyKeymap, indentWithTab } from "@codemirror/commands";
import { bracketMatching, foldGutter, foldKeymap, indentOnInput, syntaxHighlighting } from "@codemirror/language";
import { highlightSelectionMatches, searchKeymap } from "@codemirror/search";
import { EditorState, type Extension, type Text } from "@codemirror/state";
import {
  drawSelection,
  EditorView,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
  keymap,
  lineNumbers,
  rectangularSelection,
  tooltips,
} from "@codemirror/view";
import { languageForPath } from "./language";
import { codeEditorTheme, codeHighlightStyle } from "./theme";

const WORKSPACE_KEYS = ["Mod-l", "Mod-s"].map((key) => ({ key, run: () => true }));

const RUSSIAN = {
  Find: "Найти",
  Replace: "Заменить на",
  next: "дальше",
  previous: "назад",
  all: "все",
  "match case": "с учётом регистра",
  regexp: "регулярное выражение",
  "by word": "слово целиком",
  replace: "заменить",
  "replace all": "заменить все",
  close: "закрыть",
  "Go to line": "Перейти к строке",
  go: "перейти",
  "Fold line": "Свернуть",
  "Unfold line": "Развернуть",
  unfold: "развернуть",
};

export const editorExtensions = (path: string, onChange: (doc: Text) => void): Extension => [
  lineNumbers(),
  highlightActiveLineGutter(),
  highlightSpecialChars(),
  history(),
  foldGutter(),
  drawSelection(),
  indentOnInput(),
  bracketMatching(),
  closeBrackets(),
  autocompletion(),
  rectangularSelection(),
  highlightActiveLine(),
  highlightSelectionMatches(),
  keymap.of(WORKSPACE_KEYS),
  keymap.of([
    ...closeBracketsKeymap,
    ...defaultKeymap,
    ...searchKeymap,
    ...historyKeymap,
    ...foldKeymap,
    ...completionKeymap,
    indentWithTab,
  ]),
  syntaxHighlighting(codeHighlightStyle),
  codeEditorTheme,
  languageForPath(path),
  // The editor's area would cut off a list of completions near its edge.
  tooltips({ parent: document.body }),
  EditorState.phrases.of(RUSSIAN),
  EditorView.contentAttributes.of({ "aria-label": path }),
  EditorView.updateListener.of(({ docChanged, state }) => {
    if (docChanged) onChange(state.doc);
  }),
];
