import { type ComponentProps, lazy, Suspense } from "react";

export const SitesView = lazy(async () => ({ default: (await import("./SitesView")).SitesView }));

const Dialog = lazy(async () => ({ default: (await import("./publish/SitePublishDialog")).SitePublishDialog }));

/** The screen behind the dialog stays while its code loads. */
export function SitePublishDialog(props: ComponentProps<typeof Dialog>) {
  return (
    <Suspense>
      <Dialog {...props} />
    </Suspense>
  );
}
