import { defaultOptions } from "./options";
import { listSceneModels } from "./sceneModels";
import type { DirectorJob, DirectorScene } from "./types";

export const aScene = (fields: Partial<DirectorScene> = {}): DirectorScene => ({
  dur: 6,
  visual: "Кадр",
  camera: "",
  text: "",
  voice: "Реплика",
  ...fields,
});

export const aJob = (fields: Partial<DirectorJob> = {}): DirectorJob => ({
  id: "j",
  name: "Кофейня",
  status: "draft",
  duration: 18,
  created_at: 0,
  opts: defaultOptions(listSceneModels()),
  script: { title: "Кофейня", music: "", scenes: [aScene(), aScene(), aScene()] },
  ...fields,
});
