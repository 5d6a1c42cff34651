#pragma once
// Walks any file made of QS messages — a single item, a bank, a library, a dump-all image or any concatenation of
// them — and reports each message with its offset, kind, opcode, number and whether it is cut off. Effects
// library records (an 85-character description in front of each message) and sound library records (240
// characters, no message at all) are walked as records with their descriptions. Bytes that are none of these
// are refused with the offset and the reason.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_kinds.h"
#include "core/util/bytes.h"

namespace pw {

// How the bytes are laid out: plain messages, or records with a text in front.
enum class ScanLayout { Messages, EffectsLibrary, SoundLibrary };

struct ScannedMessage {
  std::size_t offset = 0;          // of the message's F0 (of the record for sound library records)
  std::size_t length = 0;          // bytes found for it (less than expected when truncated)
  std::size_t expectedLength = 0;  // the catalogue's length for the opcode (240 for a sound record)
  std::optional<Byte> opcode{};    // none for sound library records
  std::optional<DumpKind> kind{};  // program, mix, effects, global; none for requests, edits and sounds
  std::optional<Byte> number{};    // byte 7 (counting from 1) where the message has one
  bool truncated = false;          // cut off by the end of the bytes or by the start of the next message
  std::string description{};       // effects and sound library records: the text in front, trailing blanks kept
  std::string name{};              // the item's name: program and mix names, the description for records
};

struct MessageScan {
  ScanLayout layout = ScanLayout::Messages;
  std::vector<ScannedMessage> messages{};
  std::optional<FileKind> fileKind{};  // what the whole file is, when its length, name and content agree
  std::string refusal{};               // empty when every byte belonged to a complete message or record

  bool ok() const { return refusal.empty(); }
  bool anyTruncated() const;
};

// The layout is chosen from the name first (".lfx", ".qls"), then from the content: bytes that start with a QS
// message are messages; bytes whose 86th byte starts one are effects library records; a whole number of
// 240-byte records whose sound part starts with a Sound mode (0 or 1) are sound records. `name` may be empty.
[[nodiscard]] MessageScan scanMessages(ByteView bytes, const std::filesystem::path& name = {});
[[nodiscard]] MessageScan scanMessages(ByteView bytes, ScanLayout layout, const std::filesystem::path& name = {});

// Reads the file whole and scans it; a file that cannot be read is refused with the reason.
[[nodiscard]] MessageScan scanFile(const std::filesystem::path& path);

// The opcode's message in words: "user program dump", "edit effects dump", "mix dump request", ...
std::string opcodeName(Byte opcode);

}  // namespace pw
