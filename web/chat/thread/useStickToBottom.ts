import { type MouseEvent, type UIEvent, useEffect, useLayoutEffect, useRef } from "react";
import { useLatest } from "@/shared/hooks";
import { useSession } from "../session/context";

const NEAR_BOTTOM_PX = 80;

/** Props for the thread's scroller, which stays at its end unless the user has scrolled away from it. */
export function useStickToBottom() {
  const session = useSession();
  const ref = useRef<HTMLDivElement>(null);
  const ownScrollTop = useRef<number>(null);
  const readerTop = useRef<number>(undefined);

  const follow = useLatest(() => {
    const scroller = ref.current;
    if (!scroller || !session.sticksToBottom) return;
    scroller.scrollTop = scroller.scrollHeight;
    ownScrollTop.current = scroller.scrollTop;
  });

  // Inside a query container the engine may lay the thread out while a finished answer's nodes are being replaced,
  // and so scroll a reader back by that answer's height. Their place is noted before each change, and given back.
  useEffect(
    () =>
      session.messageStore.subscribe(() => {
        readerTop.current = session.sticksToBottom ? undefined : ref.current?.scrollTop;
      }),
    [session],
  );

  useLayoutEffect(() => {
    const scroller = ref.current;
    const top = readerTop.current;
    readerTop.current = undefined;
    if (scroller && top !== undefined && scroller.scrollTop < top) scroller.scrollTop = top;
    follow.current();
  });

  // Streamed text, pictures and formulas come later than their message, and a growing composer takes room. The thread
  // follows them in the next frame: scrolling within the report can bring a resting run into sight, whose new height
  // the engine would then have to leave unreported, and it says so on the console.
  useEffect(() => {
    const scroller = ref.current;
    if (!scroller) return;
    let frame = 0;
    const observer = new ResizeObserver(() => {
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => follow.current());
    });
    for (const element of [scroller, ...scroller.children]) observer.observe(element);
    return () => {
      observer.disconnect();
      cancelAnimationFrame(frame);
    };
  }, [follow]);

  function onScroll({ currentTarget: { scrollTop, scrollHeight, clientHeight } }: UIEvent) {
    // The report of our own scrolling comes a frame late, when the thread may have grown again.
    if (scrollTop === ownScrollTop.current) return;
    ownScrollTop.current = null;
    session.sticksToBottom = scrollHeight - scrollTop - clientHeight < NEAR_BOTTOM_PX;
  }

  // What the user unfolds has to stay where it was clicked, not be pushed up by its own height.
  function onClickCapture({ target }: MouseEvent) {
    if (!session.busy && target instanceof Element && target.closest("summary, .u-line > button")) {
      session.sticksToBottom = false;
    }
  }

  return { ref, onScroll, onClickCapture };
}
