// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "document/summary_table.h"
#include "hours/amount.h"
#include "hours/hour_bucket.h"

namespace punchtally {

// What a column of the summary table shows of a line.
enum class ColumnField : unsigned char { Name, Bucket, Total };

struct SummaryColumn {
  const char* title;
  ColumnField field;
  HourBucket bucket = HourBucket::Regular;  // for ColumnField::Bucket
};

// The columns of the payroll summary table, in order: the document, the CSV
// file and the window's table and chart take their titles and figures here.
inline constexpr std::array<SummaryColumn, 6> SUMMARY_COLUMNS{{
    {"Name", ColumnField::Name},
    {BUCKET_NAMES[HourBucket::Regular].title, ColumnField::Bucket, HourBucket::Regular},
    {BUCKET_NAMES[HourBucket::Weekend].title, ColumnField::Bucket, HourBucket::Weekend},
    {BUCKET_NAMES[HourBucket::RegularOvertime].title, ColumnField::Bucket, HourBucket::RegularOvertime},
    {BUCKET_NAMES[HourBucket::WeekendOvertime].title, ColumnField::Bucket, HourBucket::WeekendOvertime},
    {"Total Hours", ColumnField::Total},
}};

// The column of a bucket's figures.
constexpr const SummaryColumn& bucket_column(HourBucket bucket) {
  for (const SummaryColumn& column : SUMMARY_COLUMNS) {
    if (column.field == ColumnField::Bucket && column.bucket == bucket) return column;
  }
  return SUMMARY_COLUMNS.front();
}

// The figure of a line in a column other than the name's.
constexpr Amount figure_in(const SummaryLine& line, const SummaryColumn& column) {
  return column.field == ColumnField::Bucket ? line.buckets[column.bucket] : line.total;
}

// Whether the column holds overtime hours, which the window marks.
constexpr bool shows_overtime(const SummaryColumn& column) {
  return column.field == ColumnField::Bucket && is_overtime(column.bucket);
}

// The cell's text as every output writes it: the name, or the figure with two
// decimals.
std::string cell_text(const SummaryLine& line, const SummaryColumn& column);

}  // namespace punchtally
