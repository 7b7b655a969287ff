#include "document/xml_text.h"

#include <cstddef>
#include <cstdint>

namespace punchtally {
namespace {

bool is_xml_char(std::uint32_t code_point) {
  if (code_point < 0x20) return code_point == 0x09 || code_point == 0x0A || code_point == 0x0D;
  if (code_point < 0xD800) return true;
  if (code_point < 0xE000) return false;
  if (code_point < 0x10000) return code_point != 0xFFFE && code_point != 0xFFFF;
  return code_point <= 0x10FFFF;
}

// Length of the UTF-8 sequence led by this byte, or 0 for a byte that cannot lead one.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string xml_safe_text(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequence_length(lead);
    if (length == 0 || i + length > text.size()) {
      ++i;
      continue;
    }
    std::uint32_t code_point = length == 1 ? lead : lead & (0x7Fu >> length);
    std::size_t next = i + 1;
    for (; next < i + length; ++next) {
      const auto byte = static_cast<unsigned char>(text[next]);
      if ((byte & 0xC0) != 0x80) break;
      code_point = (code_point << 6) | (byte & 0x3Fu);
    }
    // Overlong three- and four-byte forms decode below their range's floor.
    static constexpr std::uint32_t floor_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool complete = next == i + length;
    if (complete && code_point >= floor_of_length[length] && is_xml_char(code_point)) {
      safe.append(text.substr(i, length));
    }
    // A broken sequence drops only the bytes read so far, so a valid
    // character that interrupts it survives.
    i = next;
  }
  return safe;
}

}  // namespace punchtally
