import { useEffect, useRef } from "react";
import type { Conversation } from "./Conversation";

/** Follows the level on every frame, past React. */
export function Orb({ conversation }: { conversation: Conversation }) {
  const orb = useRef<HTMLDivElement>(null);

  useEffect(() => {
    let frame = requestAnimationFrame(function draw() {
      orb.current?.style.setProperty("--lvl", conversation.level.toFixed(3));
      frame = requestAnimationFrame(draw);
    });
    return () => cancelAnimationFrame(frame);
  }, [conversation]);

  return (
    <div ref={orb} className="vm-orb" aria-hidden="true">
      <i className="vm-ring outer" />
      <i className="vm-ring" />
      <i className="vm-core" />
    </div>
  );
}
