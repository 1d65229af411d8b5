/*
 * Words a failed load for the agent and for the user. failure_reason turns the engine's cause into
 * a sentence, which then goes either into failure_text or into the HTML of failure_page. Both put
 * the same heading on it, so the two readers hear the same thing.
 */
#include "browser/failed_load.h"

#include <fmt/core.h>

namespace qorn::browser {

namespace {

constexpr std::string_view heading = "Страница не открылась";

// The address and the engine's words come from outside; they may hold markup.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough for UTF-8, because the bytes of its longer characters are all
    // 0x80 or above and match none of these cases. "a<b" becomes "a&lt;b".
    for (auto const letter : text) {
        switch (letter) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // Quotes matter because the result also stands inside the href attribute, which a bare one
        // would end.
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += letter;
        }
    }
    return out;
}

// In the application's colours, without a script. A reload from within would only load this page again, so the way
// back is a link, without the fragment: a link that differs from the document's address by its fragment alone would
// only scroll.
constexpr std::string_view page_template = R"html(<!doctype html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="color-scheme" content="light dark">
<title>{heading}</title>
<style>
  :root {{ color-scheme: light dark; --bg: #faf9f5; --text: #1b1b19; --muted: #66645c; --line: rgba(40, 36, 20, 0.14);
    --accent: #1b1b19; --accent-ink: #ffffff; }}
  @media (prefers-color-scheme: dark) {{
    :root {{ --bg: #242422; --text: #f3f2ec; --muted: #adaba2; --line: rgba(255, 255, 250, 0.12); --accent: #d4f36b;
      --accent-ink: #121212; }}
  }}
  html, body {{ height: 100%; margin: 0; }}
  body {{ display: grid; place-items: center; background: var(--bg); color: var(--text);
    font: 14px/1.45 system-ui, sans-serif; }}
  main {{ display: grid; justify-items: center; gap: 10px; max-width: 420px; padding: 24px; text-align: center; }}
  h1 {{ margin: 0; font-size: 17px; }}
  p {{ margin: 0; color: var(--muted); }}
  .address {{ max-width: 100%; overflow-wrap: anywhere; font: 12.5px/1.4 ui-monospace, monospace; color: var(--text);
    padding: 4px 8px; border: 1px solid var(--line); border-radius: 8px; user-select: all; }}
  .again {{ margin-top: 6px; text-decoration: none; padding: 7px 16px; border: 0; border-radius: 10px; background: var(--accent);
    color: var(--accent-ink); font: inherit; font-weight: 600; cursor: pointer; }}
  .again:focus-visible {{ outline: 2px solid var(--text); outline-offset: 2px; }}
</style>
</head>
<body>
<main role="alert">
<h1>{heading}</h1>
<p>{reason}</p>
<p class="address">{url}</p>
<a class="again" href="{again}">Повторить</a>
</main>
</body>
</html>
)html";

}

std::string failure_reason(platform::LoadFailure::Cause cause)
{
    using enum platform::LoadFailure::Cause;
    // Without a default label the compiler can warn when a new cause is not handled here. Other
    // leaves the switch and gets the general sentence.
    switch (cause) {
    case UnknownHost:
        return "Такого адреса нет - проверьте, нет ли в нём опечатки.";
    case Unreachable:
        return "Сайт не отвечает - проверьте интернет или попробуйте позже.";
    case Untrusted:
        return "Сертификат сайта не прошёл проверку, и соединение с ним небезопасно.";
    case Other:
        break;
    }
    return "Страницу не удалось загрузить.";
}

std::string failure_text(std::string_view reason)
{
    return fmt::format("{}: {}", heading, reason);
}

std::string failure_page(std::string_view url, std::string_view reason)
{
    auto const again = url.substr(0, url.find('#'));
    // fmt takes a single brace for a placeholder, so the braces of the style sheet must stay
    // doubled in the template. The heading goes in unescaped, being a constant without markup.
    return fmt::format(page_template, fmt::arg("heading", heading), fmt::arg("reason", escaped(reason)),
        fmt::arg("url", escaped(url)), fmt::arg("again", escaped(again)));
}

}
