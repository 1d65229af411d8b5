const ACTION_PATHS: Record<string, string> = {
  extend: "M4 12h10m0 0-4-4m4 4-4 4M18 6v12",
  "4k": "M4 6h16v12H4zM8 10v4m0 0h2m4-4v4m0-2 2-2m-2 2 2 2",
  upscale: "M5 19 19 5M19 5h-6M19 5v6M5 19v-5M5 19h5",
  cover: "M12 3a9 9 0 1 0 0 18 9 9 0 0 0 0-18zm0 6a3 3 0 1 0 0 6 3 3 0 0 0 0-6z",
  stems: "M6 4v16M12 8v8M18 6v12",
  stems12: "M4 9v6M8 5v14M12 8v8M16 4v16M20 9v6",
  wav: "M3 12h2l2-6 3 12 3-9 2 5 2-2h4",
  video: "M4 6h11v12H4zM15 10l5-3v10l-5-3",
  next: "M5 5v14l8-7zM15 5h4v14h-4",
  bg: "M4 4h7v7H4zM13 13h7v7h-7M13 4l7 7M4 13l7 7",
};

const STROKE = { stroke: "currentColor", strokeWidth: 2, strokeLinecap: "round", strokeLinejoin: "round" } as const;

export function ActionIcon({ id }: { id: string }) {
  return (
    <svg className="icon" width={14} height={14} viewBox="0 0 24 24" fill="none" aria-hidden="true" {...STROKE}>
      <path d={ACTION_PATHS[id] ?? ACTION_PATHS.extend} />
    </svg>
  );
}
