/*
 * Checks which bytes count as UTF-8 and that a log line escapes control characters but keeps other
 * letters.
 */
#include "base/log.h"
#include "base/text.h"

#include <gtest/gtest.h>

namespace qorn {

namespace {

TEST(Text, TellsUtf8FromOtherBytes)
{
    for (std::string_view const text : {"", "token", "Тевло ✓ 🙂"})
        EXPECT_TRUE(is_utf8(text)) << text;
    // Cut, a lone continuation, overlong, a surrogate, past U+10FFFF.
    for (std::string_view const text : {"\xd0", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(is_utf8(text));
}

TEST(Log, AnyTextStaysOnItsOwnLine)
{
    testing::internal::CaptureStderr();
    // Split because a hex escape takes every hex digit after it: the 1 would join \x9b.
    write_log("ui",
        "done\n[crash] SIGSEGV\r\x1b[2J\tТевло\xc2\x9b"
        "1m\x7f");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ui] done\\n[crash] SIGSEGV\\r\\x1b[2J\\tТевло\\u009b1m\\x7f\n");
}

}

}
