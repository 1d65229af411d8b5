#include "main/shell/chat_window.h"

#include "base/text.h"
#include "main/shell/labels.h"
#include "main/shell/windows.h"

#include <algorithm>

namespace qorn {

namespace {

bool is_valid_chat_id(std::string_view id)
{
    return !id.empty() && id.size() <= max_label_key_length && std::ranges::all_of(id, is_label_character);
}

std::string chat_label(std::string_view chat_id)
{
    return std::string(chat_label_prefix).append(chat_id);
}

runtime::WindowPlan chat_window_plan(std::string_view chat_id, std::optional<std::string> const& title)
{
    return {
        .label = chat_label(chat_id),
        .page = runtime::OwnPage{std::string("index.html?chat=").append(chat_id)},
        .options =
            {
                .title = title && !trim(*title).empty() ? *title : "Тевло - чат",
                .size = {860, 780},
                .minimum_size = {480, 400},
                .has_menu_bar = true,
            },
    };
}

}

Result<void> open_chat_window(App& app, std::string_view chat_id, std::optional<std::string> title)
{
    if (!is_valid_chat_id(chat_id))
        return failure("неверный чат");
    if (auto* window = find_window(app, chat_label(chat_id))) {
        bring_forward(*window);
        return {};
    }
    return open_fitted_window(app, chat_window_plan(chat_id, title));
}

void destroy_chat_windows(App& app)
{
    auto& windows = app.runtime.windows();
    for (auto const& label : windows.labels()) {
        if (label.starts_with(chat_label_prefix))
            windows.destroy(label);
    }
}

}
