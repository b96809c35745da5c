#include "catalog/catalog.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "base/boundedread.h"
#include "base/filetree.h"
#include "base/oserror.h"
#include "catalog/assets.h"
#include "catalog/catalogfiles.h"
#include "catalog/indexpage.h"
#include "catalog/sha256.h"
#include "maprecord/jsonwriter.h"
#include "maprecord/maprecordjson.h"
#include "pud/mapfilename.h"
#include "tarnwick/version.h"

namespace tarnwick::catalog {

namespace {

namespace fs = std::filesystem;

// Raise when a map's folder would come out differently for the same bytes.
constexpr const char* kMapFolderLayout = "map folder 3";

// The viewer's largest file carries its WebAssembly inside; anything far
// larger is no viewer.
constexpr uint64_t kMaxViewerFileBytes = 64 << 20;

// The catalogue's own files at its top, written each run.
constexpr const char* kTopFiles[] = {"index.html",  "maps.json", kIndexDataFile,
                                     "catalog.css", "index.js",  "page.js"};

struct TreeFile {
    std::string path;
    std::string relative;
    std::optional<base::Error> error;
};

// A missing or unreadable operand is most likely a typing slip or a disk not
// mounted: the run stops before it writes anything, rather than replace a
// whole catalogue with an empty one.
base::Status CheckOperands(const std::vector<std::string>& operands) {
    for (const std::string& operand : operands) {
        struct stat info {};
        if (::stat(operand.c_str(), &info) != 0) return base::OsError(operand, errno);
        if (!S_ISDIR(info.st_mode)) continue;
        DIR* dir = ::opendir(operand.c_str());
        if (dir == nullptr) return base::OsError(operand, errno);
        ::closedir(dir);
    }
    return {};
}

// The file's path with the operand's links resolved, so that one file reached
// from two operands (a folder given twice, a folder and a file in it) is
// listed once.
std::string RealPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string text(real);
    std::free(real);
    return text;
}

// Relative paths unique across operands: with more than one folder, each path
// starts with its folder's own name, and a path met again (two folders of one
// name) gets a number.
std::vector<TreeFile> ListFiles(const std::vector<std::string>& operands) {
    std::vector<bool> isFolder;
    std::vector<std::string> real;
    for (const std::string& operand : operands) {
        isFolder.push_back(base::IsDirectory(operand));
        real.push_back(RealPath(operand));
    }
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
    std::set<std::string> seen, relatives;
    for (base::FoundFile& file : base::FindFiles(operands, true, IsMapFileName)) {
        const size_t i = file.operand;
        if (!seen.insert(isFolder[i] ? real[i] + "/" + file.relative : real[i]).second) continue;
        std::string relative = prefix[i] + file.relative;
        for (int n = 2; !relatives.insert(relative).second; ++n)
            relative = prefix[i] + file.relative + " (" + std::to_string(n) + ")";
        std::optional<base::Error> error = std::move(file.error);
        // A file given by name is never opened either when it is no regular
        // file: a FIFO would wait for a writer for ever.
        struct stat info {};
        if (!error && !isFolder[i] && ::stat(file.path.c_str(), &info) == 0 &&
            !S_ISREG(info.st_mode))
            error = base::NotRegularFileError(file.path, info.st_mode);
        files.push_back({std::move(file.path), std::move(relative), std::move(error)});
    }
    return files;
}

// The neighbours each file's page links to, guessed before the files are
// read: every file the walk could list is taken for a map.
std::vector<MapPageNav> GuessNavs(const std::vector<TreeFile>& files) {
    std::vector<MapPageNav> navs(files.size());
    MapPageLink last;
    size_t lastIndex = files.size();
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].error) continue;
        const MapPageLink here{MapKey(files[i].relative), files[i].relative};
        navs[i].previous = last;
        if (lastIndex != files.size()) navs[lastIndex].next = here;
        last = here;
        lastIndex = i;
    }
    return navs;
}

// A folder the walk could not read, listed with the reason.
base::Result<CatalogRow> Unlisted(const TreeFile& file) {
    CatalogRow row;
    row.path = file.path;
    row.relativePath = file.relative;
    row.error = file.error->Reason();
    return row;
}

std::string GeneratorStamp(bool linkMaps, bool live) {
    return Sha256Hex(std::string("tarnwick " TARNWICK_VERSION "\n") + kMapFolderLayout +
                     (linkMaps ? "\nlinked maps" : "\nmaps inside") +
                     (live ? "\nlive pages" : "\nstatic pages"));
}

// Copies the web viewer's files into web/, each written only when it differs
// from the copy there, so a rerun with the same viewer writes nothing.
base::Status CopyViewer(const std::string& site, const std::string& outDir, bool& wrote) {
    const fs::path target = fs::path(outDir) / "web";
    std::vector<std::string> names;
    std::error_code error;
    fs::recursive_directory_iterator it(site, error), end;
    for (; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            names.push_back(it->path().lexically_relative(site).generic_string());
    if (error) return base::OsError(site, error.value());
    std::sort(names.begin(), names.end());
    std::vector<const char*> plain;
    for (const std::string& name : names) plain.push_back(name.c_str());
    RemoveLeftTemporaryFiles(target.string(), plain);
    for (const std::string& name : names) {
        const fs::path to = target / name;
        if (base::Status made = base::MakeDirectories(to.parent_path().string()); !made)
            return made;
        const auto bytes = base::ReadFileBounded(site + "/" + name, kMaxViewerFileBytes);
        if (!bytes) return bytes.Err();
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        const auto saved = base::SaveIfChanged(to.string(), text, base::Durability::Later);
        if (!saved) return saved.Err();
        wrote = wrote || *saved;
    }
    return {};
}

void MarkDuplicates(std::vector<CatalogRow>& rows) {
    std::map<std::string, const CatalogRow*> first;
    for (CatalogRow& row : rows) {
        if (!row.isMap) continue;
        const auto [it, isNew] = first.emplace(row.sha256, &row);
        if (!isNew) row.duplicateOf = it->second->relativePath;
    }
}

// Empties and removes one map folder that the catalogue made, its stamp last:
// a run killed half-way leaves a folder the next run still knows as its own.
void RemoveMapFolder(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() != kMapStampFile) ::unlink(it->path().c_str());
    ::unlink((folder / kMapStampFile).c_str());
    ::rmdir(folder.c_str());
}

// Removes the folders of maps that are no longer in the tree: only folders
// the catalogue made (those holding its stamp), never anything else.
void RemoveStaleFolders(const std::string& outDir, const std::set<std::string_view>& keys) {
    std::error_code error;
    for (fs::directory_iterator it(outDir + "/maps", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (keys.count(name) != 0) continue;
        std::error_code ignored;
        if (fs::exists(it->path() / kMapStampFile, ignored)) {
            RemoveMapFolder(it->path());
        } else {
            // A run killed between making a folder and marking it leaves it
            // empty, or holding the half-written mark: nothing to lose.
            RemoveLeftTemporaryFiles(it->path().string(), kMapFolderFiles);
            ::rmdir(it->path().c_str());
        }
    }
}

// Gives every page its true neighbours: a page kept from an earlier run may
// have new ones, and a page made in this run may link to a file that turned
// out to be no map.
base::Status MendNavs(const std::string& outDir, std::vector<CatalogRow>& rows,
                      const std::vector<MapPageNav>& guessed, bool& wrote) {
    const CatalogRow* last = nullptr;
    std::vector<MapPageNav> navs(rows.size());
    size_t lastIndex = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isMap) continue;
        if (last != nullptr) {
            navs[i].previous = {last->key, last->relativePath};
            navs[lastIndex].next = {rows[i].key, rows[i].relativePath};
        }
        last = &rows[i];
        lastIndex = i;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        CatalogRow& row = rows[i];
        if (!row.isMap) continue;
        const std::string line = NavStampLine(navs[i]);
        if (row.pageWritten ? navs[i] == guessed[i] : row.storedNav == line) continue;
        const base::Result<bool> linked = SetMapPageNav(outDir, row.key, navs[i]);
        if (!linked) return linked.Err();
        wrote = wrote || *linked;
        row.pendingStamp = row.contentStamp + line;
    }
    return {};
}

// maps.json, streamed out map by map from the records in the maps' folders
// (a large tree does not fit in memory as one text, nor as records), and
// replaced only when it changes.
base::Status WriteMapsJson(const std::string& outDir, const std::string& title,
                           const std::vector<CatalogRow>& rows, bool& wrote) {
    StreamedSave file;
    if (base::Status opened = file.Open(outDir + "/maps.json", base::Durability::Later); !opened)
        return opened;
    std::optional<base::Error> missing;
    {
        JsonWriter json([&file](std::string_view piece) { file.Put(piece); });
        json.BeginObject();
        json.Member("schemaVersion", kMapsJsonSchemaVersion);
        json.Member("title", title);
        json.Key("maps");
        json.BeginArray();
        for (const CatalogRow& row : rows) {
            if (!row.isMap || missing) continue;
            const std::string recordPath = outDir + "/" + MapFolderUrl(row.key) + kMapJsonFile;
            const auto text = ReadSmallFile(recordPath);
            std::optional<MapRecord> record;
            if (text) record = ReadMapRecordJson(*text);
            if (!record || !record->catalogue) {
                missing = base::Error(base::ErrorKind::Io, recordPath,
                                      "the map's record went missing while the catalogue was "
                                      "written");
                continue;
            }
            if (!row.duplicateOf.empty()) record->catalogue->duplicateOf = row.duplicateOf;
            WriteMapRecordJson(*record, nullptr, json);
        }
        json.EndArray();
        json.Key("unreadable");
        json.BeginArray();
        for (const CatalogRow& row : rows) {
            if (row.isMap) continue;
            json.BeginObject();
            json.Member("path", row.path);
            json.Member("relativePath", row.relativePath);
            json.Member("error", row.error);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    file.Put("\n");
    if (missing) return *missing;
    const base::Status finished = file.Finish();
    wrote = wrote || file.Replaced();
    return finished;
}

base::Status WriteIndexData(const std::string& outDir, const std::vector<CatalogRow>& rows,
                            bool& wrote) {
    StreamedSave file;
    if (base::Status opened = file.Open(outDir + "/" + kIndexDataFile, base::Durability::Later);
        !opened)
        return opened;
    WriteIndexData(rows, [&file](std::string_view text) { file.Put(text); });
    const base::Status finished = file.Finish();
    wrote = wrote || file.Replaced();
    return finished;
}

base::Status WriteIndex(const std::string& outDir, const std::string& title, bool live,
                        const std::vector<CatalogRow>& rows) {
    StreamedSave file;
    if (base::Status opened = file.Open(outDir + "/index.html"); !opened) return opened;
    WriteIndexPage(title, live, rows, [&file](std::string_view text) { file.Put(text); });
    return file.Finish();
}

}  // namespace

base::Result<CatalogSummary> BuildCatalog(const CatalogOptions& options) {
    if (base::Status checked = CheckOperands(options.operands); !checked) return checked.Err();
    std::vector<TreeFile> files = ListFiles(options.operands);
    const std::vector<MapPageNav> navs = GuessNavs(files);

    if (base::Status made = base::MakeDirectories(options.outDir + "/maps"); !made)
        return made.Err();
    RemoveLeftTemporaryFiles(options.outDir, kTopFiles);

    const bool live = !options.webSite.empty();
    MapEntryContext context{options.outDir, options.linkMaps, live,
                            GeneratorStamp(options.linkMaps, live)};
    std::vector<CatalogRow> rows(files.size());
    std::atomic<size_t> next{0}, done{0};
    std::mutex failureLock;
    std::optional<base::Error> failure;
    auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++) {
            base::Result<CatalogRow> row =
                files[i].error ? Unlisted(files[i])
                               : CatalogueMap(files[i].path, files[i].relative, navs[i], context);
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
    CatalogSummary summary;
    for (const CatalogRow& row : rows)
        if (row.isMap) keys.insert(row.key);
    MarkDuplicates(rows);
    for (const CatalogRow& row : rows) {
        summary.maps += row.isMap ? 1 : 0;
        summary.unreadable += row.isMap ? 0 : 1;
        summary.duplicates += row.duplicateOf.empty() ? 0 : 1;
    }
    // Whether this run changed any file: an unchanged catalogue needs no flush.
    bool wrote = std::any_of(rows.begin(), rows.end(),
                             [](const CatalogRow& row) { return row.pageWritten; });
    if (base::Status mended = MendNavs(options.outDir, rows, navs, wrote); !mended)
        return mended.Err();

    for (const auto& [name, content] :
         {std::pair<const char*, std::string_view>{"catalog.css", assets::kCatalogCss},
          {"index.js", assets::kIndexJs},
          {"page.js", assets::kPageJs}}) {
        if (const auto saved =
                base::SaveIfChanged(options.outDir + "/" + name, content, base::Durability::Later);
            !saved)
            return saved.Err();
        else
            wrote = wrote || *saved;
    }
    if (live)
        if (base::Status copied = CopyViewer(options.webSite, options.outDir, wrote); !copied)
            return copied.Err();
    if (base::Status saved = WriteMapsJson(options.outDir, options.title, rows, wrote); !saved)
        return saved.Err();
    if (base::Status saved = WriteIndexData(options.outDir, rows, wrote); !saved)
        return saved.Err();
    // Everything written so far reaches the disk in one flush, and only then
    // are the new folders marked whole and the index put in place: a crash at
    // any point leaves the previous catalogue, or the new one, whole.
    if (wrote)
        if (base::Status synced = base::SyncFileSystemOf(options.outDir); !synced)
            return synced.Err();
    bool stamped = false;
    for (const CatalogRow& row : rows) {
        if (base::Status marked = WriteMapStamp(options.outDir, row); !marked) return marked.Err();
        stamped = stamped || !row.pendingStamp.empty();
    }
    if (stamped)
        if (base::Status synced = base::SyncFileSystemOf(options.outDir); !synced)
            return synced.Err();
    if (base::Status saved = WriteIndex(options.outDir, options.title, live, rows); !saved)
        return saved.Err();
    // Only once the new index no longer points at them.
    RemoveStaleFolders(options.outDir, keys);
    summary.indexPath = options.outDir + "/index.html";
    return summary;
}

}  // namespace tarnwick::catalog
