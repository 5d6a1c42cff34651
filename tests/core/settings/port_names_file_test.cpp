// The file of chosen MIDI device names beside the settings file: it reads back what was written, keeps names of
// any text, and takes what it knows from a file that holds more or less.
#include <gtest/gtest.h>

#include "core/settings/port_names_file.h"
#include "support/test_paths.h"

namespace pw::test {
namespace {

TEST(PortNamesFileTest, NamesReadBackAsWritten) {
  const std::filesystem::path folder = freshTempDir("port-names");
  const std::filesystem::path file = portNamesFileBeside(folder / "patchwright.ini");
  EXPECT_EQ(file, folder / "patchwright-ports.ini");
  const PortNames names{.ExternalIn = "USB MIDI:USB MIDI MIDI 1 24:0", .MidiInQs = "QS=out", .MidiOutQs = ""};
  ASSERT_TRUE(Write_PortNames(file, names));
  EXPECT_EQ(Read_PortNames(file), names);
  EXPECT_EQ(portNamesText(names), "ExternalIn=USB MIDI:USB MIDI MIDI 1 24:0\r\nMidiInQs=QS=out\r\nMidiOutQs=\r\n");
}

TEST(PortNamesFileTest, AMissingFileHasNoNamesAndStrangeLinesAreLeftOut) {
  EXPECT_EQ(Read_PortNames(freshTempDir("port-names") / "none.ini"), PortNames{});
  EXPECT_EQ(parsePortNames("junk\nMidiOutQs=Virtual QS\nColour=blue\nMidiInQs"),
            (PortNames{.MidiOutQs = "Virtual QS"}));
  EXPECT_EQ(portNamesText({.MidiInQs = "two\r\nlines"}), "ExternalIn=\r\nMidiInQs=twolines\r\nMidiOutQs=\r\n");
}

}  // namespace
}  // namespace pw::test
