// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace punchtally {

// The four kinds of hours an employee's figures fall into.
enum class HourBucket : unsigned char { Regular, Weekend, RegularOvertime, WeekendOvertime };

// Every bucket, in the order that every output shows them.
inline constexpr std::array<HourBucket, 4> HOUR_BUCKETS{HourBucket::Regular, HourBucket::Weekend,
                                                        HourBucket::RegularOvertime, HourBucket::WeekendOvertime};

// The bucket of hours worked in or out of the weekend window, below or
// beyond the 40-hour line.
constexpr HourBucket bucket_of(bool weekend, bool overtime) {
  if (overtime) return weekend ? HourBucket::WeekendOvertime : HourBucket::RegularOvertime;
  return weekend ? HourBucket::Weekend : HourBucket::Regular;
}

constexpr bool is_overtime(HourBucket bucket) {
  return bucket == HourBucket::RegularOvertime || bucket == HourBucket::WeekendOvertime;
}

// One value for each bucket, reached by the bucket and walked in the order of
// HOUR_BUCKETS.
template <class T>
struct PerBucket {
  std::array<T, HOUR_BUCKETS.size()> values{};

  constexpr T& operator[](HourBucket bucket) { return values[static_cast<std::size_t>(bucket)]; }
  constexpr const T& operator[](HourBucket bucket) const { return values[static_cast<std::size_t>(bucket)]; }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
  friend bool operator==(const PerBucket&, const PerBucket&) = default;
};

// What the bucket is called: its title over a column of figures, and its
// words in a sentence. Every output takes them here.
struct BucketNames {
  const char* title;
  const char* words;
};

inline constexpr PerBucket<BucketNames> BUCKET_NAMES{{{
    {"Regular", "regular"},
    {"Weekend", "weekend"},
    {"Regular OT", "regular overtime"},
    {"Weekend OT", "weekend overtime"},
}}};

}  // namespace punchtally
