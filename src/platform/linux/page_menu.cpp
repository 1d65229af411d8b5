/*
 * Rebuilds the engine's context menu from a fixed table of actions. Entries found in the table are
 * remade under a Russian label, then the menu is emptied and the new ones are appended in the
 * engine's order. If nothing matches, the menu ends up empty.
 */
#include "platform/linux/page_menu.h"

#include <array>
#include <utility>
#include <vector>

namespace qorn::platform {

namespace {

constexpr std::array kept_entries{
    std::pair{WEBKIT_CONTEXT_MENU_ACTION_CUT, "Вырезать"},
    std::pair{WEBKIT_CONTEXT_MENU_ACTION_COPY, "Копировать"},
    std::pair{WEBKIT_CONTEXT_MENU_ACTION_PASTE, "Вставить"},
    std::pair{WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL, "Выбрать всё"},
    std::pair{WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD, "Копировать ссылку"},
    std::pair{WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD, "Копировать изображение"},
};

WebKitContextMenuItem* relabelled(WebKitContextMenuItem* original, char const* label)
{
    auto* const item = webkit_context_menu_item_new_from_stock_action_with_label(
        webkit_context_menu_item_get_stock_action(original), label);
    // The new entry does not take over the state of the old one, so a greyed-out "cut" would
    // otherwise come back enabled.
    g_simple_action_set_enabled(G_SIMPLE_ACTION(webkit_context_menu_item_get_gaction(item)),
        g_action_get_enabled(webkit_context_menu_item_get_gaction(original)));
    return item;
}

}

void rewrite_page_menu(WebKitContextMenu* menu)
{
    std::vector<WebKitContextMenuItem*> items;
    for (auto const* link = webkit_context_menu_get_items(menu); link; link = link->next) {
        auto* const original = WEBKIT_CONTEXT_MENU_ITEM(link->data);
        for (auto const& [action, label] : kept_entries) {
            if (webkit_context_menu_item_get_stock_action(original) == action)
                items.push_back(relabelled(original, label));
        }
    }
    // Comes after the loop, because the menu may hold the last references to the originals that
    // the loop reads.
    webkit_context_menu_remove_all(menu);
    for (auto* const item : items)
        webkit_context_menu_append(menu, item);
}

}
