import type { LocalFile } from "@/shared/desktop";
import { api, uploadTo } from "@/shared/service";

export interface ProjectSummary {
  id: string;
  name: string;
  files: number;
  chats: number;
  team?: boolean;
}

export interface ProjectFile {
  id: string;
  name: string;
  size: number;
}

export interface ProjectChat {
  id: string;
  title: string;
  model_id: string | null;
  updated_at: number;
}

export interface Project {
  id: string;
  name: string;
  instructions: string;
  files: ProjectFile[];
  chats: ProjectChat[];
}

const PROJECTS = "/api/projects";
const pathOf = (id: string) => `${PROJECTS}/${encodeURIComponent(id)}`;
const listOrEmpty = <Item>(value: Item[]) => (Array.isArray(value) ? value : []);

export const listProjects = async (signal: AbortSignal) =>
  (await api<{ projects: ProjectSummary[] }>(PROJECTS, { signal })).projects;

export const createProject = async (name: string) => (await api<{ id: string }>(PROJECTS, { body: { name } })).id;

export async function fetchProject(id: string, signal: AbortSignal): Promise<Project> {
  const { name, instructions, files, chats } = await api<Project>(pathOf(id), { signal });
  return { id, name, instructions: instructions ?? "", files: listOrEmpty(files), chats: listOrEmpty(chats) };
}

export const saveInstructions = (id: string, instructions: string) =>
  api(pathOf(id), { method: "PATCH", body: { instructions } });

export const addProjectFile = (id: string, file: LocalFile) => uploadTo(`${pathOf(id)}/files`, file);

export const deleteProjectFile = (id: string, file: string) =>
  api(`${pathOf(id)}/files?${new URLSearchParams({ file })}`, { method: "DELETE" });

export const deleteProject = (id: string) => api(pathOf(id), { method: "DELETE" });
