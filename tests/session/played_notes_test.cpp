// Notes the user plays reach the virtual instrument under their OFF-LINE rule, and All Notes Off goes out on every
// channel before the program quits, the model changes or the ports close.
#include <functional>

#include "session_fixture.h"

namespace pw::test {
namespace {

class PlayedNotes : public VirtualQsSessionTest {
 protected:
  // The channel messages the instrument took in since the log was cleared.
  std::vector<Bytes> channelMessages() {
    // Unlike a clear, the log is left alone here, so callers clear it themselves before acting.
    clock.runDue();
    std::vector<Bytes> messages;
    for (const VirtualQsLogEntry& entry : vqs.log()) {
      if (entry.direction == VirtualQsLogEntry::Direction::In && !entry.message.empty() &&
          entry.message.front() != 0xF0) {
        messages.push_back(entry.message);
      }
    }
    return messages;
  }
  // Controller 123 value 0 on status 0xB0 through 0xBF, in channel order 0 to 15, as every case
  // below expects to see first.
  static std::vector<Bytes> allNotesOff() {
    std::vector<Bytes> messages;
    for (Byte channel = 0; channel < 16; ++channel) {
      messages.push_back({static_cast<Byte>(0xB0 + channel), 123, 0});
    }
    return messages;
  }
};

TEST_F(PlayedNotes, MousePianoNotesSoundOffLineAndKeyboardNotesDoNot) {
  session.Set_OnLine(false);
  vqs.clearLog();
  // Off-line, the mouse piano note on channel 2 still goes out as 0x92, and its velocity-0 release
  // as 0x82 with velocity 0. The computer keyboard's notes on channel 3 are dropped.
  session.Play_Note(NoteSource::MousePiano, 2, 60, 100);
  session.Play_Note(NoteSource::ComputerKeyboard, 3, 62, 90);
  session.Play_Note(NoteSource::MousePiano, 2, 60, 0);
  session.Play_Note(NoteSource::ComputerKeyboard, 3, 62, 0);
  EXPECT_EQ(channelMessages(), (std::vector<Bytes>{{0x92, 60, 100}, {0x82, 60, 0}}));
  session.Set_OnLine(true);
  vqs.clearLog();
  session.Play_Note(NoteSource::ComputerKeyboard, 3, 62, 90);
  session.Play_Note(NoteSource::ComputerKeyboard, 3, 62, 0);
  EXPECT_EQ(channelMessages(), (std::vector<Bytes>{{0x93, 62, 90}, {0x83, 62, 0}}));
}

TEST_F(PlayedNotes, AllNotesOffSilencesEveryChannelEvenOffLine) {
  session.Set_OnLine(false);
  vqs.clearLog();
  session.All_NotesOff();
  EXPECT_EQ(channelMessages(), allNotesOff());
}

TEST_F(PlayedNotes, NoNoteOutlivesQuittingAModelChangeOrClosedPorts) {
  struct Case {
    const char* name;
    std::function<void(Session&)> act;
  };
  // Four actions that each must send the sixteen All Notes Off messages ahead of any other channel
  // traffic they cause.
  const Case cases[] = {
      {"quitting", [](Session& s) { s.Shutdown(); }},
      {"another model", [](Session& s) { EXPECT_TRUE(s.Change_Model(s.state().QsModel == 0 ? 1 : 0)); }},
      {"MIDI setup Stop", [](Session& s) { s.MidiSetup_Stop(); }},
      {"MIDI setup Start", [](Session& s) { s.MidiSetup_Start(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ports are opened again each round, since an earlier case may have closed them. A note is
    // held so there is something to silence.
    session.link().Open_Ports();
    session.Play_Note(NoteSource::MousePiano, 5, 64, 100);
    vqs.clearLog();
    c.act(session);
    const std::vector<Bytes> sent = channelMessages();
    // Other traffic may follow the silencing, so only the first sixteen messages are compared.
    ASSERT_GE(sent.size(), 16u);
    EXPECT_EQ(std::vector<Bytes>(sent.begin(), sent.begin() + 16), allNotesOff());
  }
}

}  // namespace
}  // namespace pw::test
