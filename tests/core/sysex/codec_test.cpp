/*
 * Tests the codec between records of 8-bit bytes and system exclusive data bytes of 7 bits each.
 * Pack_SysData treats the record as a stream of bits, lowest bit first, and spreads it over data
 * bytes 7 bits at a time, so 7 record bytes become 8 data bytes; Unpack_SysData reverses this.
 * Get_Field and Put_Field read and write a field by start bit and width, with an optional excess.
 * The DataField versions do the same on the packed form.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/sysex/codec.h"

namespace pw {
namespace {

// mask 0x7F gives valid data bytes; 0xFF gives any record byte.
Bytes randomData(std::mt19937& rng, std::size_t n, int mask) {
  Bytes b(n);
  for (auto& x : b) x = static_cast<Byte>(rng() & mask);
  return b;
}

TEST(Codec, RoundTripsDataAndRecordBytes) {
  // Fixed seeds make every run repeatable.
  std::mt19937 rng(7);
  for (int i = 0; i < 50; ++i) {
    Bytes data = randomData(rng, 400, 0x7F);
    Bytes record = Unpack_SysData(data);
    // 400 data bytes hold 2800 bits, which is exactly 350 record bytes.
    ASSERT_EQ(record.size(), 350u);
    EXPECT_EQ(Pack_SysData(record), data);

    Bytes rec = randomData(rng, 350, 0xFF);
    EXPECT_EQ(Unpack_SysData(Pack_SysData(rec)), rec);
  }
}

TEST(Codec, GroupTablesMatchTheStreamForm) {
  // Group form written out: record b0..b6 -> data d0..d7.
  std::mt19937 rng(3);
  for (int i = 0; i < 200; ++i) {
    Bytes b = randomData(rng, 7, 0xFF);
    Bytes d = Pack_SysData(b);
    ASSERT_EQ(d.size(), 8u);
    // Each data byte takes the next 7 bits of the stream, so record byte b1 gives up its low 6
    // bits to d1 and its top 2 bits to d2.
    EXPECT_EQ(d[0], b[0] & 0x7F);
    EXPECT_EQ(d[1], (b[0] >> 7) | ((b[1] & 0x3F) << 1));
    EXPECT_EQ(d[2], (b[1] >> 6) | ((b[2] & 0x1F) << 2));
    EXPECT_EQ(d[3], (b[2] >> 5) | ((b[3] & 0x0F) << 3));
    EXPECT_EQ(d[4], (b[3] >> 4) | ((b[4] & 0x07) << 4));
    EXPECT_EQ(d[5], (b[4] >> 3) | ((b[5] & 0x03) << 5));
    EXPECT_EQ(d[6], (b[5] >> 2) | ((b[6] & 0x01) << 6));
    EXPECT_EQ(d[7], b[6] >> 1);
  }
}

TEST(Codec, EachStreamBitLandsInOneDataBit) {
  for (int k = 0; k < 350 * 8; ++k) {
    Bytes rec(350, 0);
    rec[k / 8] = static_cast<Byte>(1u << (k % 8));
    Bytes d = Pack_SysData(rec);
    for (int n = 0; n < 400; ++n) {
      // Stream bit k lands in data byte k/7, at bit k%7. For k = 9 (record byte 1, bit 1), that is
      // data byte 1, bit 2.
      const Byte expected = (n == k / 7) ? static_cast<Byte>(1u << (k % 7)) : 0;
      ASSERT_EQ(d[n], expected) << "stream bit " << k << " data byte " << n;
    }
  }
  Bytes rec(7, 0);
  rec[0] = 0x80;
  // Record bit 7 is stream bit 7, so it lands in bit 0 of data byte 1.
  EXPECT_EQ(Pack_SysData(rec), (Bytes{0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(Codec, PartialGroupsDropTheRemainder) {
  // Unpacking 158 data bytes gives 1106 bits, which is 138 whole bytes with 2 bits dropped; 75
  // data bytes give 65, and 23 give 20.
  EXPECT_EQ(Unpack_SysData(Bytes(158, 0x7F)).size(), 138u);  // mix
  EXPECT_EQ(Unpack_SysData(Bytes(75, 0x7F)).size(), 65u);    // effects
  EXPECT_EQ(Unpack_SysData(Bytes(23, 0x7F)).size(), 20u);    // global
  // Packing rounds up: 1104 bits need 158 data bytes, and 520 bits need 75.
  EXPECT_EQ(Pack_SysData(Bytes(138, 0)).size(), 158u);
  EXPECT_EQ(Pack_SysData(Bytes(65, 0)).size(), 75u);
}

TEST(Codec, FieldsStraddlingBoundariesKeepTheirNeighbours) {
  Bytes rec(4, 0xFF);
  // Start bit 7 with width 7 spans bit 7 of byte 0 and bits 0..5 of byte 1, so clearing it leaves
  // 0x7F and 0xC0.
  Put_Field(rec, 7, 7, 0, 0);  // byte 0 bit 7 and byte 1 bits 0..5
  EXPECT_EQ(rec[0], 0x7F);
  EXPECT_EQ(rec[1], 0xC0);
  EXPECT_EQ(rec[2], 0xFF);
  Put_Field(rec, 7, 7, 0, 0x55);
  EXPECT_EQ(Get_Field(rec, 7, 7), 0x55);
  EXPECT_EQ(rec[0] & 0x7F, 0x7F);
  EXPECT_EQ(rec[1] & 0xC0, 0xC0);
}

TEST(Codec, ExcessNotation) {
  Bytes rec(2, 0);
  // With excess 99, -99 is stored as code 0 and 99 as code 198; reading with excess 0 shows the
  // raw code.
  Put_Field(rec, 3, 8, 99, -99);
  EXPECT_EQ(Get_Field(rec, 3, 8, 0), 0);
  EXPECT_EQ(Get_Field(rec, 3, 8, 99), -99);
  Put_Field(rec, 3, 8, 99, 99);
  EXPECT_EQ(Get_Field(rec, 3, 8, 0), 198);
}

TEST(Codec, DataFieldsReadTheSameStreamAsRecordFields) {
  std::mt19937 rng(11);
  Bytes rec = randomData(rng, 350, 0xFF);
  Bytes data = Pack_SysData(rec);
  // Start bits run up to 2699, so even width 8 stays within the 2800 bits of 400 data bytes.
  for (int start = 0; start < 2700; start += 13) {
    for (int width : {1, 5, 7, 8}) {
      ASSERT_EQ(Get_DataField(data, start, width), Get_Field(rec, start, width)) << start << "/" << width;
    }
  }
  Put_DataField(data, 100, 7, 0, 0x2A);
  Put_Field(rec, 100, 7, 0, 0x2A);
  // Writing a field through the packed form must give the same bytes as writing it in the record
  // and packing.
  EXPECT_EQ(Pack_SysData(rec), data);
}

}  // namespace
}  // namespace pw
