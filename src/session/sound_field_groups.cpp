// Several Sound fields changed by one move of the user, undone as one step. A drag that touches more fields as it
// goes (the master slider lifting a stage off its limit) still undoes every one of them: the step keeps the value
// each field had before it was first touched in the drag.
#include <utility>

#include "session/session.h"

namespace pw {

struct Session::SoundFieldGroup {
  std::string mergeKey;
  int channel = 0;
  std::map<std::pair<int, int>, std::int16_t> before;  // (sound, field) -> value before the first change
  std::map<std::pair<int, int>, std::int16_t> after;   // (sound, field) -> value the newest call sent
};

void Session::Send_SoundFields(const std::vector<SoundFieldValue>& edits, const std::string& text,
                               const std::string& mergeKey) {
  const int channel = state_.CurrentChannel;
  const bool continuing = soundFieldGroup_ != nullptr && soundFieldGroup_->mergeKey == mergeKey &&
                          soundFieldGroup_->channel == channel && undo_.merges(mergeKey);
  if (!continuing) {
    soundFieldGroup_ = std::make_shared<SoundFieldGroup>(SoundFieldGroup{.mergeKey = mergeKey, .channel = channel});
  }
  const std::shared_ptr<SoundFieldGroup> group = soundFieldGroup_;
  ++undoSuppressed_;
  for (const SoundFieldValue& edit : edits) {
    if (edit.sound < 0 || edit.sound >= SoundCount || edit.field < 0 || edit.field >= SoundFieldCount) continue;
    const std::pair<int, int> key{edit.sound, edit.field};
    group->before.try_emplace(key, program_.sound(edit.sound, edit.field));
    group->after[key] = static_cast<std::int16_t>(edit.value);
    editSound(channel, edit.sound, edit.field, edit.value);
  }
  --undoSuppressed_;
  if (undoSuppressed_ == 0) {
    undo_.Record(UndoStep{.text = text,
                          .mergeKey = mergeKey,
                          .undo = [this, group] { sendSoundFieldValues(group->channel, group->before); },
                          .redo = [this, group] { sendSoundFieldValues(group->channel, group->after); }});
  }
}

void Session::sendSoundFieldValues(int channel, const std::map<std::pair<int, int>, std::int16_t>& values) {
  for (const auto& [key, value] : values) editSound(channel, key.first, key.second, value);
}

}  // namespace pw
