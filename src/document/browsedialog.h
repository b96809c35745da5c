#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "document/shellservices.h"

namespace tarnwick {

using BrowseList = std::vector<std::string>;

inline constexpr const char* kMsgTooManyFiles = "Too Many Files Selected";

// Bytes the selection may take: the directory and every name, each with its
// terminator, plus the closing terminator.
inline constexpr size_t kBrowseNameCapacity = 10000;

// Files one browse list may hold: the document counts them in 16 bits.
inline constexpr size_t kMaxBrowseFiles = 65535;

// Turns what the user marked in the Browse dialog into the ordered list of full
// paths the document walks through.
class CBrowseDialog {
public:
    explicit CBrowseDialog(ShellServices& shell) : m_shell(shell) {}

    // Runs the dialog and adds the selection (AddSelection) to `list`. Returns
    // false when the user cancelled, leaving `list` as it was.
    bool CollectSelection(BrowseList& list);

    // Appends the full paths of `selection` to `list` in ascending order; empty
    // names are skipped. A selection larger than kBrowseNameCapacity shows
    // kMsgTooManyFiles and leaves `list` as it was.
    void AddSelection(const BrowseSelection& selection, BrowseList& list);

    // Inserts `path` before the first entry that is greater, comparing the bytes
    // case-insensitively; equal entries keep their order of insertion.
    static void InsertSorted(BrowseList& list, std::string path);

    // `directory` and `name` with one separator between them; none is added when
    // the directory already ends in '/' or '\'. An empty directory gives `name`.
    static std::string JoinPath(const std::string& directory, const std::string& name);

    // True when the selection fits kBrowseNameCapacity bytes.
    static bool SelectionFits(const BrowseSelection& selection);

private:
    ShellServices& m_shell;
};

}  // namespace tarnwick
