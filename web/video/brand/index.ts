export { BrandBlock } from "./BrandBlock";
export { BrandStyleView } from "./BrandStyleView";
