import type { IconProps } from "./makeIcon";

export const IconStop = ({ size = 12 }: IconProps) => (
  <svg className="icon" width={size} height={size} viewBox="0 0 12 12" fill="currentColor" aria-hidden="true">
    <rect x="1" y="1" width="10" height="10" rx="2.5" />
  </svg>
);

export const IconPlay = ({ size = 14 }: IconProps) => (
  <svg className="icon" width={size} height={size} viewBox="0 0 24 24" fill="currentColor" aria-hidden="true">
    <path d="M6.5 5.1v13.8a1.3 1.3 0 0 0 2 1.1l11.1-6.9a1.3 1.3 0 0 0 0-2.2L8.5 4a1.3 1.3 0 0 0-2 1.1z" />
  </svg>
);

/** The brand mark; `size` is its height. */
export const Logo = ({ size = 22 }: IconProps) => (
  <svg className="icon" width={(size * 17) / 10} height={size} viewBox="0 0 34 20" role="img" aria-label="Тевло">
    <rect width="34" height="20" rx="10" fill="var(--logo-pill)" />
    <circle cx="24" cy="10" r="6.5" fill="#D4F36B" />
  </svg>
);
