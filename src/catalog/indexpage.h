#pragma once

#include <string>
#include <vector>

#include "catalog/mapentry.h"

namespace tarnwick::catalog {

// index.html: a row per map in the order given, with the filters and the
// sortable columns the catalogue's script drives, then the files that are not
// maps with their reasons. Works without the script too (all rows shown, in
// path order). Every text from a file is escaped.
std::string BuildIndexPage(const std::string& title, const std::vector<CatalogRow>& rows);

}  // namespace tarnwick::catalog
