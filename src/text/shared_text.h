// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace punchtally {

// A text kept once for the whole process and shared by every value that
// holds it. A report prints a few hundred names and jobs, a few dozen days
// and clock times and a few note lines over and over, each on up to a million
// rows: held this way, a row's text costs the four bytes of its number instead
// of a string of its own, and two texts compare as two numbers. Each distinct
// text stays until the process ends, so this is for texts that repeat, not for
// every line of a report. Any thread may make and read them.
class SharedText {
 public:
  constexpr SharedText() = default;
  // Implicit, so that a row is filled from any text as from a string, and
  // read as one.
  SharedText(std::string_view text);
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
  SharedText(const char* text) : SharedText(std::string_view(text)) {}

  const std::string& str() const;
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  bool empty() const { return number_ == 0; }
  std::size_t size() const { return str().size(); }

  // One text is kept once, so equal texts are the same one.
  friend bool operator==(const SharedText& a, const SharedText& b) { return a.number_ == b.number_; }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }

  friend std::string operator+(const SharedText& a, std::string_view b) { return a.str() + std::string(b); }
  friend std::string operator+(std::string a, const SharedText& b) { return a += b.str(); }
  friend std::string operator+(const char* a, const SharedText& b) { return a + b.str(); }

  friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.str(); }

 private:
  std::uint32_t number_ = 0;  // the text's place among those kept; 0 for the empty text
};

}  // namespace punchtally
