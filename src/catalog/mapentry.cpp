/*
 * Catalogues one file into its folder maps/KEY/. CatalogueMap reads the bytes with a size bound
 * and hashes them. It then checks the folder's stamp and reuses the stored map.json when the same
 * bytes were catalogued by the same generator. Otherwise it parses the map, renders two pictures
 * and a thumbnail, places or links the map file, and writes the page and the JSON, all with
 * deferred durability. The caller then makes these files durable and calls WriteMapStamp.
 * SetMapPageNav later rewrites only the nav section of a page that already exists, and MapKey with
 * MapFolderUrl names the folder.
 */
#include "catalog/mapentry.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "base/boundedread.h"
#include "base/filetree.h"
#include "catalog/base64.h"
#include "catalog/catalogfiles.h"
#include "catalog/htmltext.h"
#include "catalog/mappage.h"
#include "catalog/sha256.h"
#include "imaging/bytesink.h"
#include "imaging/pngwriter.h"
#include "mappicture/hovertext.h"
#include "mappicture/maprenderer.h"
#include "mappicture/mapthumbnail.h"
#include "maprecord/maprecordjson.h"
#include "pud/gzipsource.h"

namespace tarnwick::catalog {

namespace {

namespace fs = std::filesystem;

constexpr int kThumbnailSide = 128;
constexpr int kPictureSide = 512;
// The readable part of a key stops at 40 bytes; the digest suffix keeps long paths with the same
// start apart.
constexpr size_t kSlugLength = 40;

// A map's record as its folder's map.json: without the units, so the file
// stays small whatever the map holds.
std::string RecordJson(const MapRecord& record) {
    std::string text;
    {
        JsonWriter json([&text](std::string_view piece) { text += piece; });
        WriteMapRecordJson(record, nullptr, json);
    }
    return text;
}

base::Status SavePng(const std::string& path, const gfx::Surface& picture) {
    VectorSink sink;
    if (!EncodePng(picture, sink, PngEffort::Quick))
        return base::Error(base::ErrorKind::Unsupported, path,
                           "the picture cannot be stored as PNG");
    // Durability::Later: these files only need to be durable once the caller writes the folder's
    // final stamp.
    const auto saved = base::SaveIfChanged(
        path, std::string_view(reinterpret_cast<const char*>(sink.data.data()), sink.data.size()),
        base::Durability::Later);
    if (!saved) return saved.Err();
    return {};
}

std::vector<HoverSite> SitesOf(const PudMap& map, const HoverRects& hover) {
    std::vector<HoverSite> sites;
    // The hover rect at index i is paired with the map's mine i, so hover.gold and hover.oil must
    // not be longer than the map's lists.
    for (size_t i = 0; i < hover.gold.size(); ++i)
        sites.push_back({hover.gold[i], GoldMineHoverText(map.GetGoldMine(i).amount)});
    for (size_t i = 0; i < hover.oil.size(); ++i)
        sites.push_back({hover.oil[i], OilPatchHoverText(map.GetOilPatch(i).amount)});
    return sites;
}

// The map file as a link from its page: relative, so the catalogue and the
// tree can move together; absolute when no relative path exists.
std::string MapFileUrl(const std::string& path, const std::string& folder) {
    std::error_code error;
    const fs::path file = fs::absolute(path, error);
    const fs::path from = fs::absolute(folder, error);
    fs::path relative = file.lexically_relative(from);
    // lexically_relative gives an empty path when no relative path exists, for example across
    // different root names. For file /maps/a.pud and folder /out/maps/k/, the result is
    // "../../../maps/a.pud".
    if (relative.empty()) return "file://" + PathToUrl(file.string());
    return PathToUrl(relative.generic_string());
}

// Puts the map file into its folder as `name`: a hard link to the original
// where the file system allows, else a copy of `bytes`. The link is made
// under a temporary name and renamed over the old one, so the folder never
// lacks the file.
base::Status PlaceMapFile(const std::string& path, const std::string& folder,
                          const std::string& name, std::span<const uint8_t> bytes) {
    const std::string target = folder + name;
    const std::string linked = folder + "." + name + ".Linked";
    ::unlink(linked.c_str());
    // AT_SYMLINK_FOLLOW makes the hard link point to the file a symbolic link names, not to the
    // symbolic link itself.
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        // Renaming a link over another of the same file leaves both names.
        const bool renamed = ::rename(linked.c_str(), target.c_str()) == 0;
        ::unlink(linked.c_str());
        if (renamed) return {};
    }
    // Reached when the link or the rename fails, for example when the site is on another file
    // system. The bytes already read are then saved, and only if they changed.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const auto saved = base::SaveIfChanged(target, text, base::Durability::Later); !saved)
        return saved.Err();
    return {};
}

}  // namespace

std::string MapFolderUrl(const std::string& key) {
    // The trailing slash lets a file name be appended directly, as in "maps/KEY/" + "index.html".
    return "maps/" + key + "/";
}

std::string MapKey(const std::string& relativePath) {
    std::string slug;
    for (const char c : relativePath) {
        // Example: "Maps/Big One.pud" gives the slug "Maps_Big_One_pud". The key adds "-" and the
        // first 12 hex digits of the path's SHA-256. Each byte past ASCII becomes its own '_'.
        if (slug.size() == kSlugLength) break;
        const auto b = static_cast<unsigned char>(c);
        const bool keep = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
                          (b >= '0' && b <= '9') || b == '-' || b == '_';
        slug += keep ? c : '_';
    }
    return slug + '-' + Sha256Hex(relativePath).substr(0, 12);
}

std::string NavStampLine(const MapPageNav& nav) {
    // A missing neighbour has an empty folder, so the line shows two adjacent spaces where that
    // folder would be.
    return "links " + nav.previous.folder + " " + nav.next.folder + "\n";
}

base::Status WriteMapStamp(const std::string& outDir, const CatalogRow& row) {
    // An empty pendingStamp means CatalogueMap wrote nothing in this folder (reused output, or not
    // a map), so the stamp is left as it is.
    if (row.pendingStamp.empty()) return {};
    const std::string path = outDir + "/" + MapFolderUrl(row.key) + kMapStampFile;
    if (const auto saved = base::SaveIfChanged(path, row.pendingStamp, base::Durability::Later);
        !saved)
        return saved.Err();
    return {};
}

base::Result<bool> SetMapPageNav(const std::string& outDir, const std::string& key,
                                 const MapPageNav& nav) {
    const std::string page = outDir + "/" + MapFolderUrl(key) + kMapPageFile;
    const auto html = ReadSmallFile(page);
    if (!html) return false;  // written whole by CatalogueMap, or the map's run failed
    const auto linked = WithMapPageNav(*html, nav);
    // A page without a nav section is left unchanged.
    if (!linked) return false;
    // The page is saved only when the new links make it differ, and the result says whether it was
    // written.
    return base::SaveIfChanged(page, *linked, base::Durability::Later);
}

base::Result<CatalogRow> CatalogueMap(const std::string& path, const std::string& relativePath,
                                      const MapPageNav& nav, const MapEntryContext& context) {
    CatalogRow row;
    row.path = path;
    row.relativePath = relativePath;
    // The key is derived from the path alone, so even an unreadable file's row has one.
    row.key = MapKey(relativePath);

    const auto bytes = base::ReadFileBounded(path, base::kMaxMapBytes);
    if (!bytes) {
        // An unreadable file becomes a row with a reason, not a failure of the run.
        row.error = bytes.Err().Reason();
        return row;
    }
    row.sha256 = Sha256Hex(*bytes);
    const std::string folder = context.outDir + "/" + MapFolderUrl(row.key);
    // The stamp's first two lines tie the folder to these bytes and this generator. The stored
    // stamp may add a nav line after them.
    const std::string stamp = row.sha256 + "\n" + context.generatorStamp + "\n";

    // What a killed run was writing here is of no use any more.
    RemoveLeftTemporaryFiles(folder, kMapFolderFiles);
    // The same bytes catalogued by the same program: the folder stays as it
    // is (its links to its neighbours are the caller's to mend).
    row.contentStamp = stamp;
    const std::optional<std::string> oldStamp = ReadSmallFile(folder + kMapStampFile);
    // A folder still marked "unfinished" cannot start with a digest line, so it fails this test
    // and is rebuilt.
    if (oldStamp && oldStamp->starts_with(stamp)) {
        // The remainder, such as "links A B\n", lets the caller compare the page's links with
        // NavStampLine without reading the page.
        row.storedNav = oldStamp->substr(stamp.size());
        // If map.json is missing or does not parse, the folder is rebuilt even though the stamp
        // matched.
        if (const auto old = ReadSmallFile(folder + kMapJsonFile)) {
            if (const std::optional<MapRecord> record = ReadMapRecordJson(*old)) {
                row.isMap = true;
                row.figures = ListFiguresOf(*record);
                return row;
            }
        }
    }

    PudMap map;
    // Bytes that do not load as a map give a row with the loader's reason, before the folder is
    // made.
    if (const base::Status loaded = map.LoadFromMemory(*bytes, path); !loaded) {
        row.error = loaded.Err().Reason();
        return row;
    }
    MapRecord record = BuildMapRecord(map, path);
    const std::string url = MapFolderUrl(row.key);
    record.catalogue = CatalogueFields{relativePath,
                                       row.sha256,
                                       url + kMapPageFile,
                                       url + kMapThumbnailFile,
                                       url + kMapStartPictureFile,
                                       url + kMapUnitsPictureFile,
                                       std::nullopt};
    row.isMap = true;
    row.figures = ListFiguresOf(record);

    if (base::Status made = base::MakeDirectories(folder); !made) return made.Err();
    // Marked as the catalogue's before anything else goes in, so that a later
    // run removes it even when this one is killed before it is whole.
    if (!oldStamp)
        if (const auto marked = base::SaveIfChanged(folder + kMapStampFile, "unfinished\n",
                                                    base::Durability::Later);
            !marked)
            return marked.Err();

    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, SchemeOfEra(map.era));
    MapPageContent page;
    page.fileName = map.fileName;
    page.relativePath = relativePath;
    page.description = record.description;
    page.pictureSide = kPictureSide;
    page.downloadName = map.fileName;
    // A gzipped file keeps its compressed form under its own name.
    const char* copyName = LooksGzipped(*bytes) ? kMapGzipCopyFile : kMapCopyFile;
    // When linking, both copy names are removed; otherwise only the one not used. A map that
    // changes to gzip therefore loses its old map.pud.
    for (const char* name : {kMapCopyFile, kMapGzipCopyFile})
        if (context.linkMaps || name != copyName) ::unlink((folder + name).c_str());
    if (context.linkMaps) {
        page.mapFileUrl = MapFileUrl(path, folder);
    } else {
        if (base::Status placed = PlaceMapFile(path, folder, copyName, *bytes); !placed)
            return placed.Err();
        page.mapFileUrl = copyName;
    }
    page.nav = nav;
    page.report = record.report;
    // With the viewer, the page carries the map's bytes as Base64 for the live picture.
    if (context.live) page.liveMapBase64 = Base64(*bytes);

    struct Mode {
        ViewMode view;
        const char* file;
        const char* caption;
    };
    // Both pictures reuse the same terrain, and ComposePicture fills `hover` with the mine and oil
    // rects used for the marks.
    for (const Mode& mode :
         {Mode{ViewMode::StartPositions, kMapStartPictureFile, "Start positions"},
          Mode{ViewMode::AllUnits, kMapUnitsPictureFile, "All units"}}) {
        RenderOptions options;
        options.viewMode = mode.view;
        options.scheme = SchemeOfEra(map.era);
        HoverRects hover;
        const gfx::Surface picture =
            MapRenderer::ComposePicture(terrain, map, kPictureSide, options, hover);
        if (base::Status saved = SavePng(folder + mode.file, picture); !saved) return saved.Err();
        page.pictures.push_back({mode.file, mode.caption, SitesOf(map, hover)});
    }
    if (base::Status saved =
            SavePng(folder + kMapThumbnailFile, ComposeThumbnail(terrain, map, kThumbnailSide));
        !saved)
        return saved.Err();
    // The page and map.json are written after the pictures.
    for (const auto& [file, content] :
         {std::pair<const char*, std::string>{kMapPageFile, BuildMapPage(page)},
          {kMapJsonFile, RecordJson(record)}}) {
        if (const auto saved = base::SaveIfChanged(folder + file, content, base::Durability::Later);
            !saved)
            return saved.Err();
    }
    // pendingStamp is not written here: the caller writes it through WriteMapStamp once the
    // folder's files are durable, and pageWritten says the page already has the links `nav`.
    row.pendingStamp = stamp + NavStampLine(nav);
    row.pageWritten = true;
    return row;
}

}  // namespace tarnwick::catalog
