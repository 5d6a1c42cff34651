#include "core/effects/effects_record.h"

#include <algorithm>

#include "core/sysex/catalogue.h"

namespace pw {

namespace {

// The data characters of a dump; a short dump gives fewer (missing bits read as 0).
ByteView dataOf(ByteView dump) {
  if (dump.size() <= FrameLength) return {};
  return dump.subspan(FrameLength, std::min(EffectsPackedChars, dump.size() - FrameLength));
}

int decodeCode(int code, FxCoding coding) {
  switch (coding) {
    case FxCoding::Plus99: return code - 99;
    case FxCoding::Horn: return Horn_Decode(code);
    default: return code;
  }
}

int encodeValue(int value, FxCoding coding) {
  switch (coding) {
    case FxCoding::Plus99: return value + 99;
    case FxCoding::Horn: return Horn_Encode(value);
    default: return value;
  }
}

void decodeRow(ByteView data, const EffectsField& f, EffectsRecord& r) {
  if (f.start < 0) return;
  const int type = f.typeParam ? r.Params[static_cast<std::size_t>(f.typeParam)] : 0;
  if (!effectsFieldPresent(f, type)) return;
  const FxForm form = effectsForm(f, type);
  r.Params[static_cast<std::size_t>(f.param)] =
      static_cast<std::int16_t>(decodeCode(Get_DataField(data, f.start, form.width), form.coding));
}

// Puts a code into the dump's data characters, leaving every other bit as it was.
bool putCode(Bytes& dump, int start, int width, int code) {
  const std::size_t lastChar = static_cast<std::size_t>(start + width - 1) / 7;
  if (dump.size() < FrameLength + lastChar + 1) return false;
  const auto first = dump.begin() + static_cast<std::ptrdiff_t>(FrameLength);
  const auto end = first + static_cast<std::ptrdiff_t>(lastChar + 1);
  Bytes data(first, end);
  Put_DataField(data, start, width, 0, code);
  std::copy(data.begin(), data.end(), first);
  return true;
}

}  // namespace

int Horn_Decode(int code) { return code >= 100 ? code - 128 : code; }
int Horn_Encode(int value) { return (value < 0 ? value + 128 : value) & 0x7F; }

SplitTime Split_EffectsTime(int milliseconds) {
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
  const auto layout = effectsLayout(config);
  // Block types first, so that the fields that hang on them know which form they have.
  for (const EffectsField& f : layout)
    if (f.typeParam == 0) decodeRow(data, f, r);
  for (const EffectsField& f : layout)
    if (f.typeParam != 0) decodeRow(data, f, r);
  return r;
}

bool Put_EffectsParam(Bytes& dump, int config, int param, int value) {
  if (param == EffectsConfigParam)
    return putCode(dump, EffectsConfigBits.start, EffectsConfigBits.width,
                   std::clamp(value, 0, (1 << EffectsConfigBits.width) - 1));
  const EffectsField* f = effectsField(config, param);
  if (!f || f->start < 0) return false;
  int type = 0;
  if (f->typeParam) {
    const EffectsField* typeRow = effectsField(config, f->typeParam);
    if (!typeRow) return false;
    type = Get_DataField(dataOf(dump), typeRow->start, typeRow->form.width);
  }
  if (!effectsFieldPresent(*f, type)) return false;
  const FxForm form = effectsForm(*f, type);
  const auto [lo, hi] = effectsRange(config, *f, form);
  return putCode(dump, f->start, form.width, encodeValue(std::clamp(value, lo, hi), form.coding));
}

std::span<const std::string_view> effectsValueNames(int config, int param, const EffectsRecord& record) {
  const EffectsField* f = effectsField(config, param);
  if (!f) return {};
  if (f->form.coding == FxCoding::Shape && f->typeParam) {
    const EffectsField* typeRow = effectsField(config, f->typeParam);
    const auto types = typeRow ? effectsList(typeRow->list, config) : std::span<const std::string_view>{};
    const int type = record.Params[static_cast<std::size_t>(f->typeParam)];
    if (type >= 0 && type < static_cast<int>(types.size()) &&
        types[static_cast<std::size_t>(type)].find("Flange") != std::string_view::npos)
      return flangeShapes();
    return chorusShapes();
  }
  return effectsList(f->list, config);
}

}  // namespace pw
