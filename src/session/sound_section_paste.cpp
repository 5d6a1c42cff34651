// A section of one Sound copied onto another: the edits are queued, sent paced, and undone as one step.
#include <vector>

#include "session/session.h"

namespace pw {

// Reads fields firstField through lastField of the source Sound in order and sends them to the
// same fields of the target Sound on the current channel. A section with firstField 10 and
// lastField 13 copies four values. If either sound is out of range or is a drum kit, the paste
// does nothing.
void Session::Paste_SoundSection(const SoundSection& section, int fromSound, int toSound) {
  const auto isSound = [](int sound) { return sound >= 0 && sound < SoundCount; };
  if (!isSound(fromSound) || !isSound(toSound) || program_.isDrumKit(fromSound) || program_.isDrumKit(toSound)) {
    return;
  }
  std::vector<std::int16_t> values;
  for (int field = section.firstField; field <= section.lastField; ++field) {
    values.push_back(program_.sound(fromSound, field));
  }
  sendSoundSection(state_.CurrentChannel, toSound, section.firstField, values, "Paste " + std::string(section.name));
}

// Takes each field's old value just before editing it. Undo sends that list back through this same
// function and redo sends values again. The step is recorded only when no outer suppression is
// still counted.
void Session::sendSoundSection(int channel, int sound, int firstField, const std::vector<std::int16_t>& values,
                               const std::string& text) {
  std::vector<std::int16_t> before;
  Begin_Queue();
  ++undoSuppressed_;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int field = firstField + static_cast<int>(i);
    before.push_back(program_.sound(sound, field));
    editSound(channel, sound, field, values[i]);
  }
  --undoSuppressed_;
  End_Queue();
  // The editors refill once the whole run has gone out.
  Send_Queue([this] { notify(CoreEvent::ProgramLoaded); });
  if (undoSuppressed_ == 0) {
    undo_.Record(UndoStep{.text = text,
                          .mergeKey = {},
                          .undo = [this, channel, sound, firstField, before,
                                   text] { sendSoundSection(channel, sound, firstField, before, text); },
                          .redo = [this, channel, sound, firstField, values,
                                   text] { sendSoundSection(channel, sound, firstField, values, text); }});
  }
}

}  // namespace pw
