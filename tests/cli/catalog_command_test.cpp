// Runs tarnwick-cli catalog over a small tree made here and checks what it
// writes: maps.json, the pages, the escaping of texts from the maps, that a
// second run over the same tree leaves every file alone, and that a failed or
// interrupted run leaves the catalogue before it usable.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "gzipbytes.h"
#include "pudbuilder.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

extern "C" char** environ;

namespace fs = std::filesystem;
using test::Bytes;
using test::PudBuilder;
using Json = nlohmann::json;

Bytes Map(std::string_view description, uint16_t side, uint8_t people, uint16_t goldData) {
    PudBuilder b;
    std::vector<uint8_t> owners(8, 3);
    for (uint8_t i = 0; i < people; ++i) owners[i] = 5;
    b.Description(description).Dim(side, side).Era(1).Section("OWNR", owners);
    b.Tiles(std::vector<uint16_t>(size_t{side} * side, 0x50));
    b.Units({{0, 0, 0x5E, 0, 0}, {2, 2, 0x5C, 15, goldData}, {5, 5, 0x5D, 15, 2}});
    return b.bytes();
}

// Time stamp and inode of every file below `root`, by relative path.
std::map<std::string, std::pair<int64_t, ino_t>> Snapshot(const fs::path& root) {
    std::map<std::string, std::pair<int64_t, ino_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        files[fs::relative(entry.path(), root).string()] = {
            int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec, info.st_ino};
    }
    return files;
}

// The rows of the index, as its data script holds them.
Json IndexRows(const fs::path& out) {
    const std::string script = test::ReadText((out / "maps-data.js").string());
    const size_t start = script.find('{');
    return Json::parse(script.substr(start, script.rfind('}') + 1 - start))["rows"];
}

// A relative URL from a page as a file path: entities and %-escapes undone.
std::string UrlPath(std::string url) {
    for (size_t at; (at = url.find("&amp;")) != std::string::npos;) url.replace(at, 5, 1, '&');
    std::string path;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

// What a reader of the catalogue at `root` would miss: every file that
// index.html, maps.json or a map's page points at must be there, and no
// half-written file (a hidden temporary one) may be left beside them.
std::vector<std::string> BrokenLinks(const fs::path& root) {
    std::vector<std::string> broken;
    auto check = [&](const fs::path& page) {
        const std::string html = test::ReadText(page.string());
        for (const std::string attribute : {" href=\"", " src=\""}) {
            for (size_t at = html.find(attribute); at != std::string::npos;
                 at = html.find(attribute, at + 1)) {
                const size_t start = at + attribute.size();
                const std::string url = html.substr(start, html.find('"', start) - start);
                // Links out of the catalogue and within a page are not files.
                if (url.empty() || url.find(':') != std::string::npos || url.front() == '#')
                    continue;
                if (!fs::exists(page.parent_path() / UrlPath(url)))
                    broken.push_back(page.string().append(" -> ").append(url));
            }
        }
    };
    check(root / "index.html");
    const Json site = Json::parse(test::ReadText((root / "maps.json").string()));
    for (const Json& map : site["maps"]) {
        check(root / map["page"].get<std::string>());
        if (!fs::exists(root / map["thumbnail"].get<std::string>()))
            broken.push_back("maps.json -> " + map["thumbnail"].get<std::string>());
    }
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().filename().string().front() == '.')
            broken.push_back("left behind: " + entry.path().string());
    return broken;
}

class CatalogCommand : public testing::Test {
protected:
    void SetUp() override {
        tree_ = dir_ / "tree";
        out_ = dir_ / "site";
        fs::create_directories(tree_ / "sub folder/deeper");
        Write("a.pud", Map("<script>alert(1)</script> \"Caf\xE9\"", 32, 2, 4));
        Write("copy.pud", Map("<script>alert(1)</script> \"Caf\xE9\"", 32, 2, 4));
        Write("junk.pud", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'm', 'a', 'p'});
        Write("notes.txt", Bytes{'x'});
        Write("sub folder/\xC3\x89t\xC3\xA9 map.pud", Map("Summer", 64, 4, 40));
        Write("sub folder/deeper/packed.pud.gz", test::Gzip(Map("Packed", 96, 3, 2)));
    }

    void Write(const std::string& name, const Bytes& bytes) {
        test::WriteBytes((tree_ / name).string(), bytes);
    }

    int Catalog(const std::vector<std::string>& args) {
        std::vector<std::string> words = {"env", "TARNWICK_WEB_DIR=" + webDir_, TARNWICK_CLI,
                                          "catalog"};
        words.insert(words.end(), args.begin(), args.end());
        const test::CommandRun run = test::RunCommand(words, tmp_);
        err_ = run.err;
        return run.status;
    }

    test::TempDir tmp_;
    const fs::path& dir_ = tmp_.Path();
    fs::path tree_;
    fs::path out_;
    std::string err_;
    // The web viewer the catalogue copies: the one scripts/web.sh built.
    std::string webDir_ = TARNWICK_WEB_SITE;
};

TEST_F(CatalogCommand, WritesTheSiteAndRewritesNothingWhenRunAgain) {
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string(), "--title", "My <maps>", "--jobs", "2"}),
              0)
        << err_;
    // Not a terminal: no progress, only the closing line.
    EXPECT_EQ(err_,
              "Catalogued 4 maps, 1 unreadable, 1 duplicate: " + out_.string() + "/index.html\n");

    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    EXPECT_EQ(site["schemaVersion"], 2);
    EXPECT_EQ(site["title"], "My <maps>");
    std::vector<std::string> paths;
    for (const Json& map : site["maps"]) paths.push_back(map["relativePath"]);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"a.pud", "copy.pud", "sub folder/deeper/packed.pud.gz",
                                        "sub folder/\xC3\x89t\xC3\xA9 map.pud"}));
    const Json& a = site["maps"][0];
    EXPECT_EQ(a["description"], "<script>alert(1)</script> \"Caf\u00E9\"");
    EXPECT_EQ(a["playerCount"], 2);
    EXPECT_EQ(a["totalGold"], 10000);
    EXPECT_EQ(a["sha256"].get<std::string>().size(), 64u);
    EXPECT_EQ(a["duplicateOf"], nullptr);
    // A start at the corner is a start; a player without one has none. The
    // units are counted, not listed.
    EXPECT_EQ(a["players"][0]["startX"], 0);
    EXPECT_EQ(a["players"][0]["startY"], 0);
    EXPECT_EQ(a["players"][1]["startX"], nullptr);
    EXPECT_EQ(a["players"][1]["startY"], nullptr);
    EXPECT_FALSE(a["players"][0].contains("units"));
    EXPECT_EQ(site["maps"][1]["duplicateOf"], "a.pud");
    EXPECT_EQ(site["maps"][1]["sha256"], a["sha256"]);
    EXPECT_EQ(site["maps"][2]["width"], 96);
    EXPECT_NE(site["maps"][2]["sha256"], a["sha256"]);
    ASSERT_EQ(site["unreadable"].size(), 1u);
    EXPECT_EQ(site["unreadable"][0]["relativePath"], "junk.pud");
    EXPECT_EQ(site["unreadable"][0]["error"], "Not a Warcraft II PUD file");

    for (const Json& map : site["maps"]) {
        for (const char* file : {"page", "thumbnail"})
            EXPECT_TRUE(fs::is_regular_file(out_ / map[file].get<std::string>())) << map[file];
        for (const auto& [mode, file] : map["pictures"].items())
            EXPECT_TRUE(fs::is_regular_file(out_ / file.get<std::string>())) << mode;
    }
    for (const char* file : {"index.html", "maps-data.js", "catalog.css", "index.js", "page.js"})
        EXPECT_TRUE(fs::is_regular_file(out_ / file)) << file;

    // Texts from the maps show as text: the only script elements are ours,
    // and the index's script gets the description as the string it is.
    const std::string index = test::ReadText((out_ / "index.html").string());
    const std::string page = test::ReadText((out_ / a["page"].get<std::string>()).string());
    EXPECT_EQ(index.find("<script>alert"), std::string::npos);
    EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt; &quot;Caf\xC3\xA9&quot;"),
              std::string::npos);
    const Json rows = IndexRows(out_);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], "a.pud");
    EXPECT_EQ(rows[0][2], a["description"]);
    EXPECT_EQ(rows[1][12], "a.pud");
    EXPECT_NE(index.find("<h1>My &lt;maps&gt;</h1>"), std::string::npos);
    EXPECT_NE(index.find("Showing 4 of 4 maps"), std::string::npos);
    EXPECT_NE(index.find("junk.pud</span>: <span class=\"reason\">Not a Warcraft II PUD file"),
              std::string::npos);
    EXPECT_NE(page.find("title=\"Gold Mine: 10,000\""), std::string::npos);
    EXPECT_NE(page.find("Total Gold:   10,000 (1 mines)"), std::string::npos);

    const auto before = Snapshot(out_);
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string(), "--title", "My <maps>"}), 0) << err_;
    EXPECT_EQ(Snapshot(out_), before);

    // A map gone takes its folder with it; the others stay untouched.
    fs::remove(tree_ / "copy.pud");
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string(), "--title", "My <maps>"}), 0) << err_;
    const auto after = Snapshot(out_);
    const std::string gone = site["maps"][1]["page"].get<std::string>();
    EXPECT_FALSE(fs::exists(out_ / gone));
    const std::string kept = a["thumbnail"].get<std::string>();
    EXPECT_EQ(after.at(kept), before.at(kept));
    EXPECT_NE(after.at("maps.json"), before.at("maps.json"));
}

// The web viewer goes into web/ as it is, each map's page carries its map for
// the live picture and loads the viewer from there, and a rerun leaves the
// viewer's files alone. Without a viewer, the pages keep their pictures only.
TEST_F(CatalogCommand, PutsTheWebViewerIntoTheSiteOnce) {
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    size_t viewerFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(webDir_)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), webDir_);
        EXPECT_EQ(test::ReadText((out_ / "web" / relative).string()),
                  test::ReadText(entry.path().string()))
            << relative;
        ++viewerFiles;
    }
    EXPECT_GE(viewerFiles, 5u);
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
    const std::string index = test::ReadText((out_ / "index.html").string());
    EXPECT_NE(index.find("<a href=\"web/index.html\">Open a map from your disk</a>"),
              std::string::npos);
    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    const std::string page =
        test::ReadText((out_ / site["maps"][0]["page"].get<std::string>()).string());
    EXPECT_NE(page.find("<script src=\"../../web/tarnwick-live.js\"></script>"), std::string::npos);
    // a.pud's bytes, as the page embeds them for a reader opening it from disk.
    const Bytes map = Map("<script>alert(1)</script> \"Caf\xE9\"", 32, 2, 4);
    const std::string open = "<script type=\"application/x-tarnwick-map\">";
    const size_t start = page.find(open);
    ASSERT_NE(start, std::string::npos);
    const size_t end = page.find("</script>", start);
    const std::string base64 = page.substr(start + open.size(), end - start - open.size());
    EXPECT_EQ(base64.size(), (map.size() + 2) / 3 * 4);
    EXPECT_EQ(base64.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    const auto before = Snapshot(out_);
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    EXPECT_EQ(Snapshot(out_), before);

    // No viewer: said once, and the pages go back to their pictures alone.
    webDir_ = (dir_ / "no viewer").string();
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    EXPECT_NE(err_.find("web viewer"), std::string::npos) << err_;
    EXPECT_EQ(err_.find("web viewer"), err_.rfind("web viewer")) << err_;
    const std::string plain =
        test::ReadText((out_ / site["maps"][0]["page"].get<std::string>()).string());
    EXPECT_EQ(plain.find("tarnwick-live"), std::string::npos);
    EXPECT_EQ(plain.find("../../web/"), std::string::npos);
    EXPECT_EQ(test::ReadText((out_ / "index.html").string()).find("web/index.html"),
              std::string::npos);
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
}

// A file the catalogue cannot write fails the run with the file's name and
// reason; what was there before stays.
TEST_F(CatalogCommand, AFailedWriteSaysWhichFileAndKeepsTheCatalogue) {
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    const std::string index = test::ReadText((out_ / "index.html").string());

    // A map's folder that cannot be written: its folder name is taken by a file.
    Write("a.pud", Map("Changed", 32, 2, 4));
    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    const fs::path folder =
        out_ / fs::path(site["maps"][0]["page"].get<std::string>()).parent_path();
    fs::remove_all(folder);
    test::WriteBytes(folder.string(), Bytes{'x'});
    EXPECT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 1);
    EXPECT_NE(err_.find(folder.filename().string()), std::string::npos) << err_;
    EXPECT_NE(err_.find("Not a directory"), std::string::npos) << err_;
    EXPECT_EQ(test::ReadText((out_ / "index.html").string()), index);

    // The output named is a file.
    const fs::path file = tmp_.Write("plain", Bytes{'x'});
    EXPECT_EQ(Catalog({tree_.string(), "-o", file.string()}), 1);
    EXPECT_NE(err_.find(file.string()), std::string::npos) << err_;
    EXPECT_EQ(test::ReadText(file.string()), "x");
}

// Every folder below maps/ with its stamp: those the catalogue made.
std::map<std::string, std::string> Stamps(const fs::path& out) {
    std::map<std::string, std::string> stamps;
    for (const auto& entry : fs::directory_iterator(out / "maps"))
        stamps[entry.path().filename().string()] =
            test::ReadText((entry.path() / "stamp").string());
    return stamps;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class InterruptedCatalog : public CatalogCommand, public testing::WithParamInterface<int> {};

// A run stopped in the middle over a changed tree, by Ctrl+C or by a kill
// that gives it no chance to tidy up: the catalogue before it stays whole (its
// index is written last), and the next run completes it and removes whatever
// the stopped run left behind.
TEST_P(InterruptedCatalog, LeavesTheCatalogueUsableAndTheNextRunCleansUp) {
    const int signalNumber = GetParam();
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    const std::string index = test::ReadText((out_ / "index.html").string());
    ASSERT_EQ(BrokenLinks(out_), std::vector<std::string>{});

    // Enough new maps that the run is still going when it is interrupted.
    fs::create_directories(tree_ / "many");
    for (int i = 0; i < 400; ++i)
        Write("many/m" + std::to_string(i) + ".pud", Map("Many", 128, 2, static_cast<uint16_t>(i)));
    const std::set<std::string> before = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(out_ / "maps"))
            names.insert(entry.path().filename().string());
        return names;
    }();

    std::vector<std::string> words = {TARNWICK_CLI, "catalog", tree_.string(), "-o", out_.string(),
                                      "--jobs",     "2"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, TARNWICK_CLI, nullptr, nullptr, argv.data(), environ), 0);
    // Interrupt once the run has written the first new map's folder.
    bool started = false;
    for (int wait = 0; wait < 20000 && !started; ++wait) {
        for (const auto& entry : fs::directory_iterator(out_ / "maps"))
            started = started || before.count(entry.path().filename().string()) == 0;
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(started);
    ::kill(child, signalNumber);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        GTEST_SKIP() << "the run ended before the interrupt reached it";
    EXPECT_EQ(test::ReadText((out_ / "index.html").string()), index);
    if (signalNumber != SIGKILL) {
        EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
    }

    // What was half made when the run stopped, in a folder of a map that is
    // gone by the next run, must go too.
    fs::remove_all(tree_ / "many");
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
    EXPECT_EQ(Stamps(out_).size(), 4u);
    fs::create_directories(tree_ / "many");
    for (int i = 0; i < 400; ++i)
        Write("many/m" + std::to_string(i) + ".pud", Map("Many", 128, 2, static_cast<uint16_t>(i)));

    // The next run completes the catalogue: each map once in the index.
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    EXPECT_EQ(Json::parse(test::ReadText((out_ / "maps.json").string()))["maps"].size(), 404u);
    EXPECT_EQ(IndexRows(out_).size(), 404u);
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
    for (const auto& [folder, stamp] : Stamps(out_)) {
        EXPECT_EQ(stamp.find("\nlinks "), 65u + 64u) << folder << ": " << stamp;
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedCatalog, testing::Values(SIGINT, SIGKILL),
                         [](const testing::TestParamInfo<int>& signal) {
                             return std::string(signal.param == SIGKILL ? "Killed" : "Interrupted");
                         });

// A mistyped or unmounted folder stops the run before it writes anything:
// the catalogue there stays as it was.
TEST_F(CatalogCommand, AFolderThatCannotBeReadLeavesTheCatalogueUntouched) {
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    const auto before = Snapshot(out_);
    const std::string missing = (dir_ / "Typo").string();
    const std::string notAFolder = (tree_ / "notes.txt/maps").string();
    for (const auto& [operands, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{missing}, missing + ": No such file or directory"},
             {{tree_.string(), missing}, missing + ": No such file or directory"},
             {{notAFolder}, notAFolder + ": Not a directory"}}) {
        std::vector<std::string> args = operands;
        args.insert(args.end(), {"-o", out_.string()});
        EXPECT_EQ(Catalog(args), 1) << message;
        EXPECT_EQ(err_, "tarnwick-cli: " + message + "\n");
        EXPECT_EQ(Snapshot(out_), before) << message;
    }
}

// FIFOs and devices named like maps are listed with the reason and never
// opened: opening a FIFO would wait for a writer for ever.
TEST_F(CatalogCommand, ListsFilesThatAreNotRegularWithoutOpeningThem) {
    ASSERT_EQ(::mkfifo((tree_ / "pipe.pud").c_str(), 0644), 0);
    const std::string fifo = (dir_ / "given.pud").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const test::CommandRun run = test::RunCommand(
        {"timeout", "60", TARNWICK_CLI, "catalog", tree_.string(), fifo, "-o", out_.string()},
        tmp_);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    std::map<std::string, std::string> unreadable;
    for (const Json& file : site["unreadable"]) unreadable[file["relativePath"]] = file["error"];
    EXPECT_EQ(unreadable["pipe.pud"], "not a regular file (a FIFO); not opened");
    EXPECT_EQ(unreadable["given.pud"], "not a regular file (a FIFO); not opened");
    EXPECT_EQ(site["maps"].size(), 4u);
}

// One file reached twice (a folder given twice, a folder and a file inside it)
// is one row; two folders of the same name keep their files apart.
TEST_F(CatalogCommand, ListsAFileReachedTwiceOnce) {
    fs::create_directories(dir_ / "other/tree");
    test::WriteBytes((dir_ / "other/tree/a.pud").string(), Map("Other", 32, 2, 9));
    ASSERT_EQ(Catalog({tree_.string(), tree_.string() + "/", (tree_ / "a.pud").string(),
                       (tree_ / "sub folder").string(), (dir_ / "other/tree").string(), "-o",
                       out_.string()}),
              0)
        << err_;
    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    std::vector<std::string> paths;
    for (const Json& map : site["maps"]) paths.push_back(map["relativePath"]);
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "tree/a.pud", "tree/copy.pud", "tree/sub folder/deeper/packed.pud.gz",
                         "tree/sub folder/\xC3\x89t\xC3\xA9 map.pud", "tree/a.pud (2)"}));
    EXPECT_EQ(site["maps"][4]["description"], "Other");
    EXPECT_EQ(IndexRows(out_).size(), 5u);
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
}

// A name that is not UTF-8 shows as U+FFFD in pages declared UTF-8, and its
// links still lead to its page and its file.
TEST_F(CatalogCommand, ShowsNamesThatAreNotUtf8AndLinksThemRight) {
    Write("caf\xE9.pud", Map("Latin-1 name", 32, 2, 4));
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string(), "--link-maps"}), 0) << err_;
    const std::string data = test::ReadText((out_ / "maps-data.js").string());
    EXPECT_EQ(data.find("caf\xE9"), std::string::npos);
    EXPECT_EQ(IndexRows(out_)[1][0], "caf\xEF\xBF\xBD.pud");
    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    const Json& map = site["maps"][1];
    ASSERT_EQ(map["description"], "Latin-1 name");
    const std::string page = test::ReadText((out_ / map["page"].get<std::string>()).string());
    EXPECT_NE(page.find("<h1>caf\xEF\xBF\xBD.pud</h1>"), std::string::npos);
    EXPECT_NE(page.find("caf%E9.pud\" download=\"caf\xEF\xBF\xBD.pud\">"), std::string::npos);
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
}

// By default the site holds the map files too and links only within
// itself: moved elsewhere, every link still leads to its file. With
// --link-maps the pages link to the files where they lie.
TEST_F(CatalogCommand, WritesASiteThatCanBeMoved) {
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    const fs::path moved = dir_ / "published";
    fs::rename(out_, moved);
    EXPECT_EQ(BrokenLinks(moved), std::vector<std::string>{});
    const Json site = Json::parse(test::ReadText((moved / "maps.json").string()));
    for (const Json& map : site["maps"]) {
        const fs::path folder = moved / fs::path(map["page"].get<std::string>()).parent_path();
        const bool gz = map["relativePath"].get<std::string>().ends_with(".gz");
        const fs::path copy = folder / (gz ? "map.pud.gz" : "map.pud");
        EXPECT_EQ(test::ReadBytes(copy.string()),
                  test::ReadBytes((tree_ / map["relativePath"].get<std::string>()).string()))
            << copy;
        const std::string page = test::ReadText((folder / "index.html").string());
        EXPECT_NE(page.find("href=\"" + copy.filename().string() + "\" download=\"" +
                            fs::path(map["relativePath"].get<std::string>()).filename().string() +
                            "\">Map file</a>"),
                  std::string::npos)
            << page;
    }

    ASSERT_EQ(Catalog({tree_.string(), "-o", moved.string(), "--link-maps"}), 0) << err_;
    const std::string page =
        test::ReadText((moved / site["maps"][0]["page"].get<std::string>()).string());
    EXPECT_NE(page.find("href=\"../../../tree/a.pud\""), std::string::npos);
    EXPECT_FALSE(fs::exists(
        moved / fs::path(site["maps"][0]["page"].get<std::string>()).parent_path() / "map.pud"));
    EXPECT_EQ(BrokenLinks(moved), std::vector<std::string>{});
}

// Paths in messages come from the user and the disk: control characters in
// them show as U+FFFD and cannot drive the terminal.
TEST_F(CatalogCommand, ShowsControlCharactersInPathsSafely) {
    const std::string site = (dir_ / "site\x1b[2J").string();
    ASSERT_EQ(Catalog({tree_.string(), "-o", site}), 0) << err_;
    EXPECT_EQ(err_.find('\x1b'), std::string::npos);
    EXPECT_NE(err_.find("site\xEF\xBF\xBD[2J/index.html"), std::string::npos) << err_;
    EXPECT_EQ(Catalog({(dir_ / "gone\x07\n").string(), "-o", site}), 1);
    EXPECT_EQ(err_.find('\x07'), std::string::npos);
    EXPECT_NE(err_.find("gone\xEF\xBF\xBD\xEF\xBF\xBD: No such file"), std::string::npos) << err_;
}

// What a rerun changes and what it keeps: an edited map gets a new page, a
// map with a name like another's keeps a folder of its own, and a folder the
// catalogue did not make stays; leftovers of a killed run go.
TEST_F(CatalogCommand, ARerunRedoesEditedMapsAndKeepsFoldersItDidNotMake) {
    Write("a b.pud", Map("Spaced & ampersand", 32, 2, 5));
    Write("a_b.pud", Map("Underscored", 32, 2, 6));
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    const auto pageOf = [&](const std::string& relativePath) {
        const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
        for (const Json& map : site["maps"])
            if (map["relativePath"] == relativePath)
                return test::ReadText((out_ / map["page"].get<std::string>()).string());
        return std::string();
    };
    EXPECT_NE(pageOf("a b.pud").find("Spaced &amp; ampersand"), std::string::npos);
    EXPECT_EQ(IndexRows(out_)[0][2], "Spaced & ampersand");
    EXPECT_NE(pageOf("a_b.pud").find("Underscored"), std::string::npos);

    fs::create_directories(out_ / "maps/mine");
    test::WriteText((out_ / "maps/mine/notes.txt").string(), "keep me");
    const std::string folder =
        (out_ /
         fs::path(Json::parse(test::ReadText((out_ / "maps.json").string()))["maps"][0]["page"]
                      .get<std::string>())
             .parent_path())
            .string();
    const std::vector<std::string> leftovers = {(out_ / ".index.html.Ab3dE9").string(),
                                                (out_ / ".maps.json.zzzzzz").string(),
                                                folder + "/.thumb.png.q1W2e3"};
    for (const std::string& left : leftovers) test::WriteText(left, "half");
    fs::create_directories(out_ / "maps/gone_pud-0123456789ab");
    test::WriteText((out_ / "maps/gone_pud-0123456789ab/stamp").string(), "unfinished\n");
    test::WriteText((out_ / "maps/gone_pud-0123456789ab/.units.png.AAAAAA").string(), "half");

    Write("a b.pud", Map("Edited", 32, 2, 5));
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    EXPECT_NE(pageOf("a b.pud").find("Edited"), std::string::npos);
    EXPECT_EQ(test::ReadText((out_ / "maps/mine/notes.txt").string()), "keep me");
    for (const std::string& left : leftovers) EXPECT_FALSE(fs::exists(left)) << left;
    EXPECT_FALSE(fs::exists(out_ / "maps/gone_pud-0123456789ab"));
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
}

// A map's page links to the maps before and after it in path order, over
// files that are no maps, and says its name once.
TEST_F(CatalogCommand, LinksEachPageToItsNeighbours) {
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    std::vector<std::string> pages, folders;
    for (const Json& map : site["maps"]) {
        pages.push_back(test::ReadText((out_ / map["page"].get<std::string>()).string()));
        folders.push_back(fs::path(map["page"].get<std::string>()).parent_path().filename());
    }
    ASSERT_EQ(pages.size(), 4u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string previous =
            i == 0 ? "" : "<a rel=\"prev\" href=\"../" + folders[i - 1] + "/index.html\">";
        const std::string next = i + 1 == pages.size() ? ""
                                                       : "<a rel=\"next\" href=\"../" +
                                                             folders[i + 1] + "/index.html\">";
        EXPECT_EQ(Occurrences(pages[i], "rel=\"prev\""), i == 0 ? 0u : 1u) << i;
        EXPECT_EQ(Occurrences(pages[i], "rel=\"next\""), i + 1 == pages.size() ? 0u : 1u) << i;
        if (!previous.empty()) {
            EXPECT_NE(pages[i].find(previous), std::string::npos) << i;
        }
        if (!next.empty()) {
            EXPECT_NE(pages[i].find(next), std::string::npos) << i;
        }
    }
    EXPECT_EQ(pages[0].find("<p class=\"path\">"), std::string::npos);
    EXPECT_NE(pages[2].find("<p class=\"path\">sub folder/deeper/packed.pud.gz</p>"),
              std::string::npos);

    // A map added between two others becomes their neighbour on the next run.
    Write("b.pud", Map("Between", 32, 2, 7));
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    const Json again = Json::parse(test::ReadText((out_ / "maps.json").string()));
    ASSERT_EQ(again["maps"][1]["relativePath"], "b.pud");
    const std::string between =
        fs::path(again["maps"][1]["page"].get<std::string>()).parent_path().filename();
    EXPECT_NE(test::ReadText((out_ / again["maps"][0]["page"].get<std::string>()).string())
                  .find("<a rel=\"next\" href=\"../" + between + "/index.html\">Next: b.pud</a>"),
              std::string::npos);
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});
}

TEST_F(CatalogCommand, RefusesBadUsage) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{tree_.string()},
                                               {"-o", out_.string()},
                                               {tree_.string(), "-o", out_.string(), "--jobs", "0"},
                                               {"-", "-o", out_.string()}}) {
        EXPECT_EQ(Catalog(args), 2);
        EXPECT_NE(err_.find("Usage: tarnwick-cli catalog"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(out_));
}

}  // namespace
}  // namespace tarnwick
