#pragma once

#include "base/bytes.h"
#include "base/json.h"
#include "base/result.h"
#include "base/task.h"
#include "runtime/arguments.h"
#include "runtime/page.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace qorn::runtime {

struct Call {
    std::string command;
    Json arguments;
    Bytes body;
    Caller caller;
};

using Reply = Result<std::variant<Json, Bytes>>;

class Commands {
public:
    // Makes a plain function callable by pages:
    //
    //     commands.add("open_chat_window", open_chat_window, app, {"chatId", "title"});
    //
    // Its first parameter is `context`. A `Caller` and a `Bytes` parameter get the caller and the call's body; each of
    // the others gets the argument of the next key. It answers nothing, `Bytes` or a value that converts to JSON,
    // either plainly or in a `Result`, and may do so as a `Task`.
    template<typename Context, typename Answer, typename... Params>
    void add(std::string name, Answer (*function)(Context&, Params...), std::type_identity_t<Context>& context,
        std::vector<std::string_view> keys = {});

    // Whether the caller may use the command is decided before this.
    Task<Reply> run(Call) const;

    // Every name that a page can call, in byte order.
    std::vector<std::string> names() const;

private:
    using Handler = std::function<Task<Reply>(Call&)>;

    void add_handler(std::string name, size_t keys_given, size_t keys_needed, Handler);

    std::map<std::string, Handler, std::less<>> m_handlers;
};

namespace detail {

template<typename T>
constexpr bool is_keyed = !std::same_as<T, Caller> && !std::same_as<T, Bytes>;

template<typename T>
constexpr bool is_optional = false;
template<typename T>
constexpr bool is_optional<std::optional<T>> = true;

template<typename T>
constexpr bool is_task = false;
template<typename T>
constexpr bool is_task<Task<T>> = true;

// Hands out a call's arguments in order. After the first fault it hands out nothing more.
class ArgumentCursor {
public:
    ArgumentCursor(Call&, std::vector<std::string_view> const& keys);

    template<typename T>
    std::optional<T> next()
    {
        if constexpr (std::same_as<T, Caller>)
            return m_call.caller;
        else if constexpr (std::same_as<T, Bytes>)
            return std::move(m_call.body);
        else if (auto* value = next_value(is_optional<T>))
            return accept(read<T>(*value));
        else
            return std::nullopt;
    }

    std::optional<std::string> const& error() const { return m_error; }

private:
    // A value of any kind is moved out of the call, since copying a deep one would take as deep a stack.
    template<typename T>
    Result<T> read(Json& value) const
    {
        if constexpr (std::same_as<T, Channel>)
            return read_channel(value);
        else if constexpr (std::same_as<T, Json>)
            return std::move(value);
        else if constexpr (std::same_as<T, std::optional<Json>>)
            return value.is_null() ? std::optional<Json>() : std::optional<Json>(std::move(value));
        else
            return Reader<T>::read(value);
    }

    template<typename T>
    std::optional<T> accept(Result<T> value)
    {
        if (value)
            return std::optional<T>(std::in_place, std::move(*value));
        reject(value.error());
        return std::nullopt;
    }

    Json* next_value(bool optional);
    Result<Channel> read_channel(Json const&) const;
    void reject(std::string_view fault);

    Call& m_call;
    std::vector<std::string_view> const& m_keys;
    size_t m_taken = 0;
    std::optional<std::string> m_error;
    Json m_absent;
};

template<typename T>
Reply to_reply(T value)
{
    if constexpr (std::same_as<T, Bytes>)
        return Reply::value_type(std::in_place_type<Bytes>, std::move(value));
    else
        return Reply::value_type(std::in_place_type<Json>, std::move(value));
}

template<typename T>
Reply to_reply(Result<T> result)
{
    if (!result)
        return failure(std::move(result.error()));
    if constexpr (std::is_void_v<T>)
        return to_reply(nullptr);
    else
        return to_reply(std::move(*result));
}

template<typename Context, typename Answer, typename... Params>
Task<Reply> invoke(
    Answer (*function)(Context&, Params...), Context& context, std::vector<std::string_view> const& keys, Call& call)
{
    ArgumentCursor cursor(call, keys);
    // Braces, because they evaluate from left to right.
    std::tuple<std::optional<std::remove_cvref_t<Params>>...> values{cursor.next<std::remove_cvref_t<Params>>()...};
    if (cursor.error())
        co_return failure(*cursor.error());

    auto const body = [&](auto&... value) { return function(context, std::move(*value)...); };
    if constexpr (std::is_void_v<Answer>) {
        std::apply(body, values);
        co_return to_reply(nullptr);
    } else if constexpr (std::same_as<Answer, Task<>>) {
        co_await std::apply(body, values);
        co_return to_reply(nullptr);
    } else if constexpr (is_task<Answer>) {
        auto answer = co_await std::apply(body, values);
        co_return to_reply(std::move(answer));
    } else {
        co_return to_reply(std::apply(body, values));
    }
}

}

template<typename Context, typename Answer, typename... Params>
void Commands::add(std::string name, Answer (*function)(Context&, Params...), std::type_identity_t<Context>& context,
    std::vector<std::string_view> keys)
{
    constexpr auto keys_needed = (size_t{0} + ... + detail::is_keyed<std::remove_cvref_t<Params>>);
    add_handler(std::move(name), keys.size(), keys_needed,
        [function, &context, keys](Call& call) { return detail::invoke(function, context, keys, call); });
}

}
