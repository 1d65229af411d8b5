import { box, circle, makeIcon } from "./makeIcon";

const PANEL = box(3, 4.5, 18, 15, 3);
const SHEET =
  "M13.5 3H7.5A2.5 2.5 0 0 0 5 5.5v13A2.5 2.5 0 0 0 7.5 21h9a2.5 2.5 0 0 0 2.5-2.5v-10zv4A1.5 1.5 0 0 0 15 8.5h4";
const OPEN_BOX = "M10.5 5H7a3 3 0 0 0-3 3v9a3 3 0 0 0 3 3h9a3 3 0 0 0 3-3v-3.5";

const fourSquares = (radius: number) =>
  [4, 13.5].flatMap((x) => [4, 13.5].map((y) => box(x, y, 6.5, 6.5, radius))).join("");

export const IconExternal = makeIcon(OPEN_BOX, "M15.5 4H20v4.5M20 4l-5.5 5.5");
export const IconGrid = makeIcon(fourSquares(2));
export const IconPlus = makeIcon("M12 5v14M5 12h14");
export const IconSearch = makeIcon(circle(10.75, 10.75, 6.75), "M15.7 15.7 20 20");
export const IconChat = makeIcon("M3.6 20.4l1.2-4.5a8.4 8.4 0 1 1 3.3 3.3z");
export const IconImage = makeIcon(
  box(3.5, 4, 17, 16, 3),
  circle(9, 9.5, 1.5),
  "M6 19.8l8-7.3a1.8 1.8 0 0 1 2.5 0l4 3.7",
);
export const IconVideo = makeIcon(
  box(2.5, 6, 13, 12, 3),
  "M15.5 10.4l4.9-2.8a.7.7 0 0 1 1.1.6v7.6a.7.7 0 0 1-1.1.6l-4.9-2.8",
);
export const IconMusic = makeIcon("M9 17.5V6l11-2.2v11.7", circle(6.25, 17.5, 2.75), circle(17.25, 15.5, 2.75));
export const IconMicAlt = makeIcon(
  box(9.75, 3, 4.5, 11, 2.25),
  "M6.75 11.5a5.25 5.25 0 0 0 10.5 0M12 16.8V21M9.5 21h5",
);
export const IconCode = makeIcon("M7 7.5 2.7 12 7 16.5M17 7.5l4.3 4.5-4.3 4.5M13.9 5l-3.8 14");
export const IconSettings = makeIcon(
  "M10.2 5.3 10.6 2.9 13.4 2.9 13.8 5.3 15.5 6 17.4 4.6 19.4 6.6 18 8.6 18.7 10.2 21.1 10.6 21.1 13.4",
  "L18.7 13.8 18 15.4 19.4 17.4 17.4 19.4 15.5 18 13.8 18.7 13.4 21.1 10.6 21.1 10.2 18.7 8.6 18 6.6 19.4",
  "L4.6 17.4 6 15.4 5.3 13.8 2.9 13.4 2.9 10.6 5.3 10.2 6 8.5 4.6 6.6 6.6 4.6 8.5 6z",
  circle(12, 12, 2.8),
);
export const IconPin = makeIcon("M8 3.5h8M9.5 3.5v6L6.5 13v2h11v-2l-3-3.5v-6M12 15v6");
export const IconAttach = makeIcon(
  "M19.8 11.6l-7.4 7.4a5 5 0 0 1-7.1-7.1l7.6-7.6a3.35 3.35 0 0 1 4.75 4.75l-7.5 7.5a1.7 1.7 0 0 1-2.4-2.4l6.8-6.8",
);
export const IconArrowUp = makeIcon("M12 19.5v-15M5.5 11 12 4.5l6.5 6.5");
export const IconCopy = makeIcon(
  box(8.5, 8.5, 12, 12, 2.5),
  "M5.5 15.5a2 2 0 0 1-2-2V6A2.5 2.5 0 0 1 6 3.5h7.5a2 2 0 0 1 2 2",
);
export const IconCheck = makeIcon("M4.5 12.5l5 5 10-11");
export const IconChevronDown = makeIcon("M6 9.25l6 6 6-6");
export const IconClose = makeIcon("M6 6l12 12M18 6 6 18");
export const IconRetry = makeIcon("M19.7 14.2a8 8 0 1 1-2-7.9L20 8.7M20 4v4.7h-4.7");
export const IconSwap = makeIcon("M4 8h16M16.5 4.5 20 8l-3.5 3.5M20 16H4M7.5 12.5 4 16l3.5 3.5");
export const IconDownload = makeIcon("M12 4v11.5M7 10.5l5 5 5-5M5 20h14");
export const IconOpen = makeIcon(OPEN_BOX, "M14.5 3.5h6v6M20.5 3.5 11 13");
export const IconExpand = makeIcon(
  "M4 9V5.5A1.5 1.5 0 0 1 5.5 4H9M15 4h3.5A1.5 1.5 0 0 1 20 5.5V9",
  "M20 15v3.5a1.5 1.5 0 0 1-1.5 1.5H15M9 20H5.5A1.5 1.5 0 0 1 4 18.5V15",
);
export const IconCollapse = makeIcon(
  "M4 9h3.5A1.5 1.5 0 0 0 9 7.5V4M15 4v3.5A1.5 1.5 0 0 0 16.5 9H20",
  "M20 15h-3.5a1.5 1.5 0 0 0-1.5 1.5V20M9 20v-3.5A1.5 1.5 0 0 0 7.5 15H4",
);
export const IconSidebar = makeIcon(PANEL, "M9 4.5v15");
export const IconSparkle = makeIcon(
  "M12 3c.8 5.4 3.6 8.2 9 9-5.4.8-8.2 3.6-9 9-.8-5.4-3.6-8.2-9-9 5.4-.8 8.2-3.6 9-9z",
);
export const IconGlobe = makeIcon(
  circle(12, 12, 8.75),
  "M3.25 12h17.5M12 3.25c-5.2 4.9-5.2 12.6 0 17.5 5.2-4.9 5.2-12.6 0-17.5z",
);
export const IconTrash = makeIcon(
  "M4 6.5h16M9 6.5V5a1.5 1.5 0 0 1 1.5-1.5h3A1.5 1.5 0 0 1 15 5v1.5",
  "M6 6.5l.8 12a2.1 2.1 0 0 0 2.1 2h6.2a2.1 2.1 0 0 0 2.1-2l.8-12M10.2 11v5M13.8 11v5",
);
export const IconFile = makeIcon(SHEET);
export const IconEye = makeIcon(
  "M2.5 12c2.2-4.3 5.4-6.5 9.5-6.5s7.3 2.2 9.5 6.5c-2.2 4.3-5.4 6.5-9.5 6.5S4.7 16.3 2.5 12z",
  circle(12, 12, 2.8),
);
export const IconSplit = makeIcon(PANEL, "M12 4.5v15");
export const IconShare = makeIcon(
  circle(6, 12, 2.6),
  circle(17.5, 5.75, 2.6),
  circle(17.5, 18.25, 2.6),
  "M8.3 10.7 15.2 7M8.3 13.3l6.9 3.7",
);
export const IconFolder = makeIcon(
  "M3 7a2.5 2.5 0 0 1 2.5-2.5h3.3a2 2 0 0 1 1.5.7L12 7.2h6.5A2.5 2.5 0 0 1 21 9.7V17a2.5 2.5 0 0 1-2.5 2.5h-13A2.5 2.5 0 0 1 3 17z",
);
export const IconBranch = makeIcon(
  circle(6.5, 5.5, 2.25),
  circle(6.5, 18.5, 2.25),
  circle(17.5, 7.5, 2.25),
  "M6.5 7.75v8.5M17.5 9.75c0 5-11 1.8-11 6.5",
);
export const IconEdit = makeIcon(OPEN_BOX, "M17.2 3.8a2.1 2.1 0 0 1 3 3l-7.4 7.4-4 1 1-4z");
export const IconPencil = makeIcon("M16 4.6a2.4 2.4 0 0 1 3.4 3.4L8.6 18.8 4 20l1.2-4.6zM14.2 6.4l3.4 3.4");
export const IconMerge = makeIcon("M6 3.5V6c0 4.5 6 4 6 9v5.5M18 3.5V6c0 4.5-6 4-6 9");
export const IconShrink = makeIcon("M20 4l-6 6M14 5v5h5M4 20l6-6M10 19v-5H5");
export const IconBookmark = makeIcon("M6 6a2.5 2.5 0 0 1 2.5-2.5h7A2.5 2.5 0 0 1 18 6v14.5l-6-4.2-6 4.2z");
export const IconDoc = makeIcon(SHEET, "M8.75 13h6.5M8.75 16.75h4.5");
export const IconApps = makeIcon(fourSquares(0.5));
export const IconClock = makeIcon(circle(12, 12, 8.75), "M12 7.25V12l3.25 2");
export const IconWave = makeIcon("M4 10.5v3M8 7v10M12 4v16M16 8v8M20 10.5v3");
export const IconLock = makeIcon(box(5, 10.5, 14, 10, 2.5), "M8 10.5v-3a4 4 0 0 1 8 0v3M12 14.5v2");
export const IconRefresh = makeIcon(
  "M4.1 10.8a8 8 0 0 1 13.6-4.5L20 8.7M20 4v4.7h-4.7M19.9 13.2a8 8 0 0 1-13.6 4.5L4 15.3M4 20v-4.7h4.7",
);
export const IconTerminal = makeIcon(PANEL, "M7.25 9.25 10 12l-2.75 2.75M12.75 15h4");
export const IconMic = makeIcon(
  box(8.75, 3, 6.5, 11.5, 3.25),
  "M5.25 11.25a6.75 6.75 0 0 0 13.5 0M12 18v3M8.75 21h6.5",
);
export const IconTransform = makeIcon(
  box(4, 4, 6.5, 6.5, 1.5),
  box(13.5, 13.5, 6.5, 6.5, 1.5),
  "M14.5 5l4.5 4.5M19 5l-4.5 4.5M5 14.5 9.5 19M9.5 14.5 5 19",
);
export const IconMonitor = makeIcon(box(3, 4, 18, 12.5, 2.5), "M12 16.5v4M8 20.5h8M7 8.5h10M7 12h6");
export const IconTarget = makeIcon(circle(11, 13, 7), circle(11, 13, 0.9), "M13.8 2.6a10.8 10.8 0 0 1 7.6 7.6");
export const IconMinimize = makeIcon("M5 12h14");
export const IconMaximize = makeIcon(box(5.5, 5.5, 13, 13, 1.5));
export const IconRestore = makeIcon(
  box(5, 8.5, 10.5, 10.5, 1.5),
  "M8.5 8.5v-2A1.5 1.5 0 0 1 10 5h7.5A1.5 1.5 0 0 1 19 6.5V14a1.5 1.5 0 0 1-1.5 1.5h-2",
);
export const IconChevronUp = makeIcon("M6 14.75l6-6 6 6");
export const IconSigma = makeIcon("M18 7.5v-3H6l6.5 7.5L6 19.5h12v-3");
export const IconBot = makeIcon(
  box(4.75, 8.5, 14.5, 11.5, 3),
  circle(12, 4.25, 1.25),
  "M12 5.5v3M9.25 13.25v2M14.75 13.25v2M2.25 14.25h2.5M19.25 14.25h2.5",
);
export const IconUser = makeIcon(circle(12, 7.75, 4), "M4.5 20.25c.7-3.5 3.6-5.25 7.5-5.25s6.8 1.75 7.5 5.25");
export const IconGallery = makeIcon(
  box(7, 3.5, 14, 13.5, 2.5),
  circle(11.5, 8, 1),
  "M3 8v9a4 4 0 0 0 4 4h9.5M10 17l5.3-5.2a1.5 1.5 0 0 1 2.1 0L21 15",
);
export const IconBrain = makeIcon(
  "M12 6a3 3 0 0 0-5.9.7A3.3 3.3 0 0 0 4.3 12a3.4 3.4 0 0 0 1.4 5.2A3.2 3.2 0 0 0 12 17.8V6",
  "M12 6a3 3 0 0 1 5.9.7 3.3 3.3 0 0 1 1.8 5.3 3.4 3.4 0 0 1-1.4 5.2 3.2 3.2 0 0 1-6.3.6",
  "M12 10c0 1.6-1.3 2.7-3.2 2.7M12 10c0 1.6 1.3 2.7 3.2 2.7",
);
export const IconChevronLeft = makeIcon("M14.75 6l-6 6 6 6");
export const IconChevronRight = makeIcon("M9.25 6l6 6-6 6");
