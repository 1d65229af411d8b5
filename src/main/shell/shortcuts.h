#pragma once

#include "base/json.h"
#include "base/result.h"
#include "main/app.h"

#include <map>
#include <string>
#include <string_view>

namespace qorn {

// The user's choices in shortcuts.json, by action name. An empty text switches the action's shortcut off.
using StoredShortcuts = std::map<std::string, std::string>;

StoredShortcuts load_shortcuts(App const&);

// Gives each action the user's choice, or else the first of its defaults that is free.
void register_shortcuts(App&);

// Grabs the keys for the action. The caller notes them in `Keys::accelerators`.
Result<void> register_action_shortcut(App&, ShortcutAction, std::string_view accelerator);

// While the user records a new shortcut, the present ones must reach the page like any other keys.
void shortcuts_pause(App&, bool paused);

// Empty when the quick question has no shortcut.
std::string quick_shortcut_text(App&);

// For each action by name: its accelerator, how that reads, and how its default reads.
Json shortcuts_table_json(App&);

// Gives an action new keys, none (an empty text) or its default (no text), and answers the table. A refusal changes
// nothing.
Result<Json> shortcut_set(App&, std::string_view kind, std::optional<std::string> const& accel);

}
