#pragma once

#include <cstdint>
#include <string>

#include "maprecord/maprecord.h"

namespace tarnwick {

// What a list of maps shows of one map, small enough to keep for every map of
// a large tree: the columns of the catalogue's index.
struct MapListFigures {
    std::string description;  // UTF-8
    int32_t width = 0;
    int32_t height = 0;
    std::string terrain;
    uint16_t playerCount = 0;
    uint32_t totalGold = 0;
    uint32_t totalOil = 0;
    uint32_t totalLumber = 0;
    uint32_t startMineMin = 0;
    uint32_t startMineMax = 0;
};

MapListFigures ListFiguresOf(const MapRecord& record);

// How a list compares a column's values and whether it offers a choice of
// them to filter by.
enum class ColumnSort { Name, Number };
enum class ColumnFilter { None, Text, Choice };

// One column of a list of maps: its name in data and addresses, the label a
// person reads, and its rules.
struct MapColumn {
    const char* name;
    const char* label;
    ColumnSort sort;
    ColumnFilter filter;
};

// The columns every list of maps shows, in order.
inline constexpr MapColumn kMapColumns[] = {
    {"path", "Path", ColumnSort::Name, ColumnFilter::Text},
    {"description", "Description", ColumnSort::Name, ColumnFilter::Text},
    {"size", "Size", ColumnSort::Number, ColumnFilter::Choice},
    {"terrain", "Terrain", ColumnSort::Name, ColumnFilter::Choice},
    {"players", "Players", ColumnSort::Number, ColumnFilter::Choice},
    {"gold", "Gold", ColumnSort::Number, ColumnFilter::None},
    {"oil", "Oil", ColumnSort::Number, ColumnFilter::None},
    {"lumber", "Lumber", ColumnSort::Number, ColumnFilter::None},
    {"startMines", "Start mines", ColumnSort::Number, ColumnFilter::None},
};

}  // namespace tarnwick
