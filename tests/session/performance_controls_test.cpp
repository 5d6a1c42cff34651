// Controllers, aftertouch and pitch bend reach the instrument under their OFF-LINE rule; the joystick's controller
// list file is made when it is missing and its lines replace the built-in entries.
#include "core/performance/controller_names.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

class PerformanceControls : public VirtualQsSessionTest {
 protected:
  // Runs what is due on the clock so queued messages reach the instrument. Then it keeps only
  // incoming messages that are not system exclusive (first byte 0xF0), and clears the log so the
  // next call sees only newer traffic.
  std::vector<Bytes> channelMessages() {
    clock.runDue();
    std::vector<Bytes> messages;
    for (const VirtualQsLogEntry& entry : vqs.log()) {
      if (entry.direction == VirtualQsLogEntry::Direction::In && !entry.message.empty() &&
          entry.message.front() != 0xF0) {
        messages.push_back(entry.message);
      }
    }
    vqs.clearLog();
    return messages;
  }
};

TEST_F(PerformanceControls, OnlyTheMixersControllersGoOutOffLine) {
  clock.runDue();
  vqs.clearLog();
  session.Set_OnLine(false);
  // Changing the on-line state may send its own traffic, so the log is cleared after it and not
  // only before.
  vqs.clearLog();
  session.Send_Controller(Delivery::EvenOffLine, 2, 10, 0);
  session.Send_Controller(Delivery::UnlessOffLine, 2, 74, 100);
  session.Send_ChannelPressure(1, 30);
  session.Send_PitchBend(1, 64);
  // Only the EvenOffLine controller gets through: controller 10 on channel 2 becomes 0xB2 0x0A
  // 0x00. The UnlessOffLine controller, aftertouch and bend are held back.
  EXPECT_EQ(channelMessages(), (std::vector<Bytes>{{0xB2, 0x0A, 0x00}}));
  session.Set_OnLine(true);
  vqs.clearLog();
  session.Send_Controller(Delivery::UnlessOffLine, 2, 74, 100);
  session.Send_ChannelPressure(1, 30);
  session.Send_PitchBend(1, 64);
  // On-line all three go out. Controller 74 value 100 becomes 0x4A 0x64. A bend of 64 arrives as
  // low byte 0x00 and high byte 0x40, so the value given is the high seven bits.
  EXPECT_EQ(channelMessages(), (std::vector<Bytes>{{0xB2, 0x4A, 0x64}, {0xD1, 30}, {0xE1, 0x00, 0x40}}));
}

TEST_F(PerformanceControls, AMissingControllerListIsWrittenWithAHundredLines) {
  const auto path = world.folder / "joycnt.ini";
  // With the file gone, the next call returns the built-in list and writes it out.
  std::filesystem::remove(path);
  const std::vector<std::string> list = session.Joystick_ControllerList();
  EXPECT_EQ(list, builtInControllerList());
  FileRead<Bytes> written = readWholeFile(path);
  ASSERT_TRUE(written);
  const std::string text(written->begin(), written->end());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100);
  EXPECT_EQ(text.substr(0, 15), "0:Bank Change\r\n");
  EXPECT_NE(text.find("1:Modulation Wh\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("99: CC\r\n"), std::string::npos);

  // Two lines with a bare LF and no line end after the last. They replace entries 0 and 1, entry 2
  // onward stays built-in, and the list keeps its 100 entries.
  ASSERT_TRUE(writeFileAtomically(path, Bytes{'7', ':', 'V', 'o', 'l', '\n', '1', ':', 'M', 'W'}).ok());
  const std::vector<std::string> edited = session.Joystick_ControllerList();
  ASSERT_EQ(edited.size(), 100u);
  EXPECT_EQ(edited[0], "7:Vol");
  EXPECT_EQ(edited[1], "1:MW");
  EXPECT_EQ(edited[2], "2:Breth Control\"");
}

}  // namespace
}  // namespace pw::test
