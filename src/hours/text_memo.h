// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace punchtally::detail {

// The readings of short texts, each read once: a report prints a few days and
// a few dozen clock times over and over, and comparing two words costs less
// than reading a text again. The reading must depend on the text alone. A
// text longer than two words, or one that finds its places taken, is read
// every time; nothing else changes.
template <class Value>
class TextMemo {
 public:
  // The reading of text, from read(text) the first time.
  template <class Read>
  std::optional<Value> get(std::string_view text, Read&& read) {
    if (text.size() > KEY_BYTES) return read(text);
    const Key key = key_of(text);
    const std::uint64_t mixed = (key.low * 0x9e3779b97f4a7c15u) ^ (key.high * 0xc2b2ae3d27d4eb4fu) ^ key.length;
    for (std::size_t probe = 0; probe < PROBES; ++probe) {
      Slot& slot = slots_[((mixed >> (64 - SLOT_BITS)) + probe) & (SLOTS - 1)];
      if (!slot.used) {
        slot.used = true;
        slot.key = key;
        slot.value = read(text);
        return slot.value;
      }
      if (slot.key == key) return slot.value;
    }
    return read(text);
  }

 private:
  static constexpr std::size_t KEY_BYTES = 16;
  static constexpr unsigned SLOT_BITS = 8;
  static constexpr std::size_t SLOTS = std::size_t{1} << SLOT_BITS;
  static constexpr std::size_t PROBES = 8;

  // The text's bytes, zeros after them, and its length, which tells a text
  // that ends in zero bytes from a shorter one.
  struct Key {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::uint64_t length = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Slot {
    bool used = false;
    Key key;
    std::optional<Value> value;
  };

  static Key key_of(std::string_view text) {
    std::array<char, KEY_BYTES> bytes{};
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    Key key;
    std::memcpy(&key.low, bytes.data(), 8);
    std::memcpy(&key.high, bytes.data() + 8, 8);
    key.length = text.size();
    return key;
  }

  std::array<Slot, SLOTS> slots_{};
};

}  // namespace punchtally::detail
