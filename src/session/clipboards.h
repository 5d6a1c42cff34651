#pragma once
// The item clipboards of the main window and the bank and library windows: whole dumps with their names, newest
// first.

#include <deque>
#include <string>

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"

namespace pw {

inline constexpr std::size_t ClipboardNameLength = 10;  // programs and mixes
inline constexpr std::size_t EffectsClipboardNameLength = 12;
inline constexpr std::size_t EffectsClipboardTextLength = 85;  // the description kept beside effects

struct ItemClipboard {
  std::deque<Bytes> items;        // newest first
  std::deque<std::string> names;  // parallel to items; effects: descriptions padded or cut to 85 characters
  std::string newestName;         // programs and mixes 10 characters, effects the first 12 of the description
  bool hasEntry = false;

  void clear() {
    items.clear();
    names.clear();
    newestName.clear();
    hasEntry = false;
  }
  const Bytes* newest() const { return items.empty() ? nullptr : &items.front(); }
};

struct Clipboards {
  ItemClipboard ProgramClipboard;
  ItemClipboard MixClipboard;
  ItemClipboard EffectsClipboard;

  ItemClipboard& of(DumpKind kind) {
    switch (kind) {
      case DumpKind::Mix: return MixClipboard;
      case DumpKind::Effects: return EffectsClipboard;
      default: return ProgramClipboard;
    }
  }
};

}  // namespace pw
