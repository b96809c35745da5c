#pragma once

#include <QString>

#include "gfx/surface.h"
#include "pud/pudmap.h"
