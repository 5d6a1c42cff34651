/*
 * Converts between the 408-byte program message and ProgramRecord. Unpack_Program checks the
 * length, unpacks the data bytes and reads the name codes and then each Sound through Read_Sound;
 * Pack_Program writes the same fields into a zero-filled record and wraps the packed bytes in a
 * message. Each Sound's mode field is handled first, since it decides whether drum rows or normal
 * rows plus spare bits follow. Both directions place fields with the same tables and start bits,
 * so they must stay in step.
 */
#include "core/program/program_record.h"

#include <algorithm>

#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"

namespace pw {

namespace {

void readDrums(ByteView bytes, int soundStart, ProgramRecord& record, int slot) {
  for (int d = 0; d < DrumCount; ++d) {
    const int drumStart = soundStart + drumStartBit(d);
    for (const FieldRow& row : DrumFieldTable())
      record.drum(d, slot, row.number) = static_cast<std::int16_t>(Get_Field(bytes, row.at(drumStart)));
  }
}

void writeDrums(Bytes& bytes, int soundStart, const ProgramRecord& record, int slot) {
  for (int d = 0; d < DrumCount; ++d) {
    const int drumStart = soundStart + drumStartBit(d);
    for (const FieldRow& row : DrumFieldTable()) Put_Field(bytes, row.at(drumStart), record.drum(d, slot, row.number));
  }
}

// Moves a Sound-relative field into the record's bit stream, e.g. the spare bits (start 676) of
// Sound 1, whose start is 80 + 680 = 760, land at bit 1436.
BitField atSound(const BitField& field, int soundStart) {
  return {.start = soundStart + field.start, .width = field.width, .excess = field.excess};
}

}  // namespace

void Read_Sound(ByteView bytes, int sound, ProgramRecord& record, int slot) {
  const int start = soundStartBit(sound);
  const auto s = static_cast<std::size_t>(slot);
  // The mode is read before isDrumKit asks for it, so this read must come first.
  record.sound(slot, ModeField) = static_cast<std::int16_t>(Get_Field(bytes, SoundField(ModeField).at(start)));
  if (record.isDrumKit(slot)) {
    readDrums(bytes, start, record, slot);
    // A drum kit keeps Sound Enable at its own bit; the slot's normal fields 1..119 and spare bits
    // keep their old values.
    record.sound(slot, SoundEnableField) =
        static_cast<std::int16_t>(Get_Field(bytes, atSound(DrumKitEnableField, start)));
    return;
  }
  for (const FieldRow& row : SoundFieldTable().subspan(1))
    record.sound(slot, row.number) = static_cast<std::int16_t>(Get_Field(bytes, row.at(start)));
  record.SpareBits[s] = static_cast<std::int16_t>(Get_Field(bytes, atSound(SpareBitsField, start)));
}

bool Unpack_Program(ByteView dump, ProgramRecord& record) {
  if (dump.size() != ProgramDumpLength) return false;
  const Bytes bytes = Unpack_SysData(dump.subspan(ProgramDataOffset, ProgramDataBytes));
  for (int k = 0; k < ProgramNameLength; ++k)
    record.NameCodes[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(Get_Field(bytes, nameCharField(k)));
  record.ProgramName = nameFromCodes(record.NameCodes);
  // Sound s is read into slot s, so slot 4 (the clipboard) is never written here.
  for (int s = 0; s < SoundCount; ++s) Read_Sound(bytes, s, record, s);
  return true;
}

Bytes Pack_Program(const ProgramRecord& record, int qsModel) {
  // Zero fill leaves every bit that no field is written to at 0, e.g. the normal-Sound bits of a
  // drum kit.
  Bytes bytes(ProgramRecordBytes, 0);
  for (int k = 0; k < ProgramNameLength; ++k) {
    // Codes above 95 are stored as 95, e.g. 120 becomes 95.
    const int code = std::min<int>(record.NameCodes[static_cast<std::size_t>(k)], NameCodeLimit);
    Put_Field(bytes, nameCharField(k), code);
  }
  Put_Field(bytes, ReservedFlagField, 0);
  // Only models 0, 1 and 2 set the flag; any other value, negative included, clears it.
  Put_Field(bytes, ModelFlagField, qsModel >= 0 && qsModel <= 2 ? 1 : 0);

  for (int s = 0; s < SoundCount; ++s) {
    const int start = soundStartBit(s);
    Put_Field(bytes, SoundField(ModeField).at(start), record.sound(s, ModeField));
    if (record.isDrumKit(s)) {
      writeDrums(bytes, start, record, s);
      Put_Field(bytes, atSound(DrumKitEnableField, start), record.sound(s, SoundEnableField));
      continue;
    }
    for (const FieldRow& row : SoundFieldTable().subspan(1))
      Put_Field(bytes, row.at(start), record.sound(s, row.number));
    Put_Field(bytes, atSound(SpareBitsField, start), record.SpareBits[static_cast<std::size_t>(s)]);
  }

  Bytes message(QsHeader.begin(), QsHeader.end());
  message.reserve(ProgramDumpLength);
  message.push_back(static_cast<Byte>(Opcode::EditProgramDump));
  message.push_back(0);
  append(message, Pack_SysData(bytes));
  message.push_back(0xF7);
  return message;
}

}  // namespace pw
