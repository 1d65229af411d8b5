export { SitePublishDialog, SitesView } from "./lazy";
