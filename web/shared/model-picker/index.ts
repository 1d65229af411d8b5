export { ModelPicker } from "./ModelPicker";
