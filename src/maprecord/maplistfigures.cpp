/*
 * Copies the list columns' figures out of a full record: lumber and the start-mine range come from
 * its statistics, the rest from its top level.
 */
#include "maprecord/maplistfigures.h"

namespace tarnwick {

MapListFigures ListFiguresOf(const MapRecord& record) {
    MapListFigures figures;
    figures.description = record.description;
    figures.width = record.width;
    figures.height = record.height;
    figures.terrain = record.terrain;
    figures.playerCount = record.playerCount;
    figures.totalGold = record.totalGold;
    figures.totalOil = record.totalOil;
    figures.totalLumber = record.statistics.totalLumber;
    figures.startMineMin = record.statistics.startMineMin;
    figures.startMineMax = record.statistics.startMineMax;
    return figures;
}

}  // namespace tarnwick
