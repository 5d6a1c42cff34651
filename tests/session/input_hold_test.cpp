// MIDI input waits while a box or a file dialog is open, whoever opens it, and is handled once, in order, when it
// closes; holds nest.
#include <functional>

#include "midi/input_hold.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

class InputHoldTest : public VirtualQsSessionTest {
 protected:
  bool inputRuns() { return session.link().QsInput().InputEventsEnabled(); }

  // While the box is open the instrument is asked for its global data and given time to answer, as the box's own
  // event loop would give it.
  void askWhileOpen() {
    ui.whileOpen = [this] {
      heldInside = !inputRuns();
      session.Request_Dump(RequestGlobal);
      clock.advance(Milliseconds{100});
      decodedInside = ui.count(CoreEvent::GlobalDecoded);
    };
  }

  bool heldInside = false;
  std::size_t decodedInside = 0;
};

TEST_F(InputHoldTest, EveryBoxAndDialogHoldsTheInputUntilItCloses) {
  struct Case {
    const char* name;
    std::function<void(UserInterface&)> open;
  };
  const Case cases[] = {
      {"message", [](UserInterface& u) { u.Show_Message("Done"); }},
      {"question", [](UserInterface& u) { (void)u.Ask_OkCancel("Sure?"); }},
      {"second question box", [](UserInterface& u) { (void)u.A_MESSBOX("Sure?"); }},
      {"model box", [](UserInterface& u) { (void)u.Choose_Model(); }},
      {"file dialog", [](UserInterface& u) { (void)u.Choose_File(FileDialogRequest{}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    askWhileOpen();
    const std::size_t before = ui.count(CoreEvent::GlobalDecoded);
    c.open(session.ui());
    EXPECT_TRUE(heldInside);
    EXPECT_EQ(decodedInside, before);
    EXPECT_TRUE(inputRuns());
    clock.advance(Milliseconds{100});
    EXPECT_EQ(ui.count(CoreEvent::GlobalDecoded), before + 1);
  }
}

TEST_F(InputHoldTest, TheSaveDialogOfAReceivedProgramHoldsWhatComesMeanwhile) {
  state.SaveProgramOnReceive = true;
  session.Request_Dump(RequestEditProgram, 0);
  askWhileOpen();
  clock.advance(Milliseconds{300});
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_TRUE(heldInside);
  EXPECT_EQ(decodedInside, 0u);
  EXPECT_EQ(ui.count(CoreEvent::GlobalDecoded), 1u);
  EXPECT_TRUE(inputRuns());
}

TEST_F(InputHoldTest, HoldsNestAndOnlyTheOutermostLetsTheInputGo) {
  {
    const InputHold outer(&session.link());
    {
      const InputHold inner(&session.link());
      EXPECT_FALSE(inputRuns());
    }
    EXPECT_FALSE(inputRuns());
  }
  EXPECT_TRUE(inputRuns());
  const InputHold none(nullptr);
  EXPECT_TRUE(inputRuns());
}

}  // namespace
}  // namespace pw::test
