#include "main/transfer/file_names.h"

#include <gtest/gtest.h>

namespace qorn {
namespace {

std::string repeated(std::string_view text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

TEST(FileNames, EachForbiddenCharacterBecomesOneSpace)
{
    EXPECT_EQ(clean_file_name("a/b:c?.png"), "a b c .png");
    EXPECT_EQ(clean_file_name("\u00A0..\\Акт\t\n«1»\u0085\x7F.pdf "), ".. Акт  «1»  .pdf");
    EXPECT_EQ(clean_file_name(" *\"<>| "), "");
}

TEST(FileNames, APartialFileReplacesTheLastExtension)
{
    EXPECT_EQ(partial_path("/a.b/archive.tar.gz"), "/a.b/archive.tar.part-qorn");
    EXPECT_EQ(partial_path("/a.b/notes"), "/a.b/notes.part-qorn");
    EXPECT_EQ(partial_path("/a.b/.env"), "/a.b/.env.part-qorn");
}

TEST(FileNames, ALongNameLosesWholeLettersOfItsStem)
{
    auto const name = temporary_file_name(1, "x" + repeated("я", 200) + ".docx");
    EXPECT_EQ(name, "qorn-1-x" + repeated("я", 121) + ".docx");
    EXPECT_EQ(partial_path(name), "qorn-1-x" + repeated("я", 118) + ".part-qorn");
    EXPECT_EQ(fit_file_name("1." + repeated("я", 200)), "1." + repeated("я", 126));
}

}
}
