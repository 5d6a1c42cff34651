// Notes the user plays on the mouse piano and the computer keyboard, and the All Notes Off that silences whatever
// is left sounding.
#include "session/session.h"

namespace pw {

namespace {

constexpr int AllNotesOffController = 123;

}  // namespace

void Session::Play_Note(NoteSource source, int channel, int note, int velocity) {
  const Delivery delivery = source == NoteSource::MousePiano ? Delivery::EvenOffLine : Delivery::UnlessOffLine;
  link_.SendShort(velocity > 0 ? noteOn(channel, note, velocity) : noteOff(channel, note), delivery);
}

void Session::All_NotesOff() {
  // OFF-LINE too: mouse-piano notes sound regardless, and this is how one left hanging is silenced.
  for (int channel = 0; channel < ChannelCount; ++channel) {
    link_.SendShort(controlChange(channel, AllNotesOffController, 0), Delivery::EvenOffLine);
  }
}

}  // namespace pw
