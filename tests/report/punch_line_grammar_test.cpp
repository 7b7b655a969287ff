// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/punch_line_grammar.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reading_with_day.h"

namespace punchtally {
namespace {

// The punch line grammar is checked here in three ways: against tables of lines with known fields
// or known refusals, against a very long line that offers a huge number of possible splits, and
// against a slower reference built from std::regex. For the last, lines are generated, either at
// random from a fixed seed or by listing every short head, and expect_reference_reading compares
// both grammars with the reference. The reference works on single bytes, so lines and fields pass
// through to_single_bytes before they are compared. Counts of matches guard against a comparison
// in which nearly every line was refused.
struct Reading {
  const char* name;
  const char* line;
  // Says whether the reading with a day field must succeed, and so which of the two readings the
  // fields below describe.
  bool with_day;
  const char* employee_name;
  const char* crew_job;
  // Empty for a line that is read without a day field.
  const char* day;
  const char* shift_begin;
  const char* shift_end;
  const char* hours;
  const char* job_without_day = nullptr;  // the job when a line with a day field is read without one
};

// How single lines read; lines that are punch lines with a day field are
// punch lines without one too, their job then taking in the day.
const Reading READINGS[] = {
    {"DayField", "Doe, Mary Ann Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00", true, "Doe, Mary", "Ann Cook", "Mon 1/1/24",
     "9:00 AM", "5:00 PM", "8.00", "Ann Cook Mon 1/1/24"},
    {"CommaInTheName", "Doe, Jr., Mary Line Cook Fri 1/5/24 4:30 PM 11:15 PM 6.75", true, "Doe, Jr.,", "Mary Line Cook",
     "Fri 1/5/24", "4:30 PM", "11:15 PM", "6.75", "Mary Line Cook Fri 1/5/24"},
    {"LeadingZeros", "Doe, Mary Cook Mon 01/01/24 09:00 AM 05:00 PM 8.5", true, "Doe, Mary", "Cook", "Mon 01/01/24",
     "09:00 AM", "05:00 PM", "8.5", "Cook Mon 01/01/24"},
    {"NoDayField", "Roe, Pat Server 4:30 PM 11:15 PM 6.75", false, "Roe, Pat", "Server", "", "4:30 PM", "11:15 PM",
     "6.75"},
    {"NameLikeJob", "Cook, Line Roe, Pat 9:00 AM 5:00 PM 8", false, "Cook, Line", "Roe, Pat", "", "9:00 AM", "5:00 PM",
     "8"},
    {"FourDigitYearIsNoDay", "Doe, Mary Cook Mon 1/1/2024 9:00 AM 5:00 PM 8.00", false, "Doe, Mary",
     "Cook Mon 1/1/2024", "", "9:00 AM", "5:00 PM", "8.00"},
    {"CapitalWeekdayIsNoDay", "Doe, Mary Cook MON 1/1/24 9:00 AM 5:00 PM 8.00", false, "Doe, Mary", "Cook MON 1/1/24",
     "", "9:00 AM", "5:00 PM", "8.00"},
    {"DayWithoutJob", "Doe, Mary Mon 1/1/24 9:00 AM 5:00 PM 8.00", false, "Doe, Mary", "Mon 1/1/24", "", "9:00 AM",
     "5:00 PM", "8.00"},
    // The rest of the name may be whitespace when nothing else fits.
    {"WhitespaceRestOfTheName", "Doe,   Cook 9:00 AM 5:00 PM 8", false, "Doe,", "Cook", "", "9:00 AM", "5:00 PM", "8"},
    // Gaps of tabs, no-break spaces and ideographic spaces; fields keep them.
    {"UnicodeGaps",
     "Doe,\xc2\xa0Mary\tCook\xe3\x80\x80Tue\xc2\xa0"
     "1/2/24 9:00\xe2\x80\x8a"
     "AM  5:00 PM\t8",
     true, "Doe,\xc2\xa0Mary", "Cook",
     "Tue\xc2\xa0"
     "1/2/24",
     "9:00\xe2\x80\x8a"
     "AM",
     "5:00 PM", "8",
     "Cook\xe3\x80\x80Tue\xc2\xa0"
     "1/2/24"},
    // Letters outside ASCII are characters like any other.
    {"LettersOutsideAscii", "M\xc3\xbcller, J\xc3\xb6rg K\xc3\xb6\x63h 9:00 AM 5:00 PM 8", false,
     "M\xc3\xbcller, J\xc3\xb6rg", "K\xc3\xb6\x63h", "", "9:00 AM", "5:00 PM", "8"},
};

// Covers only the fields on which both readings of a line agree. The job and the day depend on the
// reading, so the caller checks them.
void expect_fields(const std::optional<PunchLineFields>& fields, const Reading& r) {
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->employee_name, r.employee_name);
  EXPECT_EQ(fields->shift_begin, r.shift_begin);
  EXPECT_EQ(fields->shift_end, r.shift_end);
  EXPECT_EQ(fields->hours, r.hours);
}

// GoogleTest finds this overload by the argument's type and prints the name in its messages, where
// it would otherwise dump the struct's bytes.
void PrintTo(const Reading& r, std::ostream* out) { *out << r.name; }

class PunchLineReading : public ::testing::TestWithParam<Reading> {};

// The preferred split gives the name as little as it can. "Doe, Mary Ann Cook" yields the name
// "Doe, Mary" and the job "Ann Cook", and in "Doe, Jr., Mary Line Cook" the name stops at "Doe,
// Jr.,".
TEST_P(PunchLineReading, TakesThePreferredSplit) {
  const Reading& r = GetParam();
  const auto with_day = reading_with_day(r.line);
  const auto without_day = match_punch_line_without_day(r.line);
  EXPECT_TRUE(is_loose_punch_line(r.line));
  // Fatal, because the choice of reading below relies on the two being equal.
  ASSERT_EQ(with_day.has_value(), r.with_day);
  const auto& fields = r.with_day ? with_day : without_day;
  expect_fields(fields, r);
  EXPECT_EQ(fields->crew_job, r.crew_job);
  EXPECT_EQ(fields->day, r.day);
  // A line with a day field is read a second time without one. For "Doe, Mary Ann Cook Mon 1/1/24
  // ..." the name, clocks and hours stay the same, and the job grows to "Ann Cook Mon 1/1/24".
  if (r.with_day) {
    expect_fields(without_day, r);
    EXPECT_EQ(without_day->crew_job, r.job_without_day);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, PunchLineReading, ::testing::ValuesIn(READINGS),
                         [](const ::testing::TestParamInfo<Reading>& tested) {
                           return std::string(tested.param.name);
                         });

struct RefusedLine {
  const char* name;
  const char* line;
};

void PrintTo(const RefusedLine& refused, std::ostream* out) { *out << refused.name; }

class NoPunchLine : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(NoPunchLine, IsTurnedDown) {
  EXPECT_FALSE(is_loose_punch_line(GetParam().line));
  EXPECT_FALSE(reading_with_day(GetParam().line).has_value());
}

// Two blanks after the comma are refused where three are accepted above: a gap, the rest of the
// name and another gap need at least one character each. Three blanks can fill those places, while
// with two the second gap would have to start at the C of "Cook".
INSTANTIATE_TEST_SUITE_P(
    Lines, NoPunchLine,
    ::testing::Values(RefusedLine{"NoWhitespaceAfterTheComma", "Doe,Mary Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00"},
                      RefusedLine{"LowerCaseAmAndPm", "Doe, Mary Cook Mon 1/1/24 9:00 am 5:00 pm 8.00"},
                      RefusedLine{"NoGapBeforeAm", "Doe, Mary Cook Mon 1/1/24 9:00AM 5:00 PM 8.00"},
                      RefusedLine{"HoursEndWithAPoint", "Doe, Mary Cook Mon 1/1/24 9:00 AM 5:00 PM 8."},
                      RefusedLine{"TextAfterTheHours", "Doe, Mary Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00 *"},
                      RefusedLine{"NoHours", "Doe, Mary Cook 9:00 AM 5:00 PM"},
                      RefusedLine{"TwoBlanksLeaveNoRestOfTheName", "Doe,  Cook 9:00 AM 5:00 PM 8"},
                      RefusedLine{"CommaFirst", ", Mary Cook 9:00 AM 5:00 PM 8"},
                      RefusedLine{"ThreeHourDigits", "Doe, Mary Cook 123:00 AM 5:00 PM 8"},
                      RefusedLine{"OneMinuteDigit", "Doe, Mary Cook 9:0 AM 5:00 PM 8"},
                      RefusedLine{"ZeroWidthSpaceIsNoWhitespace", "Doe, Mary Cook\u200b9:00 AM 5:00 PM 8"},
                      RefusedLine{"WhitespaceAfterTheHours", "Doe, Mary Cook 9:00 AM 5:00 PM 8\xc2\xa0"},
                      RefusedLine{"Empty", ""}),
    [](const ::testing::TestParamInfo<RefusedLine>& tested) { return std::string(tested.param.name); });

// Each line is over 700,000 characters long, and any of its 350,000 added commas might end the
// first part of a name. A matcher that tried the splits one after another would take far too long
// here.
TEST(PunchLineGrammar, JudgesAMegabyteOfCommasAndBlanks) {
  std::string body;
  for (int i = 0; i < 350'000; ++i) body += ", ";
  // Only the point at the very end spoils this line, so everything before it looks like a match.
  const std::string near_miss = "Doe" + body + "Cook Mon 1/1/24 9:00 AM 5:00 PM 8.";
  EXPECT_FALSE(is_loose_punch_line(near_miss));
  const std::string hit = "Doe" + body + "Cook Mon 1/1/24 9:00 AM 5:00 PM 8";
  const auto fields = reading_with_day(hit);
  ASSERT_TRUE(fields.has_value());
  // The shortest name goes up to the first comma, takes the blank as the gap, and then needs one
  // more character, which is the second comma.
  EXPECT_EQ(fields->employee_name, "Doe, ,");
  EXPECT_EQ(fields->day, "Mon 1/1/24");
}

// The reference: a leftmost backtracking matcher with the name parts and the
// job shortest-first and every gap longest-first, over single-byte text. Each
// multi-byte character of a generated line is written as one byte here.
const std::string GAP = "[\\t\\x1c-\\x1f ]+";
const std::string CLOCK = "(\\d{1,2}:\\d{2}" + GAP + "(?:AM|PM))";
const std::string HEAD = "(.+?," + GAP + ".+?)" + GAP + "(.+?)" + GAP;
// Only whole fields are capturing groups; the inner choices are not. Group 1 is the name and 2 the
// job. Without a day the clocks are 3 and 4 and the hours 5; with a day, that is group 3 and the
// others move up by one.
const std::string CLOCKS_AND_HOURS = CLOCK + GAP + CLOCK + GAP + "(\\d+(?:\\.\\d+)?)";
const std::regex REFERENCE_WITHOUT_DAY(HEAD + CLOCKS_AND_HOURS);
const std::regex REFERENCE_WITH_DAY(HEAD + "((?:Mon|Tue|Wed|Thu|Fri|Sat|Sun)" + GAP + "\\d{1,2}/\\d{1,2}/\\d{2})" +
                                    GAP + CLOCKS_AND_HOURS);

// Good parts stand beside near misses such as "MON", "1/5/2024", "9:0" and "8.". No piece holds a
// line break, which the reference's "." would not match.
const char* const PIECES[] = {"Doe",      "Mary",         ",",        " ",           " ",      "  ",       "\t",
                              "\x1c",     "Mon",          "Fri",      "MON",         "1/5/24", "12/31/99", "1/5/2024",
                              "9:00",     "11:15",        "123:00",   "9:0",         "AM",     "PM",       "am",
                              "8",        "6.75",         "8.",       "x",           ":",      "/",        "1",
                              "\xc2\xa0", "\xe3\x80\x80", "\xc3\xa9", "\xe2\x80\x8b"};

// The multi-byte characters among the pieces, and the byte the reference sees
// for each: whitespace for whitespace, another character for the others.
const std::pair<std::string_view, char> SINGLE_BYTE_STAND_INS[] = {
    {"\xc2\xa0", '\x1d'}, {"\xe3\x80\x80", '\x1e'}, {"\xc3\xa9", '\x01'}, {"\xe2\x80\x8b", '\x02'}};

// Joined, the pieces read "Doe, Mary Cook Mon 1/5/24 9:00 AM 11:15 PM 6.75", which both grammars
// accept. Blanks and the comma are pieces of their own, so one edit can remove a single gap.
const char* const TEMPLATE[] = {"Doe", ",",    " ", "Mary", " ", "Cook",  " ", "Mon", " ", "1/5/24",
                                " ",   "9:00", " ", "AM",   " ", "11:15", " ", "PM",  " ", "6.75"};

std::string to_single_bytes(std::string text) {
  for (const auto& [character, stand_in] : SINGLE_BYTE_STAND_INS) {
    for (std::size_t at = text.find(character); at != std::string::npos; at = text.find(character, at + 1)) {
      text.replace(at, character.size(), 1, stand_in);
    }
  }
  return text;
}

// The reference's lazy groups can take in whitespace at their edges, while the grammar's fields
// come trimmed. For "Doe,   Cook 9:00 AM ..." group 1 is "Doe," with two blanks behind it, which
// this cuts to "Doe,".
std::string trim_single_bytes(const std::string& text) {
  const char* const ws = "\t\x1c\x1d\x1e\x1f ";
  const std::size_t begin = text.find_first_not_of(ws);
  // For text that is all whitespace, begin is npos, and substr would throw.
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(ws) + 1 - begin);
}

// Lines near punch lines: the template with a few pieces replaced, put in or
// taken out, or short random runs of pieces.
std::string generated_line(std::mt19937& random) {
  std::vector<std::string> pieces;
  auto any_piece = [&] { return std::string(PIECES[random() % std::size(PIECES)]); };
  // About one line in four is a random run of 4 to 19 pieces; the others are the template after
  // one to four edits.
  if (random() % 4 == 0) {
    const std::size_t count = 4 + random() % 16;
    for (std::size_t i = 0; i < count; ++i) pieces.push_back(any_piece());
  } else {
    pieces.assign(std::begin(TEMPLATE), std::end(TEMPLATE));
    const std::size_t edits = 1 + random() % 4;
    for (std::size_t i = 0; i < edits; ++i) {
      const std::size_t at = random() % pieces.size();
      switch (random() % 3) {
        case 0:
          pieces[at] = any_piece();
          break;
        case 1:
          pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at), any_piece());
          break;
        default:
          // The modulo above needs at least one piece. Starting from 20, four removals still leave
          // 16.
          if (pieces.size() > 1) pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
  }
  std::string line;
  for (const std::string& piece : pieces) line += piece;
  return line;
}

// Compares both grammars' readings of the line with the reference's; counts
// the matches of each grammar.
void expect_reference_reading(const std::string& line, int& with_day_matches, int& without_day_matches) {
  // The match groups point into this string, so it has to live as long as they are used.
  const std::string reference_line = to_single_bytes(line);
  SCOPED_TRACE(line);
  for (const bool with_day : {true, false}) {
    std::smatch groups;
    const bool expected =
        std::regex_match(reference_line, groups, with_day ? REFERENCE_WITH_DAY : REFERENCE_WITHOUT_DAY);
    const auto fields = with_day ? reading_with_day(line) : match_punch_line_without_day(line);
    ASSERT_EQ(fields.has_value(), expected) << (with_day ? "with a day field" : "without a day field");
    if (!expected) continue;
    ++(with_day ? with_day_matches : without_day_matches);
    // The index of the first clock's group; the second clock and the hours follow it directly.
    const std::size_t tail = with_day ? 4 : 3;
    // Only the reference's side is trimmed, so a field the grammar returned with whitespace at its
    // edge would fail here.
    EXPECT_EQ(to_single_bytes(std::string(fields->employee_name)), trim_single_bytes(groups[1]));
    EXPECT_EQ(to_single_bytes(std::string(fields->crew_job)), trim_single_bytes(groups[2]));
    if (with_day) {
      EXPECT_EQ(to_single_bytes(std::string(fields->day)), groups[3].str());
    }
    EXPECT_EQ(to_single_bytes(std::string(fields->shift_begin)), groups[tail].str());
    EXPECT_EQ(to_single_bytes(std::string(fields->shift_end)), groups[tail + 1].str());
    EXPECT_EQ(fields->hours, groups[tail + 2].str());
  }
}

TEST(PunchLineGrammar, AgreesWithABacktrackingMatcherNearPunchLines) {
  // With a fixed seed, and with plain remainders in place of library distributions, the same lines
  // come up on every run.
  std::mt19937 random(20240305);
  int with_day_matches = 0;
  int without_day_matches = 0;
  for (int i = 0; i < 6'000; ++i) {
    // A fatal failure inside the helper ends only the helper, so this macro is what stops the loop
    // at the first line on which the matchers disagree.
    ASSERT_NO_FATAL_FAILURE(expect_reference_reading(generated_line(random), with_day_matches, without_day_matches));
  }
  // The comparison means something only if both grammars matched often.
  EXPECT_GT(with_day_matches, 200);
  EXPECT_GT(without_day_matches, 600);
}

TEST(PunchLineGrammar, AgreesWithABacktrackingMatcherOnEveryShortHead) {
  // Every head of up to six characters from the ones the head's choices
  // turn on, and a gap before a tail with and one without a day field.
  const char* const characters[] = {",", " ", "a", "\xc2\xa0"};
  int with_day_matches = 0;
  int without_day_matches = 0;
  std::vector<std::string> heads = {""};
  // Six characters is the least a head needs before a day field: one before the comma, the comma,
  // a gap, the rest of the name, a gap and the job, as in "a, a a". The rounds produce 4 + 16 +
  // ... + 4096 = 5460 heads.
  for (int length = 1; length <= 6; ++length) {
    std::vector<std::string> longer;
    for (const std::string& head : heads) {
      for (const char* c : characters) longer.push_back(head + c);
    }
    heads = std::move(longer);
    for (const std::string& head : heads) {
      for (const char* tail : {" Mon 1/5/24 9:00 AM 5:00 PM 8",
                               "\xc2\xa0"
                               "12:00 PM 1:30 AM 13.5"}) {
        ASSERT_NO_FATAL_FAILURE(expect_reference_reading(head + tail, with_day_matches, without_day_matches));
      }
    }
  }
  // Before the tail with a day, the comma must come second and the two gaps must be whitespace,
  // which leaves 4 * 2 * 4 * 2 * 4 = 256 heads that match.
  EXPECT_GT(with_day_matches, 200);
  // Without a day field shorter heads match too, since the tail's day can serve as name and job:
  // "a," before the first tail gives the name "a, Mon" and the job "1/5/24".
  EXPECT_GT(without_day_matches, 3000);
}

}  // namespace
}  // namespace punchtally
