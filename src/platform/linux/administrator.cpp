#include "platform/linux/administrator.h"

#include "base/text.h"
#include "platform/linux/async.h"
#include "platform/linux/glib.h"

#include <gio/gio.h>

#include <cerrno>

namespace qorn::platform {
namespace {

using OwnedBytes = Handle<GBytes, g_bytes_unref>;

// Gives the process its input, and answers what it printed. Empty if it ended without reading all.
Task<std::string> communicate(GSubprocess* process, std::string_view input)
{
    OwnedBytes const bytes(g_bytes_new(input.data(), input.size()));
    AsyncCall call;
    g_subprocess_communicate_async(process, bytes.get(), call.cancellable(), AsyncCall::ready, call.data());
    auto const result = co_await call.result();
    GBytes* printed = nullptr;
    if (!g_subprocess_communicate_finish(process, result.get(), &printed, nullptr, nullptr))
        co_return "";
    OwnedBytes const owned(printed);
    co_return std::string(static_cast<char const*>(g_bytes_get_data(printed, nullptr)), g_bytes_get_size(printed));
}

Task<bool> succeeds(GSubprocess* process)
{
    AsyncCall call;
    g_subprocess_wait_check_async(process, call.cancellable(), AsyncCall::ready, call.data());
    auto const result = co_await call.result();
    co_return g_subprocess_wait_check_finish(process, result.get(), nullptr) != FALSE;
}

}

Task<Result<void>> run_through_pkexec(Path program, std::vector<std::string> arguments, std::string input)
{
    // Without a desktop's agent it would ask on a terminal that nobody watches.
    std::vector<char const*> argv{"pkexec", "--disable-internal-agent", program.c_str()};
    for (auto const& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    constexpr auto pipes =
        static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE);
    Ref<GSubprocess> const process(g_subprocess_newv(argv.data(), pipes, nullptr));
    if (!process)
        co_return failure(system_error_text(EACCES));
    auto const printed = co_await communicate(process.get(), input);
    if (co_await succeeds(process.get()))
        co_return {};
    // pkexec's own complaints, which may be translated, go to the error stream.
    if (printed.empty())
        co_return failure(system_error_text(EACCES) + ": Authentication failed or was cancelled");
    co_return failure(std::string(trim(printed)));
}

}
