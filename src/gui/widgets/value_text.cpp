#include "gui/widgets/value_text.h"

#include "core/program/drum_fields.h"
#include "core/program/value_lists.h"
#include "gui/widgets/qt_text.h"

namespace pw::gui {

QString noteNameText(int key) {
  const Labels names = NoteNames();
  if (key < 0 || key >= static_cast<int>(names.size())) return QString::number(key);
  return qText(names[static_cast<std::size_t>(key)]);
}

QString fieldValueText(const FieldRow& row, int value) {
  switch (row.labels.display) {
    case ValueDisplay::Switch:
    case ValueDisplay::Texts:
      if (const auto text = row.labels.text(value)) return qText(*text);
      return QString::number(value);
    case ValueDisplay::NoteName: return noteNameText(value);
    case ValueDisplay::DrumLevel: return qText(DrumLevelText(value));
    case ValueDisplay::DrumFxSend: return qText(DrumFxSendText(value));
    case ValueDisplay::DrumBus: return QString::number(value + 1);
    case ValueDisplay::DrumTuning: return qText(DrumTuningText(value));
    case ValueDisplay::DrumDecay: return qText(DrumDecayText(value));
    case ValueDisplay::DrumVoiceSharing: return qText(DrumVoiceSharingText(value));
    case ValueDisplay::Number:
    case ValueDisplay::WaveGroup:
    case ValueDisplay::Wave:
    case ValueDisplay::DrumGroup:
    case ValueDisplay::DrumWave:
    case ValueDisplay::ModSource: break;
  }
  return QString::number(value);
}

}  // namespace pw::gui
