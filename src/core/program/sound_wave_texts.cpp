/*
 * Unpacks a stored program and names what each of its four Sounds plays, giving " DRUM" for a drum
 * kit.
 */
#include "core/program/sound_wave_texts.h"

namespace pw {

std::array<std::string, SoundCount> Sound_WaveTexts(ByteView program, const ModelTables& tables) {
  std::array<std::string, SoundCount> texts{};
  ProgramRecord record;
  // A message of the wrong length leaves all four texts empty.
  if (!Unpack_Program(program, record)) return texts;
  for (int sound = 0; sound < SoundCount; ++sound) {
    texts[static_cast<std::size_t>(sound)] =
        record.isDrumKit(sound) ? std::string(" DRUM")
                                : tables.waveName(record.sound(sound, WaveGroupField), record.sound(sound, WaveField));
  }
  return texts;
}

}  // namespace pw
