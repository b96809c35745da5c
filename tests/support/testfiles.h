#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test {

// A fresh directory under the system's temporary one, removed with everything
// in it when the object goes away, also when a test took write permission
// away from a directory inside. It is open to every user, so that a test run
// by root can act as another user inside it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The full path of `name` inside the directory.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Writes `bytes` or `text` to `name` inside the directory; returns its full path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::string WriteText(const std::string& name, std::string_view text) const;
    // The names of the entries in the directory, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

// The whole content of a file; empty when it cannot be read.
std::vector<uint8_t> ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);
// Replaces the content of `path`.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, std::string_view text);

// `arg` quoted for /bin/sh, whatever bytes it holds.
std::string ShellQuote(const std::string& arg);

// What a command gave: its exit status (-1 when it did not exit) and what it
// wrote on standard output and standard error.
struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `words` (each quoted) through /bin/sh and catches its standard output
// and error in files inside `scratch`, removed again afterwards.
// `redirections` are appended as written after those, so "<in" feeds standard
// input and ">x" sends standard output to x instead.
CommandRun RunCommand(const std::vector<std::string>& words, const TempDir& scratch,
                      const std::string& redirections = "");

// A folder of the shared corpus of real maps and images; the environment's
// TARNWICK_CORPUS_DIR, when set, stands for the one beside the checkout.
std::filesystem::path CorpusFolder(const std::string& name);

}  // namespace tarnwick::test
