#include "main/shell/app_menu.h"

#include "main/shell/menu_actions.h"

#include <fmt/core.h>

namespace qorn {

namespace {

using platform::Menu;
using platform::MenuAction;
using platform::MenuRole;
using platform::MenuSeparator;
using platform::parse_accelerator;
using platform::StandardMenuItem;

Menu application_menu()
{
    return {"Тевло",
        {
            StandardMenuItem{MenuRole::About, "О Тевло"},
            MenuSeparator{},
            MenuAction{"settings", "Настройки…", parse_accelerator("CmdOrCtrl+,")},
            MenuSeparator{},
            StandardMenuItem{MenuRole::HideApplication, "Скрыть Тевло"},
            StandardMenuItem{MenuRole::HideOthers, "Скрыть остальные"},
            StandardMenuItem{MenuRole::ShowAll, "Показать все"},
            MenuSeparator{},
            StandardMenuItem{MenuRole::Quit, "Завершить Тевло"},
        }};
}

Menu file_menu()
{
    return {"Файл",
        {
            MenuAction{"new_chat", "Новый чат", parse_accelerator("CmdOrCtrl+N")},
            MenuAction{"chat_window", "Чат в отдельном окне", parse_accelerator("CmdOrCtrl+Shift+N")},
            MenuAction{"search", "Найти чат…", parse_accelerator("CmdOrCtrl+K")},
            MenuAction{"studio", "Студия картинок и видео", parse_accelerator("CmdOrCtrl+Shift+S")},
            MenuAction{"code", "Код", parse_accelerator("CmdOrCtrl+Shift+K")},
            MenuAction{"quick", "Быстрый вопрос"},
            MenuAction{"screen_ask", "Спросить про экран"},
            MenuAction{"voice", "Голосовой режим"},
            MenuAction{"screenshot", "Снимок экрана в чат", parse_accelerator("CmdOrCtrl+Shift+2")},
            MenuSeparator{},
            StandardMenuItem{MenuRole::CloseWindow, "Закрыть окно"},
        }};
}

Menu edit_menu()
{
    return {"Правка",
        {
            StandardMenuItem{MenuRole::Undo, "Отменить"},
            StandardMenuItem{MenuRole::Redo, "Повторить"},
            MenuSeparator{},
            StandardMenuItem{MenuRole::Cut, "Вырезать"},
            StandardMenuItem{MenuRole::Copy, "Копировать"},
            StandardMenuItem{MenuRole::Paste, "Вставить"},
            StandardMenuItem{MenuRole::SelectAll, "Выбрать всё"},
        }};
}

Menu view_menu()
{
    return {"Вид",
        {
            MenuAction{"sidebar", "Боковая панель", parse_accelerator("CmdOrCtrl+\\")},
            MenuSeparator{},
            StandardMenuItem{MenuRole::FullScreen, "Во весь экран"},
        }};
}

// In the order of the page's section rail.
Menu sections_menu()
{
    Menu menu{"Разделы"};
    for (auto const* label : {"Чат", "Студия", "Видео", "Сайты", "Код", "Герои", "Медиатека", "Проекты", "Ещё"}) {
        auto const number = menu.items.size() + 1;
        menu.items.emplace_back(
            MenuAction{fmt::format("go-{}", number), label, parse_accelerator(fmt::format("CmdOrCtrl+{}", number))});
    }
    return menu;
}

Menu window_menu()
{
    return {"Окно",
        {
            StandardMenuItem{MenuRole::Minimize, "Свернуть"},
            StandardMenuItem{MenuRole::Zoom, "Увеличить"},
        }};
}

}

void install_app_menu(App& app)
{
    app.platform.display.set_menu_bar(
        {application_menu(), file_menu(), edit_menu(), view_menu(), sections_menu(), window_menu()},
        [&app](std::string_view id) { handle_menu_event(app, id); });
}

}
