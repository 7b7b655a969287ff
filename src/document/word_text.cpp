#include "document/word_text.h"

#include <string>

#include "document/xml_text.h"

namespace punchtally {
namespace {

void append_plain(pugi::xml_node run, std::string_view chunk) {
  if (chunk.empty()) return;
  pugi::xml_node text = run.append_child("w:t");
  // Without this, word processors drop a chunk's leading and trailing blanks.
  if (chunk.front() == ' ' || chunk.back() == ' ') text.append_attribute("xml:space").set_value("preserve");
  text.append_child(pugi::node_pcdata).set_value(chunk.data(), chunk.size());
}

}  // namespace

void append_text_run(pugi::xml_node paragraph, std::string_view text) {
  const std::string safe = xml_safe_text(text);
  if (safe.empty()) return;
  pugi::xml_node run = paragraph.append_child("w:r");
  std::string_view rest = safe;
  while (!rest.empty()) {
    const std::size_t cut = rest.find_first_of("\t\r\n");
    append_plain(run, rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    run.append_child(rest[cut] == '\t' ? "w:tab" : "w:br");
    // A CR LF pair is one line break.
    const bool pair = rest.compare(cut, 2, "\r\n") == 0;
    rest.remove_prefix(cut + (pair ? 2 : 1));
  }
}

}  // namespace punchtally
