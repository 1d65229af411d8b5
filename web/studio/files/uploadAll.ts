import type { LocalFile } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { type Attachment, upload } from "@/shared/service";

/** One after another. A file that fails is reported and skipped. */
export async function uploadAll(files: readonly LocalFile[]): Promise<Attachment[]> {
  const attachments: Attachment[] = [];
  for (const file of files) {
    try {
      attachments.push(await upload(file));
    } catch (error) {
      toast(`${file.name}: ${errorText(error)}`);
    }
  }
  return attachments;
}
