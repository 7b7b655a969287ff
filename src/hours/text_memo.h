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
// a few dozen clock times over and over, and comparing a text's 16 bytes as
// two numbers costs less than reading it again. The reading must depend on the
// text alone. A longer text, or one that finds its places taken, is read every
// time; nothing else changes.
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

  // The text's first and last bytes, overlapping where the text is short, and
  // its length: together they are the text.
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

  template <std::size_t BYTES>
  static std::uint64_t load(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, BYTES);
    return word;
  }

  // Loads of a fixed size, so that no byte is copied to memory and read back.
  static Key key_of(std::string_view text) {
    const char* const bytes = text.data();
    const std::size_t length = text.size();
    Key key;
    key.length = length;
    if (length >= 8) {
      key.low = load<8>(bytes);
      key.high = load<8>(bytes + length - 8);
    } else if (length >= 4) {
      key.low = load<4>(bytes);
      key.high = load<4>(bytes + length - 4);
    } else {
      for (std::size_t i = 0; i < length; ++i)
        key.low |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return key;
  }

  std::array<Slot, SLOTS> slots_{};
};

}  // namespace punchtally::detail
