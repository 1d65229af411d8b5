#pragma once

#include <chrono>
#include <memory>

namespace qorn::platform {

// Follows a blinking caret through the repaints of its view, since the engine does not tell when it toggles. Nothing
// but the caret repaints an idle page, every half cycle and a little later than the pace says, as the engine waits for
// a frame. A caret starts drawn, so the toggles since tell whether it is drawn.
class CaretPhase {
public:
    using Clock = std::chrono::steady_clock;

    // The caret has just been drawn anew: it moved, or its view got the focus.
    void restart(Clock::time_point, Clock::duration half_cycle);
    // Whether this repaint drew the caret.
    bool repainted(Clock::time_point);

private:
    Clock::duration m_half{};
    // At first taken to be a frame at 60 Hz.
    Clock::duration m_lateness = std::chrono::milliseconds(1000 / 60);
    Clock::time_point m_last_toggle;
    Clock::time_point m_last_repaint;
    bool m_drawn = true;
};

// The desktop's fields stop their caret blinking, drawn, some seconds after it last moved. The engine reads the
// blinking and its pace from the desktop but not that timeout, and repaints a focused field for as long as it has the
// focus; told not to blink, it toggles the caret at every frame instead. What it does is read the pace at each toggle:
// once the timeout has passed, just after the caret has been drawn, it is given a pace too slow to see, and stays
// drawn. Wherever it next moves it starts again, at the desktop's pace.
class CaretRest {
public:
    // One for the whole program, for as long as a view holds it: the settings are the program's.
    static std::shared_ptr<CaretRest> shared();

    CaretRest();
    CaretRest(CaretRest const&) = delete;
    CaretRest& operator=(CaretRest const&) = delete;
    ~CaretRest();

    // The caret of the focused view has just been drawn anew.
    void restarted();
    // The focused view was repainted.
    void repainted();

private:
    void rest();

    CaretPhase m_phase;
    // The desktop's carets do not blink, and ours are told so in the engine's terms.
    bool m_steady = false;
    bool m_blinking = false;
    bool m_resting = false;
    CaretPhase::Clock::time_point m_deadline;
};

}
