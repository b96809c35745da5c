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
        std::vector<std::string> words = {TARNWICK_CLI, "catalog"};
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
};

TEST_F(CatalogCommand, WritesTheSiteAndRewritesNothingWhenRunAgain) {
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string(), "--title", "My <maps>", "--jobs", "2"}),
              0)
        << err_;
    // Not a terminal: no progress.
    EXPECT_EQ(err_, "");

    const Json site = Json::parse(test::ReadText((out_ / "maps.json").string()));
    EXPECT_EQ(site["schemaVersion"], 1);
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
    for (const char* file : {"index.html", "catalog.css", "index.js", "page.js"})
        EXPECT_TRUE(fs::is_regular_file(out_ / file)) << file;

    // Texts from the maps show as text: the only script elements are ours.
    const std::string index = test::ReadText((out_ / "index.html").string());
    const std::string page = test::ReadText((out_ / a["page"].get<std::string>()).string());
    for (const std::string& html : {index, page}) {
        EXPECT_EQ(html.find("<script>alert"), std::string::npos);
        EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt; &quot;Caf\xC3\xA9&quot;"),
                  std::string::npos);
    }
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

// Ctrl+C in the middle of a run over a changed tree: the catalogue before it
// stays whole (its index is written last) and no temporary file is left.
TEST_F(CatalogCommand, AnInterruptedRunLeavesTheCatalogueUsable) {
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
    ::kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        GTEST_SKIP() << "the run ended before the interrupt reached it";
    EXPECT_EQ(test::ReadText((out_ / "index.html").string()), index);
    EXPECT_EQ(BrokenLinks(out_), std::vector<std::string>{});

    // The next run completes the catalogue.
    ASSERT_EQ(Catalog({tree_.string(), "-o", out_.string()}), 0) << err_;
    EXPECT_EQ(Json::parse(test::ReadText((out_ / "maps.json").string()))["maps"].size(), 404u);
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
