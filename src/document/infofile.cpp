#include "document/infofile.h"

#include "base/atomicsave.h"

namespace tarnwick {

std::string ProposedInfoFileName(const std::string& mapFileName) {
    const size_t dot = mapFileName.rfind('.');
    const std::string stem =
        (dot != std::string::npos && dot > 0) ? mapFileName.substr(0, dot) : mapFileName;
    return stem + ".txt";
}

std::string CouldNotOpenMessage(const std::string& path) {
    return "Could not open " + path;
}

base::Status WriteInfoFile(const std::string& path, const PudReport& report) {
    // The lines keep the map's own bytes: the file is what the map says.
    std::string bytes;
    for (const auto& line : report) {
        bytes.append(line);
        bytes.append("\r\n");
    }
    return base::SaveAtomically(path, bytes);
}

}  // namespace tarnwick
