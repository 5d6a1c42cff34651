// The drum menu's copy, paste and initialise of one drum's tone: the values go out as one queued run after the
// drum-select edit, and come back as one undo step.
#include <algorithm>

#include "session/session.h"

namespace pw {

namespace {

using ToneValues = std::array<std::int16_t, DrumToneSendOrder.size()>;

std::size_t clipboardIndex(int field) {
  return static_cast<std::size_t>(std::find(DrumToneFields.begin(), DrumToneFields.end(), field) -
                                  DrumToneFields.begin());
}

}  // namespace

void Session::Copy_Drum() {
  const int sound = state_.CurrentSound;
  const int drum = state_.CurrentDrum;
  for (std::size_t i = 0; i < DrumToneFields.size(); ++i) {
    drumClipboard_.values[i] = program_.drum(drum, sound, DrumToneFields[i]);
  }
  drumClipboard_.filled = true;
  drumClipboard_.sound = sound;
  drumClipboard_.drum = drum;
}

bool Session::Paste_Drum() {
  const int sound = state_.CurrentSound;
  if (!drumClipboard_.filled || !program_.isDrumKit(sound)) return false;
  ToneValues values{};
  for (std::size_t i = 0; i < DrumToneSendOrder.size(); ++i) {
    values[i] = drumClipboard_.values[clipboardIndex(DrumToneSendOrder[i])];
  }
  sendDrumTone(state_.CurrentChannel, sound, state_.CurrentDrum, values, "Paste Drum");
  return true;
}

bool Session::Init_Drum() {
  const int sound = state_.CurrentSound;
  if (!program_.isDrumKit(sound)) return false;
  sendDrumTone(state_.CurrentChannel, sound, state_.CurrentDrum, ToneValues{}, "Initialize Drum");
  return true;
}

void Session::sendDrumTone(int channel, int sound, int drum, const ToneValues& values, const std::string& text) {
  ToneValues before{};
  Begin_Queue();
  ++undoSuppressed_;
  // The instrument changes the drum it has selected: the selection for this Sound goes first.
  const int shownSound = state_.CurrentSound;
  state_.CurrentSound = sound;
  Select_Drum(drum);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int field = DrumToneSendOrder[i];
    // A value the clipboard took from a received program may lie outside the field's range: the instrument gets
    // the value its control would show.
    const int value = DrumField(field).clamp(values[i], models_.drumWaveListLength(program_.drum(drum, sound, 2)));
    before[i] = program_.drum(drum, sound, field);
    editDrum(channel, sound, drum, field, value);
  }
  state_.CurrentSound = shownSound;
  --undoSuppressed_;
  End_Queue();
  // The drum windows refill once the whole run has gone out.
  Send_Queue([this] { notify(CoreEvent::ProgramLoaded); });
  if (undoSuppressed_ == 0) {
    undo_.Record(UndoStep{
        .text = text,
        .mergeKey = {},
        .undo = [this, channel, sound, drum, before, text] { sendDrumTone(channel, sound, drum, before, text); },
        .redo = [this, channel, sound, drum, values, text] { sendDrumTone(channel, sound, drum, values, text); }});
  }
}

}  // namespace pw
