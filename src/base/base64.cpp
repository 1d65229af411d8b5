/*
 * Packs the input three bytes at a time into 24 bits and spells them as four characters of six
 * bits.
 */
#include "base/base64.h"

#include <cstdint>

namespace qorn {

std::string base64_encode(std::string_view bytes)
{
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        auto const group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t index = 0; index < 3; ++index)
            bits = bits << 8 | (index < group.size() ? static_cast<uint8_t>(group[index]) : 0U);
        // A group of n bytes fills n + 1 characters, so "M" alone becomes "TQ==".
        for (size_t index = 0; index < 4; ++index)
            text += index <= group.size() ? alphabet[bits >> (18 - 6 * index) & 63] : '=';
    }
    return text;
}

}
