#pragma once

#include <QString>
#include <cstdint>

namespace tarnwick {

// Figures as the window shows them: grouped in thousands the way the user's
// locale groups them ("12 345" in Russian, "12.345" in German). An English or
// C locale keeps the program's own grouping, the one the report uses
// ("12,345").
QString WindowThousands(uint32_t value);

// The pointer read-out over a gold mine or an oil patch, in the window's
// language: "Gold Mine: 12,345" in English.
QString GoldMineText(uint32_t amount);
QString OilPatchText(uint32_t amount);

}  // namespace tarnwick
