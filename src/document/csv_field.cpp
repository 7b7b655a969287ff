#include "document/csv_field.h"

namespace punchtally {
namespace {

constexpr std::string_view FORMULA_STARTS = "=+-@";
constexpr std::string_view NEEDS_QUOTES = ",\"\r\n";

}  // namespace

void append_csv_field(std::string& out, std::string_view text) {
  const bool formula_start = !text.empty() && FORMULA_STARTS.find(text.front()) != std::string_view::npos;
  if (!formula_start && text.find_first_of(NEEDS_QUOTES) == std::string_view::npos) {
    out += text;
    return;
  }
  std::string field;
  if (formula_start) field += '\'';
  field += text;
  if (field.find_first_of(NEEDS_QUOTES) == std::string::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace punchtally
