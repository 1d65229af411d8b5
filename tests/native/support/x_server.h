#pragma once

#include "base/subscription.h"
#include "platform/linux/glib.h"

#include <gio/gio.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace qorn::test {

// An X server of the test's own, named in DISPLAY. `options` are the server's, such as "-extension XTEST".
inline Subscription start_x_server(std::vector<std::string> const& options = {})
{
    std::vector<char const*> command{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "64x64x24"};
    for (auto const& option : options)
        command.push_back(option.c_str());
    command.push_back(nullptr);
    auto* const server = g_subprocess_newv(
        command.data(), GSubprocessFlags(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE), nullptr);
    platform::Ref<GDataInputStream> const output(g_data_input_stream_new(g_subprocess_get_stdout_pipe(server)));
    platform::OwnedText const number(g_data_input_stream_read_line(output.get(), nullptr, nullptr, nullptr));
    setenv("DISPLAY", (":" + platform::text_or_empty(number.get())).c_str(), 1);
    return Subscription([server] {
        g_subprocess_send_signal(server, SIGTERM);
        g_subprocess_wait(server, nullptr, nullptr);
        g_object_unref(server);
    });
}

}
