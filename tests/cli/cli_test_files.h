#pragma once
// Files for the command-line tests, made from the default dumps and from random records, written into a
// temporary folder.

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"

namespace pw::test {

// The default dump of the kind, addressed with the opcode and number, its data bytes random 7-bit values: any
// record the decoders may meet, drum kits and out-of-range values included.
Bytes randomDump(DumpKind kind, std::mt19937& rng, Byte opcode, Byte number);
Bytes randomDump(DumpKind kind, std::mt19937& rng);  // the kind's user opcode, number 0

// The default program with this name written into it.
Bytes namedProgram(std::string_view name, Byte number = 0);
// A program message whose ten name codes are given (character code - 32, 0..127).
Bytes programWithNameCodes(const std::array<int, 10>& codes);

// `count` random dumps of a kind, numbered 0.., one after the other.
Bytes randomBlock(DumpKind kind, std::size_t count, std::mt19937& rng);
// The dump-all layout with random records and the default global data.
Bytes randomDumpAll(std::mt19937& rng);

// Writes the bytes to folder/name and returns the path.
std::filesystem::path writeFile(const std::filesystem::path& folder, const std::string& name, ByteView bytes);
Bytes readFile(const std::filesystem::path& path);

// A sound library record: an 80-character description and a 160-character sound text of the given mode.
Bytes soundRecord(std::string_view description, int mode, std::mt19937& rng);
// An effects library record: an 85-character description and an effects dump.
Bytes effectsRecord(std::string_view description, ByteView effectsDump);

}  // namespace pw::test
