#pragma once

#include <string_view>

namespace qorn {

// Window labels. Pages' grants and the remembered geometry are keyed by them too.
constexpr std::string_view main_label = "main";
constexpr std::string_view quick_label = "quick";
constexpr std::string_view dictate_label = "dictate";
constexpr std::string_view chat_label_prefix = "chat-";
constexpr std::string_view site_label_prefix = "site-";

// What follows a prefix is safe in a label and in a query alike.
constexpr size_t max_label_key_length = 80;

constexpr bool is_label_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}
