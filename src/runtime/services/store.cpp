#include "runtime/services/services.h"

#include <algorithm>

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

// Every window that loads a name gets the same store. The data folder also holds the native side's own files, among
// them the list of linked folders, which widens the file scope at the next start: pages open their own files alone.
Result<void> load(Services& services, std::string const& name, uint32_t auto_save_ms)
{
    if (std::ranges::find(services.grants.stores, name) == services.grants.stores.end())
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

// A page that reads a value, changes it and writes it back needs two calls, and another window may write in between:
// its change would be undone. This writes only while the value is still the one that was read. An absent key reads
// null.
Result<bool> compare_and_set(Services& services, std::string_view name, std::string const& key,
    std::optional<Json> const& expected, std::optional<Json> value)
{
    return find_store(services, name).map([&](JsonFile* store) {
        if (member(store->content(), key) != expected.value_or(nullptr))
            return false;
        store->set(key, std::move(value).value_or(nullptr));
        return true;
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
    commands.add("plugin:store|compare_and_set", compare_and_set, services, {"name", "key", "expected", "value"});
    commands.add("plugin:store|clear", clear, services, {"name"});
    commands.add("plugin:store|save", save, services, {"name"});
}

}
