/*
 * Drives the updater as the page does, through calls named update_check, update_install and
 * update_cancel, against a fake HTTP service, event loop and system. A test usually offers a
 * signed release, queues the download's reply, posts the install and then looks at the reply, the
 * progress messages, the files on disk and the restart count. Replies have to be queued before the
 * call that uses them. A successful install ends in a restart and leaves its call unanswered, so a
 * missing reply is the sign of success here.
 */
#include "main/start.h"
#include "main/update/installation.h"
#include "main/update/signature.h"
#include "support/app_fixture.h"
#include "update/packages.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace qorn::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

TEST(Signature, HoldsOnlyForTheSameBytesCommentAndKey)
{
    Signer const signer;
    auto const signature = signer.sign("package", "-t 'a comment that is long enough to be changed in the middle'");
    auto const error = [&](std::string_view data, std::string_view text) {
        auto const verified = verify_signature(data, text, signer.public_key);
        return verified ? "" : verified.error();
    };
    // Base64 text has a length divisible by four, and so is 160, so this swaps one whole group,
    // three bytes. The final signature line takes 89 bytes of the roughly 120 after that point, so
    // the change lands inside the long comment and leaves the encoding valid.
    auto other_comment = signature;
    other_comment.replace(other_comment.size() - 160, 4, "eHh4");

    EXPECT_EQ(error("package", signature), "");
    EXPECT_EQ(error("package", signer.sign("package", "-l")), "");
    EXPECT_EQ(error("pockage", signature), "The signature verification failed");
    EXPECT_EQ(error("package", other_comment), "The signature verification failed");
    // A fresh signer has its own key pair. The signature is well formed and covers the right
    // bytes, so only the key differs, and that has its own message.
    EXPECT_EQ(error("package", Signer().sign("package")),
        "The signature was created with a different key than the one provided");
    // Empty, not Base64, and cut off in the middle.
    for (auto const& broken : {std::string(), std::string("не Base64"), signature.substr(0, 100)})
        EXPECT_EQ(error("package", broken), "The signature could not be decoded");
    EXPECT_FALSE(verify_signature("package", signature, ""));
}

// An app whose program folder already holds an older installation. Members are set up in the order
// of their declaration, after the base that provides system, so the key, folder and files are
// ready when the constructor body uses them.
struct Updater : AppFixture {
    Updater()
    {
        for (auto const& [name, content] : old_files)
            write_private_file(folder / name, content);
        auto settings = runtime::load_settings();
        settings.version = "0.4.8";
        settings.update_key = signer.public_key;
        start_with(settings);
    }

    void start_with(runtime::Settings const& settings)
    {
        // The old app must be gone first: in the assignment alone, the new one would start on the
        // same platform while the old one still lived.
        app.reset();
        app = start(system.platform, settings).value();
        system.loop.advance();
    }

    // Signs the given bytes and has update_check find them as version 0.4.9. The download is not
    // queued here, so a test may send other bytes than the signed ones.
    Json offer(std::string const& signed_bytes)
    {
        Json const release{
            {"version", "0.4.9"}, {"url", "https://cdn.test/p"}, {"signature", signer.sign(signed_bytes)}};
        system.http.reply(200, json_text(release));
        return call("update_check");
    }

    // Answers the call's id.
    std::string install() { return page().post("update_install", {{"onProgress", {{"channel", 1}}}}); }
    std::string error_of(std::string const& id) { return page().reply_to(id).error(); }

    // Collects the channel messages of the whole test, so a second install adds to those of the
    // first.
    Json progress()
    {
        auto messages = Json::array();
        for (auto const& message : page().heard()) {
            if (message.contains("channel"))
                messages.push_back(message["message"]);
        }
        return messages;
    }

    // Maps relative paths to contents. Comparing the whole map also catches stray files, such as
    // leftovers in .update, but not empty folders.
    Files installed() const
    {
        Files files;
        for (auto const& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_directory())
                files[entry.path().lexically_relative(folder)] = read_file(entry.path()).value();
        }
        return files;
    }

    static constexpr auto not_found = "Обновление не найдено - проверьте ещё раз";
    // What error_of gives while a call is pending, and also after an install that ended in a
    // restart.
    static constexpr auto unanswered = "no reply yet";

    Signer signer;
    Path folder = system.application.program.parent_path();
    Files const old_files{{"qorn-desktop", "old"}, {"ai.qorn.desktop.desktop", "entry"}, {"notes.txt", "the user's"}};
    std::string package = make_package({{"top/qorn-desktop", "new"}, {"top/icons/a.png", "icon"}});
};

TEST_F(Updater, InstallsASignedPackageAndRestartsWithoutAnswering)
{
    // The page gets the version and notes only, not the address or signature.
    EXPECT_EQ(offer(package), Json({{"notes", ""}, {"version", "0.4.9"}}));
    EXPECT_EQ(system.http.sent[0].request.url.text, "https://app.service.localhost/api/app/desktop/linux/x86_64/0.4.8");

    // A leftover from an interrupted install must neither block this one nor survive it.
    write_private_file(folder / ".update/qorn-desktop", "left by a kill");
    system.http.reply(200, package, {{"Content-Length", std::to_string(package.size())}});
    EXPECT_EQ(error_of(install()), unanswered);

    EXPECT_EQ(progress(), Json({{{"got", package.size()}, {"total", package.size()}}, {{"installing", true}}}));
    auto expected = old_files;
    expected["qorn-desktop"] = "new";
    expected["icons/a.png"] = "icon";
    EXPECT_EQ(installed(), expected);
    // The package asks for 06777, so the installed mode is not taken from it.
    EXPECT_EQ(fs::status(folder / "qorn-desktop").permissions(), fs::perms{0755});
    EXPECT_EQ(system.application.restarts, 1);

    // Neither carries the session's token, and neither follows a redirect away from https.
    std::vector<std::string> const accepted{"application/json", "application/octet-stream"};
    // Request 0 is the check and request 1 the download.
    for (size_t i = 0; i < accepted.size(); ++i) {
        auto const& request = system.http.sent.at(i).request;
        EXPECT_EQ(request.headers, platform::Headers({{"Accept", accepted[i]}}));
        EXPECT_TRUE(request.may_follow(system.url("https://mirror.test/p")));
        EXPECT_FALSE(request.may_follow(system.url("http://cdn.test/p")));
    }
}

TEST_F(Updater, AFailedCheckKeepsTheFoundUpdateAndAnEmptyOneDropsIt)
{
    EXPECT_EQ(error_of(install()), not_found);
    offer(package);

    system.http.reply(500, "");
    EXPECT_EQ(refusal("update_check"), "Could not fetch a valid release JSON from the remote");
    system.http.reply(200, "<html>");
    EXPECT_THAT(refusal("update_check"), StartsWith("error decoding response body for url (https://"));
    system.http.fail();
    EXPECT_THAT(refusal("update_check"), StartsWith("error sending request for url (https://"));

    // This reply never sends anything, so only the time limit can end the check: still pending at
    // 29999 ms, failed at 30000 ms.
    auto const& silent = system.http.begin_reply();
    auto const slow = page().post("update_check");
    system.loop.advance(29999ms);
    EXPECT_EQ(error_of(slow), unanswered);
    system.loop.advance(1ms);
    EXPECT_THAT(error_of(slow), StartsWith("error sending request"));
    EXPECT_TRUE(silent.closed);
    // Four failed checks have passed since the offer, and the found update is still there.
    EXPECT_TRUE(app->updates.found);

    // Status 204 is a valid answer meaning no update, so unlike a failure it clears the found one.
    system.http.reply(204, "");
    EXPECT_EQ(call("update_check"), nullptr);
    EXPECT_EQ(error_of(install()), not_found);
}

TEST_F(Updater, AsksNothingWithoutASecureFeedOrOutsideAnInstalledFolder)
{
    // Without this entry the folder does not count as an installation. The first two cases still
    // report their endpoint, so the endpoint is checked before the folder.
    fs::remove(folder / "ai.qorn.desktop.desktop");
    auto settings = runtime::load_settings();
    std::vector<std::pair<std::string, std::string>> const cases{
        {"", "Updater does not have any endpoints set."},
        {"http://a.test/", "The configured updater endpoint must use a secure protocol like `https`."},
        {"https://a.test/", "Failed to determine updater package extract path."},
    };
    for (auto const& [endpoint, error] : cases) {
        settings.update_endpoint = endpoint;
        start_with(settings);
        EXPECT_EQ(refusal("update_check"), error);
    }
    // Each refusal came before any request was made.
    EXPECT_THAT(system.http.sent, IsEmpty());
}

TEST_F(Updater, ReportsInStepsAndCanBeCancelled)
{
    // Cancelling with no install running must succeed and must not affect the next install.
    offer(package);
    call("update_cancel");
    auto& reply = system.http.begin_reply();
    auto const id = install();
    // Reports come at steps of 262144 bytes. The first piece stays one byte short, the second
    // reaches 262144 and is reported, and the third ends at 524287, one short of the next step.
    for (size_t const size : {262'143, 1, 262'143})
        reply.send(std::string(size, 'x'));
    EXPECT_EQ(progress(), Json::parse(R"([{"got": 262144, "total": null}])"));

    call("update_cancel");
    EXPECT_EQ(error_of(id), "cancelled");
    EXPECT_TRUE(reply.closed);

    // A length that is not a plain number is as good as none.
    auto& odd = system.http.begin_reply(200, {{"Content-Length", "262145 bytes"}});
    auto const again = install();
    odd.send(std::string(262'145, 'x'));
    // The report gives the bytes actually received, not the step they passed. Index 1, because the
    // first install's report is still at index 0.
    EXPECT_EQ(progress()[1], Json::parse(R"({"got": 262145, "total": null})"));
    call("update_cancel");
    EXPECT_EQ(error_of(again), "cancelled");
}

TEST_F(Updater, ABadDownloadFailsBeforeTheInstallNotice)
{
    // One offer serves all four attempts, since a failed download keeps the found update.
    offer(package);
    system.http.reply(404, "");
    EXPECT_EQ(error_of(install()), "`Download request failed with status: 404 Not Found`");
    system.http.reply(599, "");
    EXPECT_EQ(error_of(install()), "`Download request failed with status: 599 <unknown status code>`");
    system.http.begin_reply().cut();
    EXPECT_THAT(error_of(install()), StartsWith("error decoding response body"));
    // A single extra byte after the package is enough to break the signature.
    system.http.reply(200, package + ' ');
    EXPECT_EQ(error_of(install()), "The signature verification failed");

    // The package is at most 64 KiB, below the first step, and no length was sent, so any message
    // here would be an install notice that came too early.
    EXPECT_EQ(progress(), Json::array());
    EXPECT_EQ(installed(), old_files);
}

TEST_F(Updater, EvenASignedPackageMustBeWholeAndStayInItsFolder)
{
    using enum Entry::Kind;
    Entry const program{"top/qorn-desktop", "new"};
    auto const outside = folder.parent_path() / "outside";
    // Most begin with a valid program, so a refusal at a later entry must still leave the old
    // program in place. The bad entries climb out with dots, use an absolute path, write through a
    // link, link to a file elsewhere, or need a folder where the user's notes.txt stands. The rest
    // lack the program or are not whole archives.
    std::vector<std::string> const packages{
        make_package({program, {"top/../../outside", "x"}}),
        make_package({program, {outside, "x"}}),
        make_package({program, {"top/link", "..", SymbolicLink}, {"top/link/outside", "x"}}),
        make_package({program, {"top/link", "/etc/passwd", HardLink}}),
        make_package({program, {"top/notes.txt/a", "in the way of a file"}}),
        make_package({{"top/ai.qorn.desktop.desktop", "no program"}}),
        package.substr(0, 60),
        "not an archive",
    };
    for (auto const& bad : packages) {
        // Each bad package gets its own valid signature, so it is the unpacking that has to refuse
        // it.
        offer(bad);
        system.http.reply(200, bad);
        // The wording is left open; any error will do, since only success would leave the call
        // unanswered.
        EXPECT_NE(error_of(install()), unanswered);
        EXPECT_EQ(installed(), old_files);
        EXPECT_FALSE(exists(outside));
    }
    EXPECT_EQ(system.application.restarts, 0);
}

TEST_F(Updater, AsksForAnAdministratorWhenTheFolderCannotBeWritten)
{
    offer(package);
    auto& application = system.application;
    // Root may write anywhere, so under root the files are touched as nobody, who may pass through the test's folder.
    fs::permissions(folder.parent_path().parent_path(), fs::perms{0711});
    // Makes the folder refuse writes for as long as the returned value is kept, so callers must
    // hold it in a variable.
    auto const refuse_writes = [this](fs::perms mode) {
        constexpr uid_t nobody = 65534;
        fs::permissions(folder, mode);
        // Changes only the identity used for file access, so geteuid still tells which one to
        // return to. An ordinary user may not switch, and then the folder's mode alone has to
        // refuse.
        setfsuid(nobody);
        return Subscription([this] {
            // The identity goes back first, because nobody does not own the folder and could not
            // change its mode.
            setfsuid(geteuid());
            fs::permissions(folder, fs::perms{0755});
        });
    };

    // Without write permission, or sticky and holding another's files, which only root can arrange.
    std::vector modes{fs::perms{0555}};
    // With 01777 nobody may create files in the folder but may not replace root's.
    if (geteuid() == 0)
        modes.push_back(fs::perms{01777});
    for (auto const mode : modes) {
        auto const refusing = refuse_writes(mode);
        system.http.reply(200, package);
        // Given in advance, so the refusal is ready when the install asks for it.
        application.administrator_outcomes.give(failure("Permission denied"));
        EXPECT_EQ(error_of(install()), "Permission denied");
    }
    EXPECT_EQ(application.administrator_runs.size(), modes.size());
    EXPECT_EQ(application.restarts, 0);

    auto const refusing = refuse_writes(fs::perms{0555});
    system.http.reply(200, package);
    auto const id = install();
    // The install is now waiting for the administrator, and from that point a cancel no longer
    // stops it: the call stays unanswered and the restart follows.
    call("update_cancel");
    application.administrator_outcomes.give({});
    EXPECT_EQ(error_of(id), unanswered);
    EXPECT_EQ(application.restarts, 1);
    // The privileged run receives the signature as an argument and the package's bytes beside it.
    EXPECT_THAT(application.administrator_runs.back(),
        Pair(ElementsAre(install_option, app->updates.found->signature), package));
}

}
}
