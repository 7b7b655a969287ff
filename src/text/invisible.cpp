#include "text/invisible.h"

#include <optional>

#include "text/utf8.h"

namespace punchtally {

std::size_t invisible_format_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || static_cast<unsigned char>(text[pos]) < 0x80) return 0;
  const std::optional<Utf8Character> character = utf8_character_at(text, pos);
  return character && is_invisible_format(character->code_point) ? character->length : 0;
}

}  // namespace punchtally
