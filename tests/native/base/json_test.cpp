/*
 * Checks that the parser bounds nesting before it can exhaust the stack, and answers bad text with
 * a failure.
 */
#include "base/json.h"

#include <gtest/gtest.h>

namespace qorn {

namespace {

std::string nested(size_t depth, std::string_view inside = "")
{
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(Json, RefusesANestingThatWouldExhaustTheStack)
{
    // The dump has one opening and one closing bracket for each level and the digit 1 between
    // them.
    EXPECT_EQ(parse_json(nested(max_json_depth, "1")).map([](Json const& value) { return value.dump().size(); }),
        2 * max_json_depth + 1);
    EXPECT_EQ(parse_json(nested(max_json_depth + 1)), failure("JSON nested deeper than 512 levels"));
    EXPECT_EQ(parse_json(R"({"a": )" + nested(100'000) + "}"), failure("JSON nested deeper than 512 levels"));
    // Brackets in strings are text.
    EXPECT_TRUE(parse_json("[\"" + nested(1000) + "\\\"[[\"]"));
    EXPECT_EQ(parse_json("[1"), failure("not JSON"));
    EXPECT_EQ(parse_json("\"\xff\""), failure("not JSON"));
}

}

}
