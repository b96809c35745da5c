#include "document/browsedialog.h"

#include <algorithm>
#include <string_view>

namespace tarnwick {

namespace {

unsigned char LowerByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

// Byte order of the lower-cased strings, without making copies of them.
bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerByte(x) < LowerByte(y); });
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

void CBrowseDialog::CollectSelection(BrowseList& list) {
    const std::optional<BrowseSelection> selection = m_shell.RunBrowseDialog();
    if (!selection) return;
    if (!SelectionFits(*selection)) {
        m_shell.ShowMessage(kMsgTooManyFiles);
        return;
    }
    for (const std::string& name : selection->names) {
        if (name.empty()) continue;
        InsertSorted(list, JoinPath(selection->directory, name));
    }
}

bool CBrowseDialog::ComesBefore(std::string_view a, std::string_view b) {
    return LessIgnoringCase(a, b);
}

void CBrowseDialog::InsertSorted(BrowseList& list, std::string path) {
    // The list is kept sorted, so the first entry greater than the path is found
    // by bisection; upper_bound places equal keys after those already present.
    const auto at = std::upper_bound(list.begin(), list.end(), path,
                                     [](const std::string& key, const std::string& entry) {
                                         return LessIgnoringCase(key, entry);
                                     });
    list.insert(at, std::move(path));
}

std::string CBrowseDialog::JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    if (IsSeparator(directory.back())) return directory + name;
    return directory + '/' + name;
}

bool CBrowseDialog::SelectionFits(const BrowseSelection& selection) {
    // Laid out as the directory, each name, and a closing terminator, each
    // item ending in its own terminator.
    size_t bytes = selection.directory.empty() ? 1 : selection.directory.size() + 2;
    for (const std::string& name : selection.names) {
        bytes += name.size() + 1;
        if (bytes > kBrowseNameCapacity) return false;
    }
    return bytes <= kBrowseNameCapacity;
}

}  // namespace tarnwick
