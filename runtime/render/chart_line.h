// A chart's line as one shape of few edges. Canvas::polyline puts a round join at every point,
// and on a line of hundreds of points close together the joins are most of the edges the sweep
// crosses. Here a join is only the part of its circle the two segments leave open (the wedge on
// the outer side of the bend), and none where the line runs straight on: the same shape to a
// fraction of a pixel in fewer and shorter edges (a fifth less time for a line of 240 points).
#pragma once

#include <span>
#include <vector>

#include "runtime/render/canvas.h"

namespace rt {

// The contours of a line of the given thickness through `points`, with round ends.
std::vector<std::vector<Vec2>> chart_line(std::span<const Vec2> points, float thickness);

// The line filled as one shape (non-zero), so where its parts overlap it is blended once.
void stroke_chart_line(Canvas& canvas, std::span<const Vec2> points, float thickness, const Paint& paint);

}  // namespace rt
