#include "hours/shift_segments.h"

#include "hours/segment_walk.h"

namespace punchtally {

std::vector<ShiftSegment> split_shift_by_boundaries(DateTime start_dt, DateTime end_dt) {
  std::vector<ShiftSegment> segments;
  detail::for_each_segment(start_dt, end_dt, [&](DateTime s, DateTime e) { segments.push_back(ShiftSegment{s, e}); });
  return segments;
}

}  // namespace punchtally
