/*
 * Tests the patch view that shows the session's current bank, a library list or a name script, and
 * checks what it lets the user save. Each test drives the view through the scripted session
 * fixture. The recording UI's chosen file and its whileOpen hook act as the save dialog. Files are
 * written into a fresh temporary folder and compared with the view's own text.
 */
#include <gtest/gtest.h>

#include "core/files/files_test_support.h"
#include "session/patch_view.h"
#include "session/session_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class PatchViewTest : public test::ScriptedSessionTest {
 protected:
  // A fresh folder per test, so any file found there was written by the test that reads it.
  fs::path dir = test::freshTempDir("patchview");
  PatchView view{session};

  // Keeps every byte of the file, CR and LF included, so the comparisons below see the exact line
  // ends.
  std::string fileText(const fs::path& path) {
    const Bytes bytes = test::fileBytes(path);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(PatchViewTest, TheUserBankInProgramModeGivesItsInstrumentDefinition) {
  // Fills the user bank with a block built from 6, which is why the first name reads S6-0 in the
  // expected texts.
  ASSERT_TRUE(session.banks().storeBlock(DumpKind::Program, UserBank, test::bankOf(DumpKind::Program, 6)).ok());
  view.Show_CurrentBank();
  EXPECT_EQ(view.caption(), "Patch View -  Program Bank 0");
  EXPECT_EQ(view.iniText().rfind("[DEVICE]\r\nBANK=1\r\nTITLE=QS  Program Bank 0\r\nABBREVIATION=QS\r\n0=S6-0", 0), 0u);
  EXPECT_EQ(view.text().rfind(" Program Bank 0\r\n\r\n000 S6-0", 0), 0u);

  // Not into the editor's own folder: the refusal is shown and the dialog comes again.
  ui.chosenFile = world.folder / "bank.ini";
  // Runs while the dialog is open. Once the refusal message has been shown, the next pick moves to
  // the test folder, so the repeated dialog can save.
  ui.whileOpen = [&] {
    if (!ui.messages.empty()) ui.chosenFile = dir / "bank.ini";
  };
  // True although the first pick was refused: the second dialog's file is the one that gets
  // written.
  ASSERT_TRUE(view.Save_InstrumentDefinition());
  EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(ProgramFolderRefusal)});
  EXPECT_FALSE(fs::exists(world.folder / "bank.ini"));
  EXPECT_EQ(fileText(dir / "bank.ini"), view.iniText());
}

TEST_F(PatchViewTest, ALibraryListHasNoInstrumentDefinition) {
  // A library list has no bank behind it, so the text is just its name and one "number name" row
  // per entry.
  view.Displ_PrintGrid("lib.qlp", {{"0", "Piano"}, {"1", "Strings"}});
  EXPECT_EQ(view.text(), "lib.qlp\r\n\r\n0 Piano\r\n1 Strings\r\n");
  EXPECT_FALSE(view.canSaveIni());
}

TEST_F(PatchViewTest, TheScriptIsWrittenWholeAndShownCutAndRemembersItsPath) {
  state.QsModel = 0;
  // cards() hands out references, so each bool& switches the card on in the view itself.
  for (bool& card : view.cards()) card = true;  // every card: far more than the text box shows
  ui.chosenFile = dir / "qs.txt";
  ASSERT_TRUE(view.Create_PatchnameScript());
  const std::string written = fileText(dir / "qs.txt");
  // The script must be longer than PatchViewLimit for the next checks to show that the file holds
  // it whole while the text box shows only the cut.
  ASSERT_GT(written.size(), PatchViewLimit);
  EXPECT_EQ(written, view.patchnameScript());
  EXPECT_EQ(view.text(), Cut_ForDisplay(written));
  EXPECT_EQ(state.ScriptDirectory, (dir / "qs.txt").string());
  EXPECT_NE(written.find("[mode] Drums"), std::string::npos);

  // The script is built again from the model, so a smaller model drops the mix and drum sections
  // that model 0 had.
  state.QsModel = 4;
  const std::string small = view.patchnameScript();
  EXPECT_EQ(small.find("[mode] Mixes"), std::string::npos);
  EXPECT_EQ(small.find("[mode] Drums"), std::string::npos);
}

TEST_F(PatchViewTest, TheNameExportsOfTheCommandLineAreOfferedToo) {
  ui.chosenFile = dir / "qs.midnam";
  ASSERT_TRUE(view.Export_Midnam());
  EXPECT_NE(fileText(dir / "qs.midnam").find("<MIDINameDocument>"), std::string::npos);
  ui.chosenFile = dir / "qs.csv";
  ASSERT_TRUE(view.Export_Csv());
  EXPECT_EQ(fileText(dir / "qs.csv").rfind("Bank,Slot,Name,Bank Select,Program\r\n", 0), 0u);
}

}  // namespace
}  // namespace pw
