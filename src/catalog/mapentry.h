#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/result.h"
#include "catalog/mappage.h"
#include "maprecord/maplistfigures.h"
#include "pud/pudmap.h"

namespace tarnwick::catalog {

// What the index needs of one file of the tree; the rest of a map's record
// waits in its folder's map.json.
struct CatalogRow {
    std::string path;          // as found under the operand
    std::string relativePath;  // as listed, unique within the catalogue
    std::string key;           // the map's folder below maps/
    bool isMap = false;
    std::string error;  // the reader's message when !isMap
    std::string sha256;
    MapListFigures figures;
    std::string duplicateOf;   // relativePath of the first map with the same bytes
    bool pageWritten = false;  // the page was made in this run, with the links given
    std::string contentStamp;  // the stamp's lines that say which bytes the folder shows
    std::string storedNav;     // the stamp's line that says which neighbours the page links
    std::string pendingStamp;  // the folder's stamp, to write once its files are durable
};

// The stamp's line for the neighbours `nav`: a rerun that finds the same line
// need not read the page to know its links are right.
std::string NavStampLine(const MapPageNav& nav);

struct MapEntryContext {
    std::string outDir;
    bool linkMaps = false;  // link to the map files instead of placing them in the site
    bool live = false;      // the site has the web viewer: pages carry the live picture
    // Changes whenever the program would write a map's files differently, so
    // that a newer program redoes pages an older one wrote.
    std::string generatorStamp;
};

// Where a map's files lie below the catalogue: the folder "maps/KEY/" and the
// names of the files in it.
std::string MapFolderUrl(const std::string& key);
inline constexpr const char* kMapPageFile = "index.html";
inline constexpr const char* kMapThumbnailFile = "thumb.png";
inline constexpr const char* kMapStartPictureFile = "start.png";
inline constexpr const char* kMapUnitsPictureFile = "units.png";
inline constexpr const char* kMapJsonFile = "map.json";
// Written first as "unfinished" when the folder is made, and with the map's
// digest only once the folder's files are on the disk: its presence says the
// catalogue made the folder, its content that the folder is whole.
inline constexpr const char* kMapStampFile = "stamp";
// The map file itself, unless the site links to the original.
inline constexpr const char* kMapCopyFile = "map.pud";
inline constexpr const char* kMapGzipCopyFile = "map.pud.gz";
inline constexpr const char* kMapFolderFiles[] = {
    kMapPageFile, kMapThumbnailFile, kMapStartPictureFile, kMapUnitsPictureFile,
    kMapJsonFile, kMapStampFile,     kMapCopyFile,         kMapGzipCopyFile};

// The folder name below maps/ for a relative path: readable, safe in a URL on
// every file system, and unique (a digest of the path ends it).
std::string MapKey(const std::string& relativePath);

// Reads the file once, and writes the map's folder (pictures, page with the
// links `nav`, JSON) unless the folder already holds the output for these very
// bytes. The files are saved with durability left to the caller, who writes
// the row's pendingStamp after making them durable (WriteMapStamp). A file that is no map gives a
// row with its reason. A failure to write is returned.
base::Result<CatalogRow> CatalogueMap(const std::string& path, const std::string& relativePath,
                                      const MapPageNav& nav, const MapEntryContext& context);

// Marks the map folder of `row` whole, when CatalogueMap wrote it.
base::Status WriteMapStamp(const std::string& outDir, const CatalogRow& row);

// Gives the page in the map folder `key` the links `nav`, when it has others;
// true when the page was written.
base::Result<bool> SetMapPageNav(const std::string& outDir, const std::string& key,
                                 const MapPageNav& nav);

}  // namespace tarnwick::catalog
