#include "document/browsedialog.h"

#include <algorithm>

#include "base/namecompare.h"

namespace tarnwick {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

bool CBrowseDialog::CollectSelection(BrowseList& list) {
    const std::optional<BrowseSelection> selection = m_shell.RunBrowseDialog();
    if (!selection) return false;
    AddSelection(*selection, list);
    return true;
}

void CBrowseDialog::AddSelection(const BrowseSelection& selection, BrowseList& list) {
    if (!SelectionFits(selection)) {
        m_shell.ShowMessage(kMsgTooManyFiles);
        return;
    }
    for (const std::string& name : selection.names) {
        if (name.empty()) continue;
        InsertSorted(list, JoinPath(selection.directory, name));
    }
}

void CBrowseDialog::InsertSorted(BrowseList& list, std::string path) {
    // The list is kept sorted, so the first entry greater than the path is found
    // by bisection; upper_bound places equal keys after those already present.
    const auto at = std::upper_bound(list.begin(), list.end(), path,
                                     [](const std::string& key, const std::string& entry) {
                                         return base::NameLess(key, entry);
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
