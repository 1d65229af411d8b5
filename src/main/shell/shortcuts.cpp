/*
 * Gives actions their system-wide keys and keeps three records of them in step. Keys::accelerators
 * holds the keys that an action lays claim to, Keys::grabs the live hold on them, and the stored
 * file only what the user chose. At the start the file fills the other two. A later change goes
 * through shortcut_set, which takes the new keys first, then writes the file, and goes back if the
 * writing fails. Pausing drops the grabs alone, so the claims are what a resume works from.
 */
#include "main/shell/shortcuts.h"

#include "base/log.h"
#include "base/text.h"
#include "main/paths.h"
#include "main/shell/accelerator_text.h"
#include "main/shell/tray.h"
#include "main/stored_json.h"

#include <fmt/core.h>

#include <algorithm>

namespace qorn {

namespace {

// A choice has no fall-back: keys that the user did not ask for would be a surprise.
std::vector<std::string> candidates_for(ShortcutAction action, StoredShortcuts const& stored)
{
    // Three cases: no entry means the defaults in their order, an empty entry means no keys at
    // all, and any other entry is the sole candidate.
    auto const choice = stored.find(std::string(action_name(action)));
    if (choice == stored.end())
        return default_accelerators(action);
    if (choice->second.empty())
        return {};
    return {choice->second};
}

// The user's choice stays theirs while another program holds its keys, and every resume tries them again. Defaults
// that are all held leave the action without keys.
void register_first_free(
    App& app, ShortcutAction action, std::vector<std::string> const& candidates, bool chosen_by_user)
{
    // The first candidate that can be grabbed wins, and the rest are not tried. A refused one is
    // logged with its reason.
    for (auto const& accelerator : candidates) {
        auto const registered = register_action_shortcut(app, action, accelerator);
        if (registered) {
            log("shortcut", "{}: {}", action_name(action), accelerator);
            app.keys.accelerators[action] = accelerator;
            return;
        }
        log("shortcut", "{} {}: {}", action_name(action), accelerator, registered.error());
    }
    // Keys that do not parse are not noted, since no later attempt could grab them. The action
    // then has no entry, which accelerator_of reads as an empty text.
    if (chosen_by_user && !candidates.empty() && platform::parse_accelerator(candidates.front()))
        app.keys.accelerators[action] = candidates.front();
}

std::string accelerator_of(Keys const& keys, ShortcutAction action)
{
    // An action without an entry and one that was switched off both read as empty here. Code that
    // must tell them apart, such as shortcut_set with its previous value, looks in the map itself.
    auto const found = keys.accelerators.find(action);
    return found == keys.accelerators.end() ? "" : found->second;
}

std::string shortcut_text(Keys const& keys, ShortcutAction action)
{
    auto const accelerator = accelerator_of(keys, action);
    return accelerator.empty() ? "" : format_accelerator(accelerator);
}

// By text alone. The same keys written another way are refused later, when they cannot be grabbed.
bool is_held_by_another(Keys const& keys, ShortcutAction action, std::string_view accelerator)
{
    // The action's own entry is passed over, so setting the same keys again is not refused. Case
    // does not count: "Ctrl+K" collides with "ctrl+k".
    return std::any_of(keys.accelerators.begin(), keys.accelerators.end(), [&](auto const& entry) {
        return entry.first != action && ascii_lower(entry.second) == ascii_lower(accelerator);
    });
}

Result<void> rebind(App& app, ShortcutAction action, std::string const& accelerator)
{
    // The action's own grab goes first, or asking for the keys that it already has could collide
    // with itself.
    app.keys.grabs.erase(action);
    if (!accelerator.empty()) {
        if (auto registered = register_action_shortcut(app, action, accelerator); !registered) {
            // The accelerators still hold the old keys at this point, since they are overwritten
            // only after a success. That is what lets the old grab be taken again.
            register_action_shortcut(app, action, accelerator_of(app.keys, action));
            return registered;
        }
    }
    app.keys.accelerators[action] = accelerator;
    return {};
}

// As it was before a change that cannot be kept.
void restore(App& app, ShortcutAction action, std::optional<std::string> const& accelerator)
{
    // The new keys are let go before the old ones are grabbed. No value means that the action had
    // no entry, and an empty one that it had an entry without keys; each is put back as it was.
    app.keys.grabs.erase(action);
    if (!accelerator) {
        app.keys.accelerators.erase(action);
        return;
    }
    // The old keys are noted even if they cannot be grabbed again, so that the next resume tries
    // them.
    if (!accelerator->empty())
        (void)register_action_shortcut(app, action, *accelerator);
    app.keys.accelerators[action] = *accelerator;
}

Result<void> store_choice(App const& app, ShortcutAction action, std::optional<std::string> const& choice)
{
    // The file is written whole, so it is read afresh first to carry the other actions' choices
    // over. Erasing the name brings the defaults back at the next start, while an empty text is
    // kept as a choice of no keys.
    auto stored = load_shortcuts(app);
    std::string const name(action_name(action));
    if (choice)
        stored[name] = *choice;
    else
        stored.erase(name);
    return write_private_file(shortcuts_file_path(app), json_text(stored));
}

}

StoredShortcuts load_shortcuts(App const& app)
{
    return read_stored_json<StoredShortcuts>(shortcuts_file_path(app)).value;
}

void register_shortcuts(App& app)
{
    // Read here directly and not through load_shortcuts, which passes on the value alone: the user
    // must be told when the file was unusable. Its value is then empty, so the actions below get
    // their defaults.
    auto const stored = read_stored_json<StoredShortcuts>(shortcuts_file_path(app));
    if (stored.unusable)
        tell_of_unusable_file(app, "Сочетания клавиш сброшены",
            "Сохранённые сочетания клавиш не читаются, и действуют сочетания по умолчанию", stored.kept_as);
    for (auto const action : shortcut_actions)
        register_first_free(
            app, action, candidates_for(action, stored.value), stored.value.contains(std::string(action_name(action))));
}

// Touches the grabs only. A refusal leaves a grab that the action already has in place, because
// the new one is stored only once it is held.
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

// The list of defaults must not be empty for an action, since its first entry is read without a
// check.
Json shortcuts_table_json(App& app)
{
    Json table;
    for (auto const action : shortcut_actions) {
        table[action_name(action)] = {
            {"accel", accelerator_of(app.keys, action)},
            {"label", shortcut_text(app.keys, action)},
            {"default", format_accelerator(default_accelerators(action).front())},
            // False while the system or another program holds the keys.
            {"active", app.keys.grabs.contains(action)},
        };
    }
    return table;
}

Result<Json> shortcut_set(App& app, std::string_view kind, std::optional<std::string> const& accel)
{
    auto const action = find_shortcut_action(kind);
    if (!action)
        return failure("Неизвестное действие");
    // Blank text is trimmed to an empty one and so switches the shortcut off. Without a text only
    // the first default is tried, whereas the start goes through all of them.
    auto const choice = accel ? std::optional<std::string>(trim(*accel)) : std::nullopt;
    auto const accelerator = choice.value_or(default_accelerators(*action).front());
    if (!accelerator.empty() && is_held_by_another(app.keys, *action, accelerator))
        return failure("Это сочетание уже занято другим действием Тевло");
    // Copied before rebind overwrites the entry, for restore to return to.
    auto const previous =
        app.keys.accelerators.contains(*action) ? std::optional(app.keys.accelerators.at(*action)) : std::nullopt;
    if (auto const rebound = rebind(app, *action, accelerator); !rebound)
        return failure(rebound.error());
    // Otherwise the next start would quietly bring the old keys back.
    if (auto const stored = store_choice(app, *action, choice); !stored) {
        restore(app, *action, previous);
        return failure(fmt::format("Не удалось сохранить сочетание: {}", stored.error()));
    }
    // The tray reads its text from the accelerators, so this comes after they have changed for
    // good.
    relabel_tray_quick_item(app);
    return Result<Json>(tl::in_place, shortcuts_table_json(app));
}

}
