import { HighlightStyle } from "@codemirror/language";
import { EditorView } from "@codemirror/view";
import { tags } from "@lezer/highlight";

export const codeEditorTheme = EditorView.theme(
  {
    "&": { height: "100%", backgroundColor: "#1f1f1f", color: "#cccccc", fontSize: "13px" },
    "&.cm-focused": { outline: "none" },
    ".cm-scroller": { fontFamily: "ui-monospace, SFMono-Regular, Menlo, Consolas, monospace", lineHeight: "1.6" },
    ".cm-content": { padding: "8px 0", caretColor: "#d4f36b", cursor: "text" },
    ".cm-cursor": { borderLeft: "2px solid #d4f36b" },
    ".cm-selectionBackground, &.cm-focused > .cm-scroller > .cm-selectionLayer .cm-selectionBackground": {
      backgroundColor: "#264f78",
    },
    ".cm-gutters": { backgroundColor: "#1f1f1f", color: "#6e7681", border: "none" },
    ".cm-lineNumbers .cm-gutterElement": { minWidth: "40px" },
    ".cm-activeLineGutter": { backgroundColor: "transparent", color: "#cccccc" },
    ".cm-activeLine": { backgroundColor: "#2a2d2e66" },
    ".cm-foldPlaceholder": { backgroundColor: "#2b2b2b", color: "#cccccc", border: "none" },
    ".cm-selectionMatch": { backgroundColor: "#3a3d4166" },
    "&.cm-focused .cm-matchingBracket": { backgroundColor: "#3a3d41", outline: "1px solid #6e7681" },
    ".cm-tooltip": { backgroundColor: "#252526", border: "1px solid #2b2b2b", color: "#cccccc" },
    ".cm-tooltip-autocomplete > ul > li[aria-selected]": { backgroundColor: "#04395e", color: "#ffffff" },
    ".cm-panels": { backgroundColor: "#252526", color: "#cccccc", zIndex: "1" },
    ".cm-searchMatch": { backgroundColor: "#613214", outline: "1px solid #9e6a03" },
  },
  { dark: true },
);

export const codeHighlightStyle = HighlightStyle.define([
  { tag: [tags.keyword, tags.controlKeyword, tags.moduleKeyword, tags.operatorKeyword], color: "#c586c0" },
  { tag: [tags.definitionKeyword, tags.modifier, tags.bool, tags.null, tags.self], color: "#569cd6" },
  { tag: [tags.string, tags.special(tags.string), tags.regexp], color: "#ce9178" },
  { tag: tags.number, color: "#b5cea8" },
  { tag: [tags.comment, tags.lineComment, tags.blockComment], color: "#6a9955", fontStyle: "italic" },
  { tag: [tags.function(tags.variableName), tags.function(tags.propertyName)], color: "#dcdcaa" },
  { tag: [tags.typeName, tags.className, tags.namespace], color: "#4ec9b0" },
  { tag: [tags.variableName, tags.propertyName, tags.attributeName], color: "#9cdcfe" },
  { tag: tags.tagName, color: "#569cd6" },
  { tag: tags.heading, color: "#569cd6", fontWeight: "bold" },
  { tag: [tags.link, tags.url], color: "#3794ff" },
  { tag: [tags.punctuation, tags.bracket, tags.operator], color: "#d4d4d4" },
]);
