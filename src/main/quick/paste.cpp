#include "main/quick/paste.h"

#include "base/log.h"
#include "main/shell/labels.h"
#include "main/shell/windows.h"

#include <chrono>

namespace qorn {

namespace {

// For the other window to get the focus, and then for it to fetch the text.
constexpr std::chrono::milliseconds focus_delay{220};
constexpr std::chrono::milliseconds restore_delay{700};

// While an earlier paste still has the clipboard, the user's own text is the one that it saved.
Task<std::optional<std::string>> users_clipboard_text(App& app)
{
    auto text = co_await app.platform.clipboard.read_text();
    if (auto const& loan = app.quick.clipboard_loan; loan && text == loan->pasted)
        co_return loan->saved;
    co_return text;
}

void step_aside(App& app)
{
    auto const* quick = find_window(app, quick_label);
    auto const had_focus = quick && quick->is_focused();
    hide_window(app, quick_label);
    // The pill of a dictation that has begun meanwhile stays: it shows that the microphone listens.
    if (!app.quick.dictation_keys_down)
        hide_window(app, dictate_label);
    if (had_focus && app.quick.previous_window)
        app.platform.display.activate(*app.quick.previous_window);
}

// The user may have begun the next dictation, before the paste or meanwhile; the keystroke waits for its keys.
Task<> wait_for_focus_and_keyboard(App& app)
{
    do {
        co_await sleep(app.platform.loop, focus_delay);
    } while (app.quick.dictation_keys_down);
}

Task<> restore_clipboard(App& app, ClipboardLoan loan)
{
    co_await sleep(app.platform.loop, restore_delay);
    // Whatever was copied in the meantime stays.
    auto const current = co_await app.platform.clipboard.read_text();
    if (current == loan.pasted)
        std::ignore = app.platform.clipboard.write_text(loan.saved);
}

// The program in front fetches the text only after it has read the keystroke, so the text must outlast the keystroke
// by that much. Without the turn, the keystroke of one paste would paste the text of a later one.
class ClipboardTurn {
public:
    explicit ClipboardTurn(App& app)
        : m_app(app)
    {
    }
    ClipboardTurn(ClipboardTurn const&) = delete;
    ClipboardTurn& operator=(ClipboardTurn const&) = delete;
    ~ClipboardTurn()
    {
        if (m_place)
            m_app.quick.waiting_pastes.erase(*m_place);
        pass_on();
    }

    Task<> take()
    {
        auto& quick = m_app.quick;
        if (quick.pasting) {
            Future<bool> turn;
            m_place = quick.waiting_pastes.insert(quick.waiting_pastes.end(), turn.resolver());
            co_await turn;
            // The one that woke this one has taken it off the list.
            m_place.reset();
        }
        quick.pasting = true;
        m_holding = true;
    }

    void pass_on()
    {
        if (std::exchange(m_holding, false))
            hand_on(m_app.quick);
    }

    // Once the program in front has had the time to fetch the text.
    void pass_on_after_fetch()
    {
        if (std::exchange(m_holding, false))
            m_app.quick.turn_ends =
                m_app.platform.loop.after(restore_delay, [&quick = m_app.quick] { hand_on(quick); });
    }

private:
    static void hand_on(QuickState& quick)
    {
        quick.pasting = false;
        if (quick.waiting_pastes.empty())
            return;
        auto const next = quick.waiting_pastes.front();
        quick.waiting_pastes.pop_front();
        next(true);
    }

    App& m_app;
    std::optional<std::list<Future<bool>::Resolver>::iterator> m_place;
    bool m_holding = false;
};

void end_loan(App& app, std::string const& pasted)
{
    if (app.quick.clipboard_loan && app.quick.clipboard_loan->pasted == pasted)
        app.quick.clipboard_loan.reset();
}

}

Task<Result<std::string>> paste_text(App& app, std::string text, std::optional<bool> restore)
{
    ClipboardTurn turn(app);
    co_await turn.take();
    std::optional<std::string> saved;
    if (restore.value_or(false))
        saved = co_await users_clipboard_text(app);
    if (!app.platform.clipboard.write_text(text))
        co_return failure("Не удалось положить текст в буфер обмена");
    auto const loan = saved ? std::optional(ClipboardLoan{text, *saved}) : std::nullopt;
    app.quick.clipboard_loan = loan;

    step_aside(app);
    co_await wait_for_focus_and_keyboard(app);
    auto const sent = app.platform.keyboard.send_paste_keystroke();
    if (!sent) {
        // The user pastes it by hand, whenever that may be.
        turn.pass_on();
        log("paste", "{}", sent.error());
    } else {
        turn.pass_on_after_fetch();
        if (loan)
            co_await restore_clipboard(app, *loan);
    }
    end_loan(app, text);
    co_return sent ? "pasted" : "clipboard";
}

}
