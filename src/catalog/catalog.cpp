#include "catalog/catalog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

#include "base/filetree.h"
#include "catalog/assets.h"
#include "catalog/catalogfiles.h"
#include "catalog/indexpage.h"
#include "catalog/sha256.h"
#include "pud/mapfilename.h"
#include "tarnwick/version.h"

namespace tarnwick::catalog {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Raise when a map's folder would come out differently for the same bytes.
constexpr const char* kMapFolderLayout = "map folder 1";

struct TreeFile {
    std::string path;
    std::string relative;
    std::optional<base::Error> error;
};

// Relative paths unique across operands: with more than one folder, each path
// starts with its folder's own name.
std::vector<TreeFile> ListFiles(const std::vector<std::string>& operands) {
    std::vector<bool> isFolder;
    for (const std::string& operand : operands) isFolder.push_back(base::IsDirectory(operand));
    std::vector<std::string> prefix(operands.size());
    if (std::count(isFolder.begin(), isFolder.end(), true) > 1) {
        for (size_t i = 0; i < operands.size(); ++i) {
            if (!isFolder[i]) continue;
            fs::path root = fs::path(operands[i]).lexically_normal();
            if (!root.has_filename()) root = root.parent_path();
            prefix[i] = root.filename().string() + "/";
        }
    }
    std::vector<TreeFile> files;
    for (base::FoundFile& file : base::FindFiles(operands, true, IsMapFileName))
        files.push_back(
            {std::move(file.path), prefix[file.operand] + file.relative, std::move(file.error)});
    return files;
}

// A folder the walk could not read, listed with the reason.
base::Result<CatalogRow> Unlisted(const TreeFile& file) {
    CatalogRow row;
    row.path = file.path;
    row.relativePath = file.relative;
    row.error = file.error->Reason();
    return row;
}

std::string GeneratorStamp() {
    return Sha256Hex(std::string("tarnwick " TARNWICK_VERSION "\n") + kMapFolderLayout);
}

void MarkDuplicates(std::vector<CatalogRow>& rows) {
    std::map<std::string, const CatalogRow*> first;
    for (CatalogRow& row : rows) {
        if (!row.isMap) continue;
        const auto [it, isNew] = first.emplace(row.sha256, &row);
        if (!isNew) row.duplicateOf = it->second->relativePath;
    }
}

// Removes the folders of maps that are no longer in the tree: only folders
// the catalogue made (those holding its stamp), never anything else.
void RemoveStaleFolders(const std::string& outDir, const std::set<std::string_view>& keys) {
    std::error_code error;
    for (fs::directory_iterator it(outDir + "/maps", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (keys.count(name) != 0) continue;
        if (!fs::exists(it->path() / kMapStampFile, error)) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

// maps.json, streamed out map by map (a large tree does not fit in memory as
// one text) and replaced only when it changes.
base::Status WriteMapsJson(const std::string& outDir, const std::string& title,
                           const std::vector<CatalogRow>& rows) {
    StreamedSave file;
    if (base::Status opened = file.Open(outDir + "/maps.json"); !opened) return opened;
    const auto dump = [](const Json& j) {
        return j.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    file.Put("{\"schemaVersion\":" + std::to_string(kMapsJsonSchemaVersion) +
             ",\"title\":" + dump(title) + ",\"maps\":[");
    bool first = true;
    for (const CatalogRow& row : rows) {
        if (!row.isMap) continue;
        const std::string fragmentPath = outDir + "/" + MapFolderUrl(row.key) + kMapJsonFile;
        const auto fragment = ReadSmallFile(fragmentPath);
        if (!fragment || fragment->size() < 2 || fragment->back() != '}')
            return base::Error(base::ErrorKind::Io, fragmentPath,
                               "the map's JSON went missing while the catalogue was written");
        file.Put(first ? "\n" : ",\n");
        first = false;
        file.Put(std::string_view(*fragment).substr(0, fragment->size() - 1));
        file.Put(",\"duplicateOf\":" +
                 (row.duplicateOf.empty() ? std::string("null") : dump(row.duplicateOf)) + "}");
    }
    file.Put("\n],\"unreadable\":[");
    first = true;
    for (const CatalogRow& row : rows) {
        if (row.isMap) continue;
        file.Put(first ? "\n" : ",\n");
        first = false;
        file.Put(dump(
            Json{{"path", row.path}, {"relativePath", row.relativePath}, {"error", row.error}}));
    }
    file.Put("\n]}\n");
    return file.Finish();
}

base::Status WriteIndex(const std::string& outDir, const std::string& title,
                        const std::vector<CatalogRow>& rows) {
    StreamedSave file;
    if (base::Status opened = file.Open(outDir + "/index.html"); !opened) return opened;
    WriteIndexPage(title, rows, [&file](std::string_view text) { file.Put(text); });
    return file.Finish();
}

}  // namespace

base::Status BuildCatalog(const CatalogOptions& options) {
    std::vector<TreeFile> files = ListFiles(options.operands);

    if (base::Status made = base::MakeDirectories(options.outDir + "/maps"); !made)
        return made.Err();

    MapEntryContext context{options.outDir, options.mapJson, GeneratorStamp()};
    std::vector<CatalogRow> rows(files.size());
    std::atomic<size_t> next{0}, done{0};
    std::mutex failureLock;
    std::optional<base::Error> failure;
    auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++) {
            base::Result<CatalogRow> row =
                files[i].error ? Unlisted(files[i])
                               : CatalogueMap(files[i].path, files[i].relative, context);
            if (row) {
                rows[i] = std::move(row).Value();
            } else {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = row.Err();
                next = files.size();  // stop handing out work
            }
            ++done;
        }
    };
    const size_t jobs = std::clamp<size_t>(options.jobs, 1, std::max<size_t>(files.size(), 1));
    // The calling thread works too, unless it has progress to tell.
    std::vector<std::thread> workers;
    const size_t helpers = options.progress ? jobs : jobs - 1;
    std::atomic<size_t> running{helpers};
    for (size_t j = 0; j < helpers; ++j)
        workers.emplace_back([&] {
            work();
            --running;
        });
    if (options.progress) {
        while (running > 0) {
            options.progress(done, files.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } else {
        work();
    }
    for (std::thread& worker : workers) worker.join();
    if (failure) return *failure;
    if (options.progress) options.progress(done, files.size());
    // The rows hold all that is needed from here on.
    std::vector<TreeFile>().swap(files);

    std::set<std::string_view> keys;
    for (const CatalogRow& row : rows)
        if (row.isMap) keys.insert(row.key);
    MarkDuplicates(rows);

    for (const auto& [name, content] :
         {std::pair<const char*, std::string_view>{"catalog.css", assets::kCatalogCss},
          {"index.js", assets::kIndexJs},
          {"page.js", assets::kPageJs}}) {
        if (base::Status saved = SaveIfChanged(options.outDir + "/" + name, content); !saved)
            return saved;
    }
    if (base::Status saved = WriteMapsJson(options.outDir, options.title, rows); !saved)
        return saved;
    if (base::Status saved = WriteIndex(options.outDir, options.title, rows); !saved) return saved;
    // Only once the new index no longer points at them.
    RemoveStaleFolders(options.outDir, keys);
    return {};
}

}  // namespace tarnwick::catalog
