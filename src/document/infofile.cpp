/*
 * Builds the message for a path that could not be written, and writes a report's info-file text to
 * a path.
 */
#include "document/infofile.h"

#include "base/atomicsave.h"

namespace tarnwick {

std::string CouldNotOpenMessage(const std::string& path) {
    return "Could not open " + path;
}

base::Status WriteInfoFile(const std::string& path, const PudReport& report) {
    return base::SaveAtomically(path, InfoFileText(report));
}

}  // namespace tarnwick
