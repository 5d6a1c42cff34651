/*
 * Decodes an effects dump's packed data characters into a parameter record and writes single
 * parameters back into a stored dump. Every field position and code conversion comes from the
 * configuration's layout: effectsLayout, effectsField and effectsRow pick the bits and code for a
 * field, and for a field that hangs on a block type, for the type stored. The record holds type
 * parameters, so decoding reads them before the fields that depend on them. Writing takes the
 * block type from the dump's own bits instead, so a type has to be written before the fields that
 * depend on it.
 */
#include "core/effects/effects_record.h"

#include <algorithm>

#include "core/sysex/catalogue.h"

namespace pw {

namespace {

// The data characters of a dump; a short dump gives fewer (missing bits read as 0).
ByteView dataOf(ByteView dump) {
  // A dump no longer than its frame has no data; a dump with fewer than 75 data characters gives
  // what it has, and reads past its end yield 0 bits.
  if (dump.size() <= FrameLength) return {};
  return dump.subspan(FrameLength, std::min(EffectsPackedChars, dump.size() - FrameLength));
}

// The value of a row's own type parameter in the record (0 for a row without one).
int typeOf(const EffectsField& f, const EffectsRecord& r) {
  // The type parameter is itself a record index, so it must already have been decoded for the
  // value to be meaningful.
  return f.typeParam ? r.Params[static_cast<std::size_t>(f.typeParam)] : 0;
}

// Unstored fields and fields absent for the current type leave the record's entry at 0. The value
// lands at the row's number, which the layout chooses for that type.
void decodeRow(ByteView data, const EffectsField& f, EffectsRecord& r) {
  if (!f.stored) return;
  const int type = typeOf(f, r);
  if (!effectsFieldPresent(f, type)) return;
  const FieldRow row = effectsRow(f, type);
  r.Params[static_cast<std::size_t>(row.number)] =
      static_cast<std::int16_t>(row.fromCode(Get_DataField(data, row.bit, row.width)));
}

// Puts a code into the dump's data characters, leaving every other bit as it was.
bool putCode(Bytes& dump, int start, int width, int code) {
  // Seven bits per data character: a field at bit 70 with width 4 ends at bit 73, in character 10,
  // so the dump needs at least FrameLength + 11 bytes.
  const std::size_t lastChar = static_cast<std::size_t>(start + width - 1) / 7;
  if (dump.size() < FrameLength + lastChar + 1) return false;
  const auto first = dump.begin() + static_cast<std::ptrdiff_t>(FrameLength);
  const auto end = first + static_cast<std::ptrdiff_t>(lastChar + 1);
  // Only the characters up to the last one touched are copied out and back, so every byte after
  // them stays as it was.
  Bytes data(first, end);
  Put_DataField(data, start, width, 0, code);
  std::copy(data.begin(), data.end(), first);
  return true;
}

}  // namespace

SplitTime Split_EffectsTime(int milliseconds) {
  // Integer division truncates toward zero: 57 gives 5 and 7, and 1199 gives 119 and 9.
  const int tens = milliseconds / 10;
  return {tens, milliseconds - 10 * tens};
}

int Join_EffectsTime(int tens, int units) { return tens * 10 + units; }

int effectsConfigOf(ByteView dump) {
  return Get_DataField(dataOf(dump), EffectsConfigBits.start, EffectsConfigBits.width);
}

std::string Effects_ConfigName(ByteView dump, bool title) {
  return std::string(title ? " FX " : " ") + std::string(effectsConfigListName(effectsConfigOf(dump)));
}

EffectsRecord Decode_Effects(ByteView dump) {
  EffectsRecord r;
  const ByteView data = dataOf(dump);
  const int config = Get_DataField(data, EffectsConfigBits.start, EffectsConfigBits.width);
  r.Params[EffectsConfigParam] = static_cast<std::int16_t>(config);
  // Configurations without a layout leave every parameter but the configuration at 0.
  const auto layout = effectsLayout(config);
  // Block types first, so that the fields that hang on them know which form they have.
  for (const EffectsField& f : layout)
    if (f.typeParam == 0) decodeRow(data, f, r);
  for (const EffectsField& f : layout)
    if (f.typeParam != 0) decodeRow(data, f, r);
  return r;
}

bool Put_EffectsParam(Bytes& dump, int config, int param, int value) {
  // The configuration needs no layout lookup; the value is clamped to what its 4 bits hold, 0..15.
  if (param == EffectsConfigParam)
    return putCode(dump, EffectsConfigBits.start, EffectsConfigBits.width,
                   std::clamp(value, 0, (1 << EffectsConfigBits.width) - 1));
  const EffectsField* f = effectsField(config, param);
  if (!f || !f->stored) return false;
  int type = 0;
  if (f->typeParam) {
    const EffectsField* typeRow = effectsField(config, f->typeParam);
    if (!typeRow) return false;
    // The type comes from the dump, not from a record, so it reflects the last type written.
    type = Get_DataField(dataOf(dump), typeRow->row.bit, typeRow->row.width);
  }
  if (!effectsFieldPresent(*f, type)) return false;
  const FieldRow row = effectsRow(*f, type);
  // The value is clamped to the row's range before encoding, so out-of-range edits are stored at
  // the nearest limit.
  return putCode(dump, row.bit, row.width, row.toCode(row.clamp(value)));
}

std::span<const std::string_view> effectsValueNames(int config, int param, const EffectsRecord& record) {
  const EffectsField* f = effectsField(config, param);
  if (!f) return {};
  // Names depend on the type held in the record: the same parameter can read as text under one
  // type and as a number under another.
  const FieldRow row = effectsRow(*f, typeOf(*f, record));
  return row.labels.display == ValueDisplay::Texts ? row.labels.texts : std::span<const std::string_view>{};
}

}  // namespace pw
