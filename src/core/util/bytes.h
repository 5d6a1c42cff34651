#pragma once
// Byte strings: every SysEx message and file record is held exactly as it travels on the cable.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

using Byte = std::uint8_t;
using Bytes = std::vector<Byte>;
using ByteView = std::span<const Byte>;

Bytes bytesOf(std::string_view text);  // one byte per character
std::string textOf(ByteView bytes);    // one character per byte
Bytes concat(std::initializer_list<ByteView> parts);
void append(Bytes& to, ByteView from);

// "F0,0,0,E,E,10,..." — upper-case hexadecimal without leading zeros, as the byte-dump windows show it.
std::string hexList(ByteView bytes);
// "F0 00 00 0E ..." — two digits per byte, blank separated, for logs and the CLI.
std::string hexSpaced(ByteView bytes);

// Index of the first occurrence of needle in haystack at or after from, or npos.
inline constexpr std::size_t npos = static_cast<std::size_t>(-1);
std::size_t findBytes(ByteView haystack, ByteView needle, std::size_t from = 0);

// Index of the first byte of 80 hexadecimal or more (a status byte, never a data byte), or npos. Eight bytes at a
// time: whole banks and dump-all files pass through it, and under a fuzzer every byte compared one by one costs.
std::size_t findStatusByte(ByteView bytes);

}  // namespace pw
