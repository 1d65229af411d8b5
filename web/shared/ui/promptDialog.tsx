import { useEffect, useRef, useState } from "react";
import { createRoot } from "react-dom/client";
import { Button } from "./buttons";
import { Input } from "./fields";
import { Modal } from "./Modal";

interface PromptOptions {
  value?: string;
  placeholder?: string;
  ok?: string;
}

interface PromptProps extends PromptOptions {
  title: string;
  onAnswer: (text: string | null) => void;
}

function Prompt({ title, value, placeholder, ok, onAnswer }: PromptProps) {
  const [text, setText] = useState(value ?? "");
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    input.current?.focus();
    input.current?.select();
  }, []);

  return (
    <Modal label={title} backdropClassName="ask-modal" onClose={() => onAnswer(null)}>
      <form
        className="ask-box vstack"
        onSubmit={(event) => {
          event.preventDefault();
          onAnswer(text);
        }}
      >
        <label htmlFor="ask-input">
          <b>{title}</b>
        </label>
        <Input id="ask-input" ref={input} value={text} placeholder={placeholder} onChange={setText} />
        <div className="hstack">
          <Button variant="ghost" size="sm" onClick={() => onAnswer(null)}>
            Отмена
          </Button>
          <Button variant="primary" size="sm" type="submit">
            {ok || "Готово"}
          </Button>
        </div>
      </form>
    </Modal>
  );
}

/** Asks for one line of text; null when the user cancels. */
export function promptDialog(title: string, options: PromptOptions = {}): Promise<string | null> {
  return new Promise((resolve) => {
    const root = createRoot(document.createElement("div"));
    const answer = (text: string | null) => {
      root.unmount();
      resolve(text);
    };
    root.render(<Prompt title={title} {...options} onAnswer={answer} />);
  });
}
