#pragma once

#include "base/subscription.h"
#include "platform/window.h"
#include "runtime/json_file.h"

#include <memory>
#include <string>

namespace qorn::runtime {

// Keeps windows' size, position, maximised and full-screen state from run to run. Never their visibility.
class GeometryMemory {
public:
    GeometryMemory(platform::EventLoop&, Path file);

    // As the window of that label was left, or else as the options say.
    std::unique_ptr<platform::Window> restore(platform::Display&, std::string const& label, platform::WindowOptions);
    // Must end before the window does.
    Subscription track(std::string const& label, platform::Window&);

private:
    void record(std::string const& label, platform::Window const&);

    platform::EventLoop& m_loop;
    JsonFile m_file;
};

}
