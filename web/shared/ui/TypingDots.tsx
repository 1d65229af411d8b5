import "./typing.css";

/** Stands where an answer is about to appear. */
export function TypingDots() {
  return (
    <span className="typing" role="img" aria-label="Модель пишет ответ">
      <i />
      <i />
      <i />
    </span>
  );
}
