// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/shared_text.h"

#include <array>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "error/value_error.h"

namespace punchtally {

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Every text kept so far, numbered from 1 in the order first kept. Texts are
// found by number in blocks that never move and whose places are written once,
// before their numbers are given out, so a number reads its text without the
// lock. The list of blocks lies in static storage, all zero until used, so
// the room for every number costs no memory until it is used.
constexpr std::size_t BLOCK_BITS = 12;
constexpr std::size_t BLOCK_SIZE = std::size_t{1} << BLOCK_BITS;
using Block = std::array<const std::string*, BLOCK_SIZE>;
std::array<Block*, (std::size_t{1} << 32) / BLOCK_SIZE> blocks{};

class TextPool {
 public:
  std::uint32_t keep(std::string_view text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = numbers_.find(text);
    if (found != numbers_.end()) return found->second;
    if (next_ == 0) throw ValueError("More than 4294967295 different texts: the report is too large to read.");
    const std::uint32_t number = next_++;
    const auto kept = numbers_.emplace(std::string(text), number).first;
    Block*& block = blocks[number >> BLOCK_BITS];
    // Left unfilled, since each place is written before it is read, and never
    // freed, as the pool is not: its texts may be read to the end.
    if (block == nullptr) block = new Block;
    (*block)[number & (BLOCK_SIZE - 1)] = &kept->first;
    return number;
  }

 private:
  std::mutex mutex_;
  // The map's nodes never move, so the blocks may point at its keys.
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> numbers_;
  std::uint32_t next_ = 1;
};

const std::string& text_of(std::uint32_t number) { return *(*blocks[number >> BLOCK_BITS])[number & (BLOCK_SIZE - 1)]; }

TextPool& pool() {
  // Never destroyed: values in other static objects may still hold its texts
  // while the program ends.
  static TextPool* const kept = new TextPool;
  return *kept;
}

// The texts this thread asked for last, by a cheap hash of their bytes, so
// that the rows of a report find theirs without taking the pool's lock.
constexpr unsigned RECENT_BITS = 9;
thread_local std::array<std::uint32_t, std::size_t{1} << RECENT_BITS> recent{};

std::size_t recent_slot(std::string_view text) {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  const std::size_t length = text.size();
  if (length >= 8) {
    std::memcpy(&head, text.data(), 8);
    std::memcpy(&tail, text.data() + length - 8, 8);
  } else {
    std::memcpy(&head, text.data(), length);
  }
  const std::uint64_t mixed = (head * 0x9e3779b97f4a7c15u) ^ (tail * 0xc2b2ae3d27d4eb4fu) ^ length;
  return static_cast<std::size_t>(mixed >> (64 - RECENT_BITS));
}

}  // namespace

SharedText::SharedText(std::string_view text) {
  if (text.empty()) return;
  std::uint32_t& slot = recent[recent_slot(text)];
  if (slot == 0 || text_of(slot) != text) slot = pool().keep(text);
  number_ = slot;
}

const std::string& SharedText::str() const {
  static const std::string empty;
  return number_ == 0 ? empty : text_of(number_);
}

}  // namespace punchtally
