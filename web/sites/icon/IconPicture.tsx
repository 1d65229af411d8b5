import "./icon.css";

/** An empty square until the icon has loaded. */
export function IconPicture({ url }: { url: string | null }) {
  return url ? <img className="sp-icon-pic" src={url} alt="" /> : <i className="sp-icon-pic" />;
}
