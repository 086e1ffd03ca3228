#pragma once

#include "document/chart_recorder_record.h"

namespace korvix {

// The cursors of a mode just chosen: 35 % and 65 % of the way along
// `divisions`, in hundredths of a division, with their distance. Both the
// property editor and the recorder's mode buttons place them.
void PlaceChartCursors(ChartRecorderRecord& r, int divisions);

}  // namespace korvix
