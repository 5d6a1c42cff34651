/*
 * Starts each key with the item type's byte, so equal bytes of different types never match. The
 * per-type content key follows, or the raw record for sounds.
 */
#include "cli/content_key.h"

#include "core/files/content_key.h"

namespace pw::cli {

Bytes contentKey(ItemType type, ByteView bytes) {
  Bytes key{static_cast<Byte>(type)};
  switch (type) {
    case ItemType::Program: append(key, itemContentKey(DumpKind::Program, bytes)); break;
    case ItemType::Mix: append(key, itemContentKey(DumpKind::Mix, bytes)); break;
    case ItemType::Effects: append(key, itemContentKey(DumpKind::Effects, bytes)); break;
    case ItemType::Global: append(key, itemContentKey(DumpKind::Global, bytes)); break;
    case ItemType::Sound: append(key, bytes); break;
  }
  return key;
}

}  // namespace pw::cli
