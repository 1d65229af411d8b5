#include "main/shell/shortcuts.h"

#include "base/log.h"
#include "main/paths.h"
#include "main/shell/accelerator_text.h"
#include "main/stored_json.h"

namespace qorn {

namespace {

// A choice has no fall-back: keys that the user did not ask for would be a surprise.
std::vector<std::string> candidates_for(ShortcutAction action, StoredShortcuts const& stored)
{
    auto const choice = stored.find(std::string(action_name(action)));
    if (choice == stored.end())
        return default_accelerators(action);
    if (choice->second.empty())
        return {};
    return {choice->second};
}

void register_first_free(App& app, ShortcutAction action, std::vector<std::string> const& candidates)
{
    for (auto const& accelerator : candidates) {
        auto const registered = register_action_shortcut(app, action, accelerator);
        if (registered) {
            log("shortcut", "{}: {}", action_name(action), accelerator);
            app.keys.accelerators[action] = accelerator;
            return;
        }
        log("shortcut", "{} {}: {}", action_name(action), accelerator, registered.error());
    }
}

std::string accelerator_of(Keys const& keys, ShortcutAction action)
{
    auto const found = keys.accelerators.find(action);
    return found == keys.accelerators.end() ? "" : found->second;
}

std::string shortcut_text(Keys const& keys, ShortcutAction action)
{
    auto const accelerator = accelerator_of(keys, action);
    return accelerator.empty() ? "" : format_accelerator(accelerator);
}

}

StoredShortcuts load_shortcuts(App const& app)
{
    return read_json_file_or_empty<StoredShortcuts>(shortcuts_file_path(app));
}

void register_shortcuts(App& app)
{
    auto const stored = load_shortcuts(app);
    for (auto const action : shortcut_actions)
        register_first_free(app, action, candidates_for(action, stored));
}

Result<void> register_action_shortcut(App& app, ShortcutAction action, std::string_view accelerator)
{
    auto const keys = platform::parse_accelerator(accelerator);
    if (!keys)
        return failure("Такое сочетание не подходит");
    auto grab = app.platform.shortcuts.grab(
        *keys, [&app, action](platform::KeyState state) { app.keys.used.emit(action, state); });
    if (!grab)
        return failure("Сочетание занято системой или другой программой - выберите другое");
    app.keys.grabs[action] = std::move(*grab);
    return {};
}

void shortcuts_pause(App& app, bool paused)
{
    if (paused) {
        app.keys.grabs.clear();
        return;
    }
    // Keys that another program took meanwhile stay with it.
    for (auto const& [action, accelerator] : app.keys.accelerators)
        register_action_shortcut(app, action, accelerator);
}

std::string quick_shortcut_text(App& app)
{
    return shortcut_text(app.keys, ShortcutAction::Quick);
}

Json shortcuts_table_json(App& app)
{
    Json table;
    for (auto const action : shortcut_actions) {
        table[action_name(action)] = {
            {"accel", accelerator_of(app.keys, action)},
            {"label", shortcut_text(app.keys, action)},
            {"default", format_accelerator(default_accelerators(action).front())},
        };
    }
    return table;
}

}
