#pragma once

#include "platform/paste.h"

#include <optional>
#include <string>
#include <vector>

namespace qorn::test {

class FakeClipboard final : public platform::Clipboard {
public:
    Task<std::optional<std::string>> read_text() override { co_return text; }
    Result<void> write_text(std::string const& value) override
    {
        return outcome.map([&] { text = value; });
    }

    std::optional<std::string> text;
    Result<void> outcome;
};

class FakeKeyboard final : public platform::Keyboard {
public:
    explicit FakeKeyboard(FakeClipboard const& clipboard)
        : m_clipboard(clipboard)
    {
    }

    Result<void> send_paste_keystroke() override
    {
        return outcome.map([&] { pasted.push_back(m_clipboard.text.value_or("")); });
    }

    // What the program in front has received.
    std::vector<std::string> pasted;
    Result<void> outcome;

private:
    FakeClipboard const& m_clipboard;
};

}
