#include "recordingshell.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace tarnwick::testing {

namespace fs = std::filesystem;

std::optional<BrowseSelection> RecordingShell::RunBrowseDialog() {
    Log("browse dialog");
    if (browseAnswers.empty()) return std::nullopt;
    auto answer = std::move(browseAnswers.front());
    browseAnswers.pop_front();
    return answer;
}

std::optional<std::string> RecordingShell::RunSaveInfoDialog(const std::string& proposedName) {
    Log("save dialog " + proposedName);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    return answer;
}

std::vector<std::string> RecordingShell::Take() {
    return std::exchange(m_calls, {});
}

std::vector<std::string> RecordingShell::Messages() const {
    std::vector<std::string> messages;
    for (const auto& call : m_calls) {
        if (call.rfind("message ", 0) == 0) messages.push_back(call.substr(8));
    }
    return messages;
}

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-doc-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
}

ScratchDir::~ScratchDir() {
    if (m_path.empty()) return;
    std::error_code ec;
    // A test may have taken away write permission; give it back to clean up.
    for (const auto& entry : fs::recursive_directory_iterator(m_path, ec)) {
        if (entry.is_directory(ec)) fs::permissions(entry.path(), fs::perms::owner_all, ec);
    }
    fs::permissions(m_path, fs::perms::owner_all, ec);
    fs::remove_all(m_path, ec);
}

std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const {
    const fs::path file = m_path / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

std::vector<std::string> ScratchDir::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

void AppendU16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void AppendSection(std::string& out, const char (&name)[5], const std::string& data) {
    out.append(name, 4);
    AppendU16(out, static_cast<uint32_t>(data.size()));
    AppendU16(out, static_cast<uint32_t>(data.size()) >> 16);
    out += data;
}

}  // namespace

std::string PudBytes(uint16_t width, uint16_t height, const std::string& description) {
    std::string bytes;
    AppendSection(bytes, "TYPE", std::string("WAR2 MAP\0\0", 10));
    std::string dim;
    AppendU16(dim, width);
    AppendU16(dim, height);
    AppendSection(bytes, "DIM ", dim);
    if (!description.empty()) AppendSection(bytes, "DESC", description + '\0');
    return bytes;
}

}  // namespace tarnwick::testing
