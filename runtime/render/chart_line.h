// A chart's line. Canvas::polyline fills a line of hundreds of points as one polygon of a
// quad per segment and a circle per point, and its sweep crosses every edge at every sub-row:
// a long career's chart, up and down every week, cost milliseconds. Here the line is the set of
// points within half its thickness of a segment, and each pixel near a segment is covered by its
// distance to it (a one-pixel soft edge), the nearest segment counting: the cost follows the
// line's length, not its height times its points. Integers throughout, the same on every machine.
#pragma once

#include <span>

#include "runtime/render/canvas.h"

namespace rt {

void stroke_chart_line(Canvas& canvas, std::span<const Vec2> points, float thickness, Color color);

}  // namespace rt
