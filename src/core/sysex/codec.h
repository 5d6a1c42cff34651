#pragma once
// The 7-in-8 packing of every bulk dump and the bit fields laid into its continuous, least-significant-bit-first
// bit stream. Pure functions; the record layouts live with each record.

#include "core/util/bytes.h"

namespace pw {

// A field of a record's bit stream: `width` bits (1..16) from stream bit `start`; stored code = value + excess.
struct BitField {
  int start = 0;
  int width = 0;
  int excess = 0;
};

// N data bytes give 7N/8 record bytes, group by group; any remainder of fewer than 8 bits is dropped.
Bytes Unpack_SysData(ByteView data);
// Record bytes to data bytes, 7 record bytes a group of 8; a last partial group of k bytes gives k+1 data bytes.
Bytes Pack_SysData(ByteView record);

// Reads stream bits start..start+width-1 of record bytes and returns code - excess. Bits beyond the end read as 0.
int Get_Field(ByteView record, int start, int width, int excess = 0);
inline int Get_Field(ByteView record, const BitField& f) { return Get_Field(record, f.start, f.width, f.excess); }

// Writes the low `width` bits of value + excess into those stream bits; every other bit stays as it was.
void Put_Field(Bytes& record, int start, int width, int excess, int value);
inline void Put_Field(Bytes& record, const BitField& f, int value) {
  Put_Field(record, f.start, f.width, f.excess, value);
}

// Reads a field straight from 7-bit data bytes: stream bit k is bit (k mod 7) of data byte (k div 7).
int Get_DataField(ByteView data, int start, int width, int excess = 0);
// Writes a field straight into 7-bit data bytes, leaving every other bit (and bit 7 of each byte) as it was.
void Put_DataField(Bytes& data, int start, int width, int excess, int value);

}  // namespace pw
