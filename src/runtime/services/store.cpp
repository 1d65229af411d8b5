#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

Result<JsonFile*> find_store(Services& services, std::string_view name)
{
    auto const store = services.stores.find(name);
    if (store == services.stores.end())
        return failure("the store is not loaded");
    return &store->second;
}

// Room for a page's cache of chats, and far below what would stall the start.
constexpr uint64_t store_size_limit = 64 << 20;

// Every window that loads a name gets the same store.
Result<void> load(Services& services, std::string const& name, uint32_t auto_save_ms)
{
    if (!name.ends_with(".json") || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        return forbidden_path(name);
    services.stores.try_emplace(name, services.platform.loop, services.platform.application.folders().data / name,
        std::chrono::milliseconds(auto_save_ms), store_size_limit);
    return {};
}

// Wrapped, so that an absent key differs from a stored null.
Result<Json> get(Services& services, std::string_view name, std::string_view key)
{
    return find_store(services, name).map([&](JsonFile const* store) {
        auto const& content = store->content();
        return content.contains(key) ? Json{{"value", member(content, key)}} : Json::object();
    });
}

Result<void> set(Services& services, std::string_view name, std::string const& key, std::optional<Json> value)
{
    return find_store(services, name).map([&](JsonFile* store) {
        store->set(key, std::move(value).value_or(nullptr));
    });
}

Result<void> clear(Services& services, std::string_view name)
{
    return find_store(services, name).map([](JsonFile* store) { store->clear(); });
}

Task<Result<void>> save(Services& services, std::string_view name)
{
    auto const store = find_store(services, name);
    if (!store)
        co_return failure(store.error());
    co_return co_await (*store)->save();
}

}

void add_store_commands(Commands& commands, Services& services)
{
    commands.add("plugin:store|load", load, services, {"name", "autoSave"});
    commands.add("plugin:store|get", get, services, {"name", "key"});
    commands.add("plugin:store|set", set, services, {"name", "key", "value"});
    commands.add("plugin:store|clear", clear, services, {"name"});
    commands.add("plugin:store|save", save, services, {"name"});
}

}
