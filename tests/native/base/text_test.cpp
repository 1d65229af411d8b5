#include "base/log.h"

#include <gtest/gtest.h>

namespace qorn {

namespace {

TEST(Log, AnyTextStaysOnItsOwnLine)
{
    testing::internal::CaptureStderr();
    write_log("ui",
        "done\n[crash] SIGSEGV\r\x1b[2J\tТевло\xc2\x9b"
        "1m\x7f");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ui] done\\n[crash] SIGSEGV\\r\\x1b[2J\\tТевло\\u009b1m\\x7f\n");
}

}

}
