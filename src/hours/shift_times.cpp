#include "hours/shift_times.h"

#include <array>
#include <chrono>
#include <string>

#include "error/value_error.h"
#include "hours/quoted.h"

namespace punchtally {

namespace detail {

std::string quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xf]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace detail

namespace {

using namespace std::chrono;

constexpr bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_nonzero_digit(char c) { return c >= '1' && c <= '9'; }
constexpr char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr unsigned digit(char c) { return static_cast<unsigned>(c - '0'); }

// A forward scanner over one text. Each read_* consumes its piece and returns
// true, or leaves the position unspecified and returns false.
struct Scanner {
  const char* p;
  const char* end;

  bool at_end() const { return p == end; }
  // A digit right after a number means the number ran past its range.
  bool digit_next() const { return p != end && is_digit(*p); }
  bool has(std::size_t n) const { return static_cast<std::size_t>(end - p) >= n; }

  bool read_char(char c) {
    if (p != end && *p == c) {
      ++p;
      return true;
    }
    return false;
  }

  // A run of one or more white-space characters.
  bool read_space_run() {
    if (p == end || !is_space(*p)) return false;
    do ++p;
    while (p != end && is_space(*p));
    return true;
  }

  // Month: 1[0-2] | 0[1-9] | [1-9]. The same form serves for the 12-hour clock.
  bool read_1_to_12(unsigned& out) {
    if (has(2) && p[0] == '1' && p[1] >= '0' && p[1] <= '2') {
      out = 10 + digit(p[1]);
      p += 2;
      return true;
    }
    if (has(2) && p[0] == '0' && is_nonzero_digit(p[1])) {
      out = digit(p[1]);
      p += 2;
      return true;
    }
    if (has(1) && is_nonzero_digit(p[0])) {
      out = digit(p[0]);
      p += 1;
      return true;
    }
    return false;
  }

  // Day of month: 3[01] | [12][0-9] | 0[1-9] | [1-9] | " "[1-9].
  bool read_day_of_month(unsigned& out) {
    if (has(2) && p[0] == '3' && (p[1] == '0' || p[1] == '1')) {
      out = 30 + digit(p[1]);
      p += 2;
      return true;
    }
    if (has(2) && (p[0] == '1' || p[0] == '2') && is_digit(p[1])) {
      out = digit(p[0]) * 10 + digit(p[1]);
      p += 2;
      return true;
    }
    if (has(2) && (p[0] == '0' || p[0] == ' ') && is_nonzero_digit(p[1])) {
      out = digit(p[1]);
      p += 2;
      return true;
    }
    if (has(1) && is_nonzero_digit(p[0])) {
      out = digit(p[0]);
      p += 1;
      return true;
    }
    return false;
  }

  // Minutes: [0-5][0-9] | [0-9].
  bool read_minutes(unsigned& out) {
    if (has(2) && p[0] >= '0' && p[0] <= '5' && is_digit(p[1])) {
      out = digit(p[0]) * 10 + digit(p[1]);
      p += 2;
      return true;
    }
    if (has(1) && is_digit(p[0])) {
      out = digit(p[0]);
      p += 1;
      return true;
    }
    return false;
  }

  // Exactly n digits (n at most 4).
  bool read_digits(int n, unsigned& out) {
    if (!has(static_cast<std::size_t>(n))) return false;
    unsigned v = 0;
    for (int i = 0; i < n; ++i) {
      if (!is_digit(p[i])) return false;
      v = v * 10 + digit(p[i]);
    }
    out = v;
    p += n;
    return true;
  }

  // Mon, Tue, Wed, Thu, Fri, Sat or Sun, any letter case.
  bool read_weekday_abbreviation() {
    static constexpr std::array<const char*, 7> kNames = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    if (!has(3)) return false;
    const char a = lower(p[0]), b = lower(p[1]), c = lower(p[2]);
    for (const char* name : kNames) {
      if (a == name[0] && b == name[1] && c == name[2]) {
        p += 3;
        return true;
      }
    }
    return false;
  }

  // AM or PM, any letter case; sets pm.
  bool read_meridiem(bool& pm) {
    if (!has(2) || lower(p[1]) != 'm') return false;
    const char a = lower(p[0]);
    if (a != 'a' && a != 'p') return false;
    pm = a == 'p';
    p += 2;
    return true;
  }
};

constexpr const char* kShiftForm = "\"Thu 03/07/24 9:05 PM\"";

// The pieces of a shift text. Each reader returns nullptr when its piece fits,
// or what does not fit.

// Weekday, white space, month/day/two-digit year.
const char* read_date_piece(Scanner& s, unsigned& month, unsigned& day, unsigned& year2) {
  if (!s.read_weekday_abbreviation()) return "the weekday must be Mon, Tue, Wed, Thu, Fri, Sat or Sun";
  if (!s.read_space_run()) return "white space must follow the three-letter weekday";
  if (!s.read_1_to_12(month) || s.digit_next()) return "the month must be 1 to 12 in one or two digits";
  if (!s.read_char('/')) return "\"/\" must follow the month";
  if (!s.read_day_of_month(day) || s.digit_next()) return "the day of month must be 1 to 31 in one or two digits";
  if (!s.read_char('/')) return "\"/\" must follow the day of month";
  if (!s.read_digits(2, year2) || s.digit_next()) return "the year must be exactly two digits";
  return nullptr;
}

// Hour:minutes, white space, AM or PM.
const char* read_clock_piece(Scanner& s, unsigned& hour12, unsigned& minute, bool& pm) {
  if (!s.read_1_to_12(hour12) || s.digit_next()) return "the hour must be 1 to 12 in one or two digits";
  if (!s.read_char(':')) return "\":\" must follow the hour";
  if (!s.read_minutes(minute) || s.digit_next()) return "the minutes must be 00 to 59";
  if (!s.read_space_run()) return "white space must separate the clock time and AM or PM";
  if (!s.read_meridiem(pm)) return "AM or PM must follow the clock time";
  return nullptr;
}

// Two-digit years 00 to 68 stand for 2000 to 2068, 69 to 99 for 1969 to 1999.
year_month_day calendar_date(unsigned month, unsigned day, unsigned year2) {
  const int full_year = static_cast<int>(year2) + (year2 <= 68 ? 2000 : 1900);
  return year_month_day{year{full_year}, std::chrono::month{month}, std::chrono::day{day}};
}

minutes time_of_day(unsigned hour12, unsigned minute, bool pm) {
  return hours{(hour12 % 12) + (pm ? 12 : 0)} + minutes{minute};
}

// Reads one joined shift text ("Thu 03/07/24 9:05 PM"). Returns nullptr and
// sets out, or returns what does not fit.
const char* scan_shift_text(std::string_view text, DateTime& out) {
  Scanner s{text.data(), text.data() + text.size()};
  unsigned month = 0, day = 0, year2 = 0, hour12 = 0, minute = 0;
  bool pm = false;
  if (const char* problem = read_date_piece(s, month, day, year2)) return problem;
  if (!s.read_space_run()) return "white space must separate the date and the clock time";
  if (const char* problem = read_clock_piece(s, hour12, minute, pm)) return problem;
  if (!s.at_end()) return "nothing may follow AM or PM";
  const year_month_day ymd = calendar_date(month, day, year2);
  if (!ymd.ok()) return "the date does not exist in the calendar";
  out = DateTime{local_days{ymd}} + time_of_day(hour12, minute, pm);
  return nullptr;
}

// Reads day text, one blank and clock text joined, as the form is defined.
DateTime read_joined(std::string_view day_str, std::string_view clock_str, const char* which) {
  std::string joined;
  joined.reserve(day_str.size() + 1 + clock_str.size());
  joined.append(day_str).append(1, ' ').append(clock_str);
  DateTime result;
  if (const char* problem = scan_shift_text(joined, result)) {
    throw ValueError(std::string("cannot read the shift ") + which + " " + detail::quoted(joined) + " (day text " +
                     detail::quoted(day_str) + ", clock text " + detail::quoted(clock_str) + "): " + problem +
                     "; expected a text like " + kShiftForm);
  }
  return result;
}

// The usual case without joining: a day text that is a whole date piece with
// white space at most after it, and clock texts that are whole clock pieces
// with white space at most before them. Their joined texts then read as the
// same fields, so the result is the same; any other split goes the joined way.
bool read_day_alone(std::string_view day_str, local_days& out) {
  Scanner s{day_str.data(), day_str.data() + day_str.size()};
  unsigned month = 0, day = 0, year2 = 0;
  if (read_date_piece(s, month, day, year2) != nullptr) return false;
  while (!s.at_end() && is_space(*s.p)) ++s.p;
  if (!s.at_end()) return false;
  const year_month_day ymd = calendar_date(month, day, year2);
  if (!ymd.ok()) return false;
  out = local_days{ymd};
  return true;
}

bool read_clock_alone(std::string_view clock_str, minutes& out) {
  Scanner s{clock_str.data(), clock_str.data() + clock_str.size()};
  while (!s.at_end() && is_space(*s.p)) ++s.p;
  unsigned hour12 = 0, minute = 0;
  bool pm = false;
  if (read_clock_piece(s, hour12, minute, pm) != nullptr || !s.at_end()) return false;
  out = time_of_day(hour12, minute, pm);
  return true;
}

}  // namespace

std::string fmt_mmddyy(std::string_view date_text) {
  static constexpr std::array<const char*, 7> kWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  Scanner s{date_text.data(), date_text.data() + date_text.size()};
  unsigned month = 0, day = 0, year4 = 0;
  const char* problem = nullptr;
  if (!s.read_1_to_12(month) || s.digit_next()) {
    problem = "the month must be 1 to 12 in one or two digits";
  } else if (!s.read_char('/')) {
    problem = "\"/\" must follow the month";
  } else if (!s.read_day_of_month(day) || s.digit_next()) {
    problem = "the day of month must be 1 to 31 in one or two digits";
  } else if (!s.read_char('/')) {
    problem = "\"/\" must follow the day of month";
  } else if (!s.read_digits(4, year4) || s.digit_next()) {
    problem = "the year must be exactly four digits";
  } else if (!s.at_end()) {
    problem = "nothing may follow the four-digit year";
  }
  if (problem != nullptr) {
    throw ValueError("cannot read the date " + detail::quoted(date_text) + ": " + problem +
                     "; expected month/day/year such as \"3/7/2024\"");
  }
  const year_month_day ymd{year{static_cast<int>(year4)}, std::chrono::month{month}, std::chrono::day{day}};
  // The calendar has no year 0: 1 BC is followed by AD 1.
  if (year4 == 0 || !ymd.ok()) {
    throw ValueError("the date " + detail::quoted(date_text) + " does not exist in the calendar");
  }
  const unsigned wd = weekday{local_days{ymd}}.iso_encoding() - 1;
  char buf[16];
  const char* name = kWeekdays[wd];
  const unsigned yy = year4 % 100;
  buf[0] = name[0];
  buf[1] = name[1];
  buf[2] = name[2];
  buf[3] = ' ';
  buf[4] = static_cast<char>('0' + month / 10);
  buf[5] = static_cast<char>('0' + month % 10);
  buf[6] = '/';
  buf[7] = static_cast<char>('0' + day / 10);
  buf[8] = static_cast<char>('0' + day % 10);
  buf[9] = '/';
  buf[10] = static_cast<char>('0' + yy / 10);
  buf[11] = static_cast<char>('0' + yy % 10);
  return std::string(buf, 12);
}

std::pair<DateTime, DateTime> parse_shift_datetimes(std::string_view day_str, std::string_view start_str,
                                                    std::string_view end_str) {
  local_days date;
  minutes start_time{};
  minutes end_time{};
  DateTime start;
  DateTime end;
  if (read_day_alone(day_str, date) && read_clock_alone(start_str, start_time) && read_clock_alone(end_str, end_time)) {
    start = DateTime{date} + start_time;
    end = DateTime{date} + end_time;
  } else {
    start = read_joined(day_str, start_str, "start");
    end = read_joined(day_str, end_str, "end");
  }
  if (end <= start) end += days{1};
  return {start, end};
}

}  // namespace punchtally
