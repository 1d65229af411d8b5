#include "main/transfer/partial_file.h"
#include "transfer/transfer_fixture.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <csignal>

namespace qorn::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

std::vector<std::string> names_in(Path const& folder)
{
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

// Until it ends, writing past the size fails as on a full disk.
Subscription limit_file_size(rlim_t size)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit const limit{size, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    return Subscription([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

struct Download : TransferFixture {
    // Answers the call's id.
    std::string save_as(std::string const& name)
    {
        system.display.chosen_files.give({folder / name});
        return page().post("download_save", with_common({{"name", name}}));
    }
    std::string error_of(std::string const& id) { return page().reply_to(id).error(); }

    TemporaryFolder downloads;
    Path folder = downloads.path();
    Path temporary = system.application.folders().temporary;
};

TEST_F(Download, SavesThroughAPartialFileAndReportsEveryTwoMebibytes)
{
    ASSERT_TRUE(write_private_file(folder / "clip.part-qorn", "left by a crash"));
    auto& reply = system.http.begin_reply(200, {{"Content-Length", std::to_string(5 * mebibyte)}});
    auto const saving = save_as("clip.mp4");
    std::string content;
    for (char const letter : std::string_view("abcde")) {
        content.append(mebibyte, letter);
        reply.send(std::string(mebibyte, letter));
    }
    EXPECT_THAT(names_in(folder), ElementsAre("clip.part-qorn"));
    reply.end();

    EXPECT_EQ(page().reply_to(saving).value(), (folder / "clip.mp4").native());
    EXPECT_THAT(names_in(folder), ElementsAre("clip.mp4"));
    EXPECT_TRUE(read_file(folder / "clip.mp4") == content);
    EXPECT_EQ(sent_header("Authorization"), "Bearer secret");
    auto const& may_follow = system.http.sent[0].request.may_follow;
    EXPECT_TRUE(may_follow(system.url("https://service.localhost/media/clip.mp4")));
    EXPECT_FALSE(may_follow(system.url("https://user:pass@app.service.localhost/api/file")));
    EXPECT_THAT(progress("got"), ElementsAre(2 * mebibyte, 4 * mebibyte));
    EXPECT_THAT(progress("total"), Each(5 * mebibyte));
}

TEST_F(Download, RequestsNothingForAForeignAddressOrADismissedDialog)
{
    for (auto const* url : {"https://evil.test/", "https://user:pass@app.service.localhost/"}) {
        auto const foreign = with_common({{"url", url}, {"name", "a"}});
        EXPECT_EQ(refusal("download_save", foreign), "Этот адрес нельзя скачать") << url;
        EXPECT_EQ(refusal("download_open", foreign), "Этот адрес нельзя открыть") << url;
    }

    system.display.chosen_files.give({});
    EXPECT_EQ(call("download_save", with_common({{"name", "a/b?.png"}})), nullptr);
    ASSERT_EQ(system.display.file_dialogs.size(), 1U);
    EXPECT_EQ(system.display.file_dialogs[0].proposed_name, "a b .png");
    EXPECT_THAT(system.http.sent, IsEmpty());
}

TEST_F(Download, EveryFailureLeavesTheOldFileWholeAndNothingBesideIt)
{
    // The second is what its own partial file would be called.
    for (std::string const name : {"clip.mp4", "clip.part-qorn"}) {
        ASSERT_TRUE(write_private_file(folder / name, "old"));

        system.http.fail();
        EXPECT_EQ(error_of(save_as(name)), "Нет связи с сервером");
        system.http.reply(404, R"({"error": "Файл не найден"})");
        EXPECT_EQ(error_of(save_as(name)), "Файл не найден");
        system.http.reply(500, R"({"error": 5})");
        EXPECT_EQ(error_of(save_as(name)), "Ошибка 500");
        system.http.reply(200, "new");
        EXPECT_EQ(error_of(save_as(name + "/below")), "Не удалось записать файл в эту папку");

        auto& cut = system.http.begin_reply();
        cut.send("half");
        cut.cut();
        EXPECT_EQ(error_of(save_as(name)), "Связь прервалась - файл не скачан");

        system.http.reply(200, std::string(2 * mebibyte, 'x'));
        auto const full_disk = limit_file_size(mebibyte);
        EXPECT_EQ(error_of(save_as(name)), "Не удалось записать файл - хватает ли места на диске?");

        EXPECT_THAT(names_in(folder), ElementsAre(name));
        EXPECT_EQ(read_file(folder / name).value(), "old");
        fs::remove(folder / name);
    }
}

TEST_F(Download, AWholeFileThatCannotBeRenamedStaysButAnInterruptedOneGoes)
{
    fs::create_directory(folder / "clip.mp4");
    system.http.reply(200, "whole");
    EXPECT_EQ(error_of(save_as("clip.mp4")), "Is a directory");

    system.http.begin_reply().send("half");
    save_as("song.mp3");
    app.reset();
    EXPECT_THAT(names_in(folder), UnorderedElementsAre("clip.mp4", "clip.part-qorn"));
}

TEST_F(Download, SavesThatDifferInTheirExtensionAloneStayApart)
{
    auto& video = system.http.begin_reply();
    auto& sound = system.http.begin_reply();
    save_as("clip.mp4");
    video.send("video");
    save_as("clip.mp3");
    sound.send("sound");
    EXPECT_THAT(names_in(folder), UnorderedElementsAre("clip.part-qorn", "clip.2.part-qorn"));

    video.end();
    sound.end();
    EXPECT_EQ(read_file(folder / "clip.mp4").value(), "video");
    EXPECT_EQ(read_file(folder / "clip.mp3").value(), "sound");
}

TEST_F(Download, NoPartialFileTakesThePlaceThatAnotherDownloadMovesTo)
{
    auto& first = system.http.begin_reply();
    auto& second = system.http.begin_reply();
    save_as("clip.part-qorn");
    first.send("first");
    save_as("clip.mp4");
    second.send("second");
    EXPECT_THAT(names_in(folder), UnorderedElementsAre("clip.2.part-qorn", "clip.3.part-qorn"));
    first.end();
    second.end();
    EXPECT_EQ(read_file(folder / "clip.part-qorn").value(), "first");
    EXPECT_EQ(read_file(folder / "clip.mp4").value(), "second");

    auto const running = PartialFile::temporary(app->transfers, temporary, 5, "a.part-qorn").value();
    EXPECT_EQ(running.path(), temporary / "qorn-5-a.2.part-qorn");
    EXPECT_EQ(PartialFile::temporary(app->transfers, temporary, 5, "a.pdf").value().destination(),
        temporary / "qorn-6-a.pdf");
}

// Moving there would replace the running download's file, whose own move would then take the wrong content.
TEST_F(Download, NoSaveMovesOntoARunningDownloadsPartialFile)
{
    auto& running = system.http.begin_reply();
    auto const first = save_as("clip.mp4");
    running.send("first");
    system.http.reply(200, "second");
    EXPECT_EQ(error_of(save_as("clip.part-qorn")), "Этот файл ещё скачивается - сохраните под другим именем");

    running.end();
    EXPECT_EQ(page().reply_to(first).value(), (folder / "clip.mp4").native());
    EXPECT_THAT(names_in(folder), ElementsAre("clip.mp4"));
    EXPECT_EQ(read_file(folder / "clip.mp4").value(), "first");

    system.http.reply(200, "second");
    EXPECT_EQ(page().reply_to(save_as("clip.part-qorn")).value(), (folder / "clip.part-qorn").native());
}

TEST_F(Download, OpensAPrivateCopyFromTheTemporaryFolder)
{
    auto const arguments = with_common({{"name", "../Акт.pdf"}});
    system.http.reply(200, "pdf");
    EXPECT_EQ(call("download_open", arguments), nullptr);

    auto const opened = system.opener.paths.at(0);
    EXPECT_EQ(opened.parent_path(), temporary);
    EXPECT_THAT(names_in(temporary), ElementsAre(MatchesRegex("qorn-[0-9]{13}-\\.\\. Акт\\.pdf")));
    EXPECT_EQ(read_file(opened).value(), "pdf");
    EXPECT_EQ(fs::status(opened).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    system.opener.outcome = failure("no");
    system.http.reply(200, "pdf");
    EXPECT_EQ(refusal("download_open", arguments), "Не удалось открыть файл");
    EXPECT_THAT(names_in(temporary), SizeIs(2));
}

// Those of a run that was killed would stay for good. Those of a copy that still runs hold their lock.
TEST_F(Download, TheNextRunRemovesWhatKilledDownloadsLeftInTheTemporaryFolders)
{
    auto const shots = temporary / "qorn-shots";
    for (auto const& path : {temporary / "qorn-1-Фильм.part-qorn", temporary / "qorn-2-Фильм.2.part-qorn",
             temporary / "qorn-1-Фильм.mp4", temporary / "notes.part-qorn", temporary / "qorn-3-running.part-qorn",
             shots / "a.part-qorn", shots / "deep/b.part-qorn", shots / "snimok.png", folder / "victim.part-qorn"})
        ASSERT_TRUE(write_private_file(path, "x"));
    fs::create_symlink(folder, temporary / "qorn-link");
    fs::create_symlink(folder / "victim.part-qorn", temporary / "qorn-4-link.part-qorn");
    auto const running = File::open(temporary / "qorn-3-running.part-qorn", O_RDONLY).value();
    ASSERT_TRUE(running.try_lock());

    launch();
    EXPECT_THAT(names_in(temporary),
        UnorderedElementsAre("qorn-1-Фильм.mp4", "notes.part-qorn", "qorn-3-running.part-qorn", "qorn-shots",
            "qorn-link", "qorn-4-link.part-qorn"));
    EXPECT_THAT(names_in(shots), UnorderedElementsAre("snimok.png", "deep"));
    EXPECT_THAT(names_in(shots / "deep"), IsEmpty());
    EXPECT_THAT(names_in(folder), ElementsAre("victim.part-qorn"));
}

TEST_F(Download, ATemporaryFileStepsPastWhatOthersHavePlanted)
{
    fs::create_symlink(folder / "victim", temporary / "qorn-5-a.part-qorn");
    fs::create_symlink(folder / "victim", temporary / "qorn-6-a.pdf");
    EXPECT_EQ(PartialFile::temporary(app->transfers, temporary, 5, "a.pdf").value().destination(),
        temporary / "qorn-7-a.pdf");
    EXPECT_THAT(names_in(folder), IsEmpty());
}

}
}
