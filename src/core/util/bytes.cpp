/*
 * Helpers for byte strings: conversion to and from text, joining, hex texts and searches for a
 * byte sequence or a status byte.
 */
#include "core/util/bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/util/no_coverage.h"

namespace pw {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string textOf(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes concat(std::initializer_list<ByteView> parts) {
  Bytes out;
  for (auto p : parts) append(out, p);
  return out;
}

void append(Bytes& to, ByteView from) { to.insert(to.end(), from.begin(), from.end()); }

std::string hexList(ByteView bytes) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ',';
    // %X gives one or two digits, so 0x0E prints as E; the buffer holds two digits and the
    // terminator.
    std::snprintf(buf, sizeof buf, "%X", bytes[i]);
    out += buf;
  }
  return out;
}

std::string hexSpaced(ByteView bytes) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
    out += buf;
  }
  return out;
}

std::size_t findBytes(ByteView haystack, ByteView needle, std::size_t from) {
  // An empty needle or a start at or past the end finds nothing.
  if (needle.empty() || from >= haystack.size()) return npos;
  // The C library's search: headers are looked for across whole 80 KB images, where a byte-by-byte loop is slow.
  const void* at = memmem(haystack.data() + from, haystack.size() - from, needle.data(), needle.size());
  return at ? static_cast<std::size_t>(static_cast<const Byte*>(at) - haystack.data()) : npos;
}

PW_NO_COVERAGE std::size_t findStatusByte(ByteView bytes) {
  constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    // memcpy reads the eight bytes without needing an aligned address.
    std::memcpy(&word, bytes.data() + i, sizeof word);
    // A nonzero AND means some byte of these eight is 0x80 or above; the byte loop below then
    // finds which, starting at this block.
    if ((word & HighBits) != 0) break;
  }
  for (; i < bytes.size(); ++i)
    if (bytes[i] >= 0x80) return i;
  return npos;
}

}  // namespace pw
