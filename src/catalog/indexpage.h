#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/mapentry.h"

namespace tarnwick::catalog {

// index.html: the filters, the count, the sortable column headers and a list
// the catalogue's script fills from the index data with only the rows in view,
// then the files that are not maps with their reasons. Every text from a file
// is escaped. With `live`, it links to the web viewer in web/ for maps on the
// reader's own disk. The page is handed to `put` in pieces as it is made.
void WriteIndexPage(const std::string& title, bool live, const std::vector<CatalogRow>& rows,
                    const std::function<void(std::string_view)>& put);

// The index data, a script that sets `tarnwickCatalog` to the maps' columns as
// compact JSON: a page opened from file:// loads a script where it may not
// fetch a file. One array per map in the order given: path, folder key,
// description, width, height, terrain, players, gold, oil, lumber, start mine
// least and most, and the path it duplicates ("" for none).
void WriteIndexData(const std::vector<CatalogRow>& rows,
                    const std::function<void(std::string_view)>& put);

// Its file beside index.html.
inline constexpr const char* kIndexDataFile = "maps-data.js";

}  // namespace tarnwick::catalog
