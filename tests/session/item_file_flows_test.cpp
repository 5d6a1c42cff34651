/*
 * Checks the single-item file flows. Save_ItemFile asks for a path with a title and default name
 * specific to the kind, then writes the message unchanged, and Load_ItemFile reads it back. Files
 * with the wrong length, header, opcode or part are refused with a reason naming the file. A
 * mix-with-programs unit is a mix, sixteen programs and one effects block joined by position.
 * Split_MixWithPrograms and Build_MixWithPrograms convert between those two forms, and an
 * incomplete unit is refused before any dialog opens.
 */
#include <gtest/gtest.h>

#include "core/files/item_file.h"
#include "core/files/mix_with_programs.h"
#include "core/files/files_test_support.h"
#include "session/scripted_ui.h"
#include "session/file_flows/save_flows.h"
#include "support/test_paths.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Every channel gets its own program name and value, so a part read from the wrong position would
// not match.
Bytes unitBytes() {
  MixWithPrograms unit;
  unit.mix = test::namedMix("Stage Mix", 100);
  for (int c = 0; c < 16; ++c)
    unit.programs[c] = test::namedProgram("Chan " + std::to_string(c + 1), Byte(c + 1), 0x02);
  unit.effects = test::markedEffects(5, 1, 0x08);
  return Build_MixWithPrograms(unit);
}

struct ItemCase {
  const char* name;
  ItemKind kind;
  Bytes message;
  const char* fileName;
  std::string dialogName;
  std::string title;
};

std::vector<ItemCase> itemCases() {
  return {
      {"program", ItemKind::Program, test::namedProgram("Grand Pno", 3, 0x02), "p.qsp", "Grand Pno",
       "Save Single QS Program"},
      {"mix", ItemKind::Mix, test::namedMix("Mix One", 4), "m.qsm", "Mix One", "Save Single QS Mix"},
      {"effects", ItemKind::Effects, test::markedEffects(9), "e.syx", "", "Save Single Effect"},
      {"mix with programs", ItemKind::MixWithPrograms, unitBytes(), "u.qmp", "Stage Mix", "QS Mix with Programs"},
  };
}

TEST(ItemFile, EachKindSavesAndLoadsByteForByte) {
  const fs::path dir = test::freshTempDir("items");
  for (const auto& c : itemCases()) {
    test::ScriptedUi ui;
    // The scripted UI answers the one save dialog with this path.
    ui.choices.push_back(dir / c.fileName);
    SaveOutcome saved = Save_ItemFile(ui, c.kind, c.message);
    ASSERT_TRUE(saved.saved()) << c.name << ": " << saved.reason;
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].fileName, c.dialogName) << c.name;
    EXPECT_EQ(ui.dialogs[0].title, c.title) << c.name;
    EXPECT_FALSE(ui.dialogs[0].confirmOverwrite) << c.name;
    EXPECT_EQ(test::fileBytes(dir / c.fileName), c.message) << c.name;

    auto loaded = Load_ItemFile(c.kind, dir / c.fileName);
    ASSERT_TRUE(loaded) << c.name << ": " << loaded.reason;
    EXPECT_EQ(*loaded, c.message) << c.name;
  }
}

TEST(ItemFile, TheOpenDialogsListTheirKindFirst) {
  const auto d = itemFileDialog("Load", ItemKind::Effects);
  EXPECT_EQ(d.verb, FileDialogRequest::Verb::Open);
  EXPECT_EQ(d.title, "Load Single Effect");
  ASSERT_EQ(d.filters.size(), 3u);
  EXPECT_EQ(d.filters[0], (std::pair<std::string, std::string>{"Single Effect (*.qfx)", "*.qfx"}));
  EXPECT_EQ(d.filters[1], (std::pair<std::string, std::string>{"Sysex (*.syx)", "*.syx"}));
  EXPECT_EQ(d.filters[2], (std::pair<std::string, std::string>{"All files (*.*)", "*.*"}));
}

TEST(ItemFile, RefusesFilesThatAreNotTheirKindWithTheReason) {
  const fs::path dir = test::freshTempDir("items-bad");
  const Bytes program = test::namedProgram("P", 1);
  Bytes badUnit = unitBytes();
  // A mix is 166 bytes and a program 408, so 166 + 408 * 4 = 1798 is where channel 5's program
  // starts, as the expected reason shows. The changed byte is 5 bytes into that program.
  badUnit[166 + 408 * 4 + 5] = 0x0E;  // channel 5's program carries a mix opcode
  struct Case {
    const char* name;
    ItemKind kind;
    Bytes bytes;
    const char* reasonPart;
  } cases[] = {
      {"empty", ItemKind::Program, {}, "it has 0 bytes, a single program file has 408"},
      {"a mix as program", ItemKind::Program, Bytes(408, 0x00), "does not start with the QS header"},
      {"one byte more", ItemKind::Program, test::joined({program, Bytes{0xF7}}), "it has 409 bytes"},
      {"a program as mix", ItemKind::Mix, Bytes(program.begin(), program.begin() + 166),
       "opcode 00 is not that of a mix"},
      {"effects without end", ItemKind::Effects, Bytes(DefaultEffectsDump().begin(), DefaultEffectsDump().end() - 1),
       "it has 82 bytes"},
      {"unit with a wrong part", ItemKind::MixWithPrograms, badUnit, "the program of channel 5 at offset 1798"},
      {"a bank as unit", ItemKind::MixWithPrograms, Bytes(6776, 0), "it has 6776 bytes"},
  };
  for (const auto& c : cases) {
    const fs::path file = dir / (std::string(c.name) + ".syx");
    test::writeFile(file, c.bytes);
    auto loaded = Load_ItemFile(c.kind, file);
    EXPECT_FALSE(loaded) << c.name;
    EXPECT_NE(loaded.reason.find(file.string()), std::string::npos) << c.name << ": " << loaded.reason;
    EXPECT_NE(loaded.reason.find(c.reasonPart), std::string::npos) << c.name << ": " << loaded.reason;
  }
  EXPECT_FALSE(Load_ItemFile(ItemKind::Program, dir / "missing.qsp"));
}

TEST(ItemFile, AnIncompleteUnitIsNotSaved) {
  test::ScriptedUi ui;
  ui.choices.push_back(fs::path("/never"));
  // 6000 bytes falls short of a whole unit, so the save stops with a message giving the length
  // before any dialog is shown.
  const Bytes shortUnit(6000, 0);
  SaveOutcome out = Save_ItemFile(ui, ItemKind::MixWithPrograms, shortUnit);
  EXPECT_FALSE(out.saved());
  EXPECT_TRUE(ui.dialogs.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], " Incomplete data 6000");
}

TEST(ItemFile, ACancelledDialogWritesNothing) {
  // No chosen path is queued, so the dialog returns cancelled and no message is shown.
  test::ScriptedUi ui;
  SaveOutcome out = Save_ItemFile(ui, ItemKind::Program, DefaultProgramDump());
  EXPECT_EQ(out.status, SaveOutcome::Status::Cancelled);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ItemFile, UnitSplitsIntoItsPartsByPosition) {
  const Bytes unit = unitBytes();
  auto parts = Split_MixWithPrograms(unit);
  ASSERT_TRUE(parts) << parts.reason;
  EXPECT_EQ(Mix_Name(parts->mix), "Stage Mix ");
  // Names are padded with blanks to ten characters: "Chan 1" gets four, "Chan 10" gets three, and
  // the mix name gets one.
  for (int c = 0; c < 16; ++c)
    EXPECT_EQ(Program_Name(parts->programs[c]), "Chan " + std::to_string(c + 1) + (c < 9 ? "    " : "   "));
  EXPECT_EQ(parts->effects, test::markedEffects(5, 1, 0x08));
  EXPECT_EQ(Build_MixWithPrograms(*parts), unit);
  // An empty unit builds to no bytes at all.
  EXPECT_EQ(Build_MixWithPrograms({}).size(), 0u);
}

}  // namespace
}  // namespace pw
