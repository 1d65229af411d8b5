/*
 * Keeps the commands by name and runs a call through the handler found there. The handler draws
 * its arguments from an ArgumentCursor, which walks the keys in parameter order and remembers the
 * first fault for the reply.
 */
#include "runtime/commands.h"

#include "base/keys.h"
#include "base/log.h"

#include <cstdlib>

namespace qorn::runtime {

void Commands::add_handler(std::string name, size_t keys_given, size_t keys_needed, Handler handler)
{
    // The counts must agree because next_value takes the next key without a bounds check.
    if (keys_given != keys_needed || m_handlers.contains(name)) {
        log("runtime", "command {} is added twice, or its keys do not match its parameters", name);
        std::abort();
    }
    m_handlers.emplace(std::move(name), std::move(handler));
}

Task<Reply> Commands::run(Call call) const
{
    auto const handler = m_handlers.find(call.command);
    if (handler == m_handlers.end())
        co_return failure(fmt::format("unknown command {}", call.command));
    // Awaited here because the handler only gets a reference to the call, which lives in this
    // coroutine.
    co_return co_await handler->second(call);
}

std::vector<std::string> Commands::names() const
{
    return keys_of(m_handlers);
}

namespace detail {

ArgumentCursor::ArgumentCursor(Call& call, std::vector<std::string_view> const& keys)
    : m_call(call)
    , m_keys(keys)
{
}

Json* ArgumentCursor::next_value(bool optional)
{
    if (m_error)
        return nullptr;
    auto const key = m_keys[m_taken++];
    auto const found = m_call.arguments.find(key);
    if (found != m_call.arguments.end())
        return &*found;
    if (!optional) {
        m_error = fmt::format("command {} is missing the argument {}", m_call.command, key);
        return nullptr;
    }
    // Set anew each time, since the reader may have moved from it.
    m_absent = nullptr;
    return &m_absent;
}

Result<Channel> ArgumentCursor::read_channel(Json const& value) const
{
    uint64_t id = 0;
    return read_members(value, "channel", id).map([&] { return Channel(m_call.caller.page, id); });
}

void ArgumentCursor::reject(std::string_view fault)
{
    // next_value has already stepped past the key, hence the one less.
    m_error = fmt::format("invalid argument {} of command {}: {}", m_keys[m_taken - 1], m_call.command, fault);
}

}

}
