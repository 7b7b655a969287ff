#include "hours/weekend_window.h"

#include "hours/segment_walk.h"

namespace punchtally {

WeekendWindow weekend_window_for(DateTime dt) { return detail::window_of(dt); }

bool is_weekend_segment(DateTime seg_start) { return detail::inside_own_window(seg_start); }

}  // namespace punchtally
