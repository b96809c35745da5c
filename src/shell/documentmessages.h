#pragma once

#include <QString>

namespace tarnwick {

// A message of the map and document libraries, which speak English only, in
// the window's language. The fixed messages are known by their text, "Could
// not open <path>" by its start; any other text, such as a reader's own
// account of a damaged file, is shown as it came.
QString TranslatedMessage(const QString& text);

}  // namespace tarnwick
