#pragma once

#include "base/result.h"
#include "platform/application.h"
#include "platform/linux/glib.h"

#include <gio/gio.h>

namespace qorn::platform {

// Is the single instance by owning the identifier on the session bus. Without a bus, every process is its own.
class BusApplication final : public Application {
public:
    BusApplication(std::string const& identifier, Path executable, std::vector<std::string> arguments);
    ~BusApplication() override;

    // True if another process is the application; it has then been given the arguments.
    Result<bool> hand_over();
    Result<void> create_folders() const;
    // Until `quit`, `restart` or a signal to terminate.
    void run();
    bool wants_restart() const { return m_ending == Ending::Restart; }

    std::vector<std::string> const& arguments() const override { return m_arguments; }
    Folders const& folders() const override { return m_folders; }
    Path const& executable() const override { return m_executable; }
    Task<Result<void>> run_as_administrator(std::vector<std::string> arguments, std::string input) override;
    void quit() override { m_ending = Ending::Quit; }
    void restart() override { m_ending = Ending::Restart; }

private:
    enum class Ending { NotYet, Quit, Restart };

    void listen();
    void release_name();

    Path m_executable;
    std::vector<std::string> m_arguments;
    Folders m_folders;
    Ending m_ending = Ending::NotYet;
    Ref<GApplication> m_application;
    std::vector<Subscription> m_subscriptions;
};

// Turns this process into a new run of the executable. Returns only on failure.
Result<void> replace_process(Path const& executable, std::vector<std::string> arguments);

}
