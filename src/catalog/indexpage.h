#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/mapentry.h"

namespace tarnwick::catalog {

// index.html: a row per map in the order given, with the filters and the
// sortable columns the catalogue's script drives, then the files that are not
// maps with their reasons. Works without the script too (all rows shown, in
// path order). Every text from a file is escaped. The page is handed to `put`
// in pieces as it is made, so a tree of any size needs no page in memory.
void WriteIndexPage(const std::string& title, const std::vector<CatalogRow>& rows,
                    const std::function<void(std::string_view)>& put);

}  // namespace tarnwick::catalog
