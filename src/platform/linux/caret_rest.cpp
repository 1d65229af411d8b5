#include "platform/linux/caret_rest.h"

#include <gtk/gtk.h>

namespace qorn::platform {

namespace {

using namespace std::chrono_literals;

constexpr auto blinking = "gtk-cursor-blink";
constexpr auto pace = "gtk-cursor-blink-time";

// The desktop's fields take the timeout's largest value to mean that blinking never stops.
constexpr int never = G_MAXINT;

}

void CaretPhase::restart(Clock::time_point now, Clock::duration half_cycle)
{
    m_half = half_cycle;
    m_last_toggle = now;
    m_drawn = true;
}

bool CaretPhase::repainted(Clock::time_point now)
{
    auto const quiet = now - m_last_repaint;
    m_last_repaint = now;
    // The page has been changing: the caret's toggles are somewhere among these repaints.
    if (quiet < m_half / 2)
        return false;
    auto const period = m_half + m_lateness;
    auto const since = now - m_last_toggle;
    auto const toggles = (since + period / 2) / period;
    if (toggles == 0)
        return false;
    // Each toggle is late by a few milliseconds more or less.
    auto const tolerance = 20ms + toggles * 5ms;
    auto const off_beat = since - toggles * period;
    if (off_beat > tolerance || off_beat < -tolerance) {
        // The caret was drawn anew unheard of, as the page was laid out around it: this is its first toggle since.
        m_drawn = false;
    } else {
        if (toggles == 1)
            m_lateness = since - m_half;
        if (toggles % 2 == 1)
            m_drawn = !m_drawn;
    }
    m_last_toggle = now;
    return m_drawn;
}

std::shared_ptr<CaretRest> CaretRest::shared()
{
    static std::weak_ptr<CaretRest> current;
    auto rest = current.lock();
    if (!rest) {
        rest = std::make_shared<CaretRest>();
        current = rest;
    }
    return rest;
}

CaretRest::CaretRest()
{
    auto* const settings = gtk_settings_get_default();
    gboolean blinks = TRUE;
    g_object_get(settings, blinking, &blinks, nullptr);
    if (blinks)
        return;
    m_steady = true;
    // In this order, so that the engine never hears of blinking at the usual pace.
    g_object_set(settings, pace, never, nullptr);
    g_object_set(settings, blinking, TRUE, nullptr);
}

CaretRest::~CaretRest()
{
    auto* const settings = gtk_settings_get_default();
    if (m_steady)
        gtk_settings_reset_property(settings, blinking);
    if (m_steady || m_resting)
        gtk_settings_reset_property(settings, pace);
}

void CaretRest::restarted()
{
    if (m_steady)
        return;
    auto* const settings = gtk_settings_get_default();
    if (m_resting) {
        // Back to the desktop's value, which may have changed meanwhile.
        gtk_settings_reset_property(settings, pace);
        m_resting = false;
    }
    gboolean blinks = TRUE;
    gint cycle_ms = 0;
    gint timeout_s = never;
    g_object_get(
        settings, "gtk-cursor-blink", &blinks, pace, &cycle_ms, "gtk-cursor-blink-timeout", &timeout_s, nullptr);
    m_blinking = blinks && timeout_s != never && cycle_ms > 0;
    auto const now = CaretPhase::Clock::now();
    m_deadline = now + std::chrono::seconds(timeout_s);
    m_phase.restart(now, std::chrono::milliseconds(cycle_ms / 2));
}

void CaretRest::repainted()
{
    if (!m_blinking || m_resting)
        return;
    auto const now = CaretPhase::Clock::now();
    if (m_phase.repainted(now) && now >= m_deadline)
        rest();
}

void CaretRest::rest()
{
    m_resting = true;
    g_object_set(gtk_settings_get_default(), pace, never, nullptr);
}

}
