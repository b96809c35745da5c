/*
 * Implements the test file helpers: a temporary directory that removes itself, whole-file reads
 * and writes, and running shell commands with their output captured. RunCommand quotes each word
 * with ShellQuote. It captures output in files named through TempDir::File, which it reads back
 * with ReadText and then removes.
 */
#include "testfiles.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tarnwick::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-test-XXXXXX").string();
    // mkdtemp replaces the Xs in place; on failure path_ stays empty and the destructor does
    // nothing.
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
        ::chmod(path_.c_str(), 0777);
    }
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    // Directories a test made read-only must be opened again to be emptied.
    ::chmod(path_.c_str(), 0777);
    // The iterator yields a directory before descending into it, so each one is opened up in time.
    // Symlinks are skipped so chmod does not reach their targets, and any error ends the walk.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0777);
    }
    fs::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = File(name);
    WriteBytes(path, bytes);
    return path;
}

std::string TempDir::WriteText(const std::string& name, std::string_view text) const {
    const std::string path = File(name);
    test::WriteText(path, text);
    return path;
}

std::vector<std::string> TempDir::Names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(path_, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty stream, so the result is empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string ShellQuote(const std::string& arg) {
    std::string quoted = "'";
    // Each quote closes the quoted run, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'.
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

CommandRun RunCommand(const std::vector<std::string>& words, const TempDir& scratch,
                      const std::string& redirections) {
    const std::string out = scratch.File(".run-stdout"), err = scratch.File(".run-stderr");
    std::string command;
    for (const std::string& word : words) command += ShellQuote(word) + " ";
    // Appended piece by piece: GCC 12 at -O3 takes a chain of + here for an
    // overlapping copy (-Wrestrict).
    command += '>';
    command += ShellQuote(out);
    command += " 2>";
    command += ShellQuote(err);
    command += ' ';
    command += redirections;
    const int raw = std::system(command.c_str());
    // The status is -1 when the shell did not exit normally, such as when a signal killed it.
    CommandRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
    std::error_code ignored;
    fs::remove(out, ignored);
    fs::remove(err, ignored);
    return run;
}

fs::path CorpusFolder(const std::string& name) {
    const char* override = std::getenv("TARNWICK_CORPUS_DIR");
    // TARNWICK_CORPUS_DIR from the environment wins over the path compiled in under the same name.
    return fs::path(override ? override : TARNWICK_CORPUS_DIR) / name;
}

}  // namespace tarnwick::test
