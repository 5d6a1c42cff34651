/*
 * Tests the MIDI name document built from named banks and reads the output back with a small XML
 * parser. The first test feeds hand-made banks holding characters that XML must escape. It checks
 * the prolog, element order, channel assignments and each bank's patch list. The second builds
 * banks from model 0's factory program names, and the third checks that namedBanks drops banks
 * whose names are all blank.
 */
#include "core/patchnames/midnam_document.h"

#include <gtest/gtest.h>

#include "core/models/model_info.h"
#include "core/models/model_loader.h"
#include "core/models/model_tables.h"
#include "support/test_paths.h"
#include "tiny_xml.h"

namespace pw {
namespace {

using test::TinyXml;
using test::XmlElement;

// Gives stem0, stem1 and so on, so each slot's name shows its own index.
std::vector<std::string> numberedNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

// Every PatchBank must select its bank with controller 0 and list each slot with its own program change.
void expectBanksAsGiven(const XmlElement& nameSet, const std::vector<NamedBank>& banks) {
  // There must be one PatchBank per given bank, in the same order.
  const auto patchBanks = nameSet.all("PatchBank");
  ASSERT_EQ(patchBanks.size(), banks.size());
  for (std::size_t i = 0; i < banks.size(); ++i) {
    SCOPED_TRACE(banks[i].label);
    const XmlElement& bank = *patchBanks[i];
    EXPECT_EQ(bank.attributes.at("Name"), banks[i].label);
    const XmlElement& select = bank.only("MIDICommands").only("ControlChange");
    EXPECT_EQ(select.attributes.at("Control"), "0");
    // The controller value is the bank number, e.g. 7 for the bank labelled A3.
    EXPECT_EQ(select.attributes.at("Value"), std::to_string(banks[i].bank.number()));
    const auto patches = bank.only("PatchNameList").all("Patch");
    ASSERT_EQ(patches.size(), banks[i].names.size());
    for (std::size_t slot = 0; slot < patches.size(); ++slot) {
      // Names are compared after exportName, so the builder must apply that same conversion to
      // each name.
      EXPECT_EQ(patches[slot]->attributes.at("Name"), exportName(banks[i].names[slot]));
      EXPECT_EQ(patches[slot]->attributes.at("ProgramChange"), std::to_string(slot));
      // Number is zero-padded (000 for slot 0), so it is compared as an integer here.
      EXPECT_EQ(std::stoi(patches[slot]->attributes.at("Number")), static_cast<int>(slot));
    }
  }
}

TEST(MidnamDocument, WellFormedWithEscapedNamesAndBankSelects) {
  // The first name carries trailing blanks and the last one carries bytes above 0x7F. The second
  // bank fills all 128 slots.
  const std::vector<NamedBank> banks{
      {.bank = Bank(0),
       .label = "UB",
       .names = {"A&B <1>  ", "Say \"hi\"", "it's",
                 "\xA9"
                 "Caf\xE9"}},
      {.bank = Bank(7), .label = "A3", .names = numberedNames("Card", 128)},
  };
  const std::string doc = Build_MidnamDocument({.model = "QS7,8 or QSR", .banks = banks});
  // The document must open with the XML prolog declaring UTF-8, followed by the document type.
  EXPECT_TRUE(doc.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE MIDINameDocument PUBLIC"));
  // Ampersand, angle brackets and both kinds of quote come out as entities, and the first name has
  // lost its trailing blanks.
  EXPECT_NE(doc.find("Name=\"A&amp;B &lt;1&gt;\""), std::string::npos);
  EXPECT_NE(doc.find("Name=\"Say &quot;hi&quot;\""), std::string::npos);
  EXPECT_NE(doc.find("Name=\"it&apos;s\""), std::string::npos);

  const XmlElement root = TinyXml::parse(doc);
  ASSERT_EQ(root.name, "MIDINameDocument");
  EXPECT_EQ(root.children.front().name, "Author");
  const XmlElement& device = root.only("MasterDeviceNames");
  std::vector<std::string> order;
  for (const XmlElement& c : device.children) order.push_back(c.name);
  EXPECT_EQ(order, (std::vector<std::string>{"Manufacturer", "Model", "CustomDeviceMode", "ChannelNameSet"}));
  EXPECT_EQ(device.only("Manufacturer").text, "Alesis");
  EXPECT_EQ(device.only("Model").text, "QS7,8 or QSR");

  const auto assignments =
      device.only("CustomDeviceMode").only("ChannelNameSetAssignments").all("ChannelNameSetAssign");
  // All 16 channels are assigned the single Programs name set.
  ASSERT_EQ(assignments.size(), 16u);
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(assignments[c]->attributes.at("Channel"), std::to_string(c + 1));
    EXPECT_EQ(assignments[c]->attributes.at("NameSet"), "Programs");
  }
  const XmlElement& nameSet = device.only("ChannelNameSet");
  EXPECT_EQ(nameSet.attributes.at("Name"), "Programs");
  const auto available = nameSet.only("AvailableForChannels").all("AvailableChannel");
  ASSERT_EQ(available.size(), 16u);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(available[c]->attributes.at("Available"), "true");
  // AvailableForChannels must come before the PatchBanks inside the name set.
  EXPECT_EQ(nameSet.children.front().name, "AvailableForChannels");
  expectBanksAsGiven(nameSet, banks);

  const auto userPatches = nameSet.all("PatchBank")[0]->only("PatchNameList").all("Patch");
  EXPECT_EQ(userPatches[0]->attributes.at("Name"), "A&B <1>");  // trailing blanks dropped
  EXPECT_EQ(userPatches[0]->attributes.at("Number"), "000");
  // The high bytes of the last name come out as UTF-8, matching the encoding the prolog declares.
  EXPECT_EQ(userPatches[3]->attributes.at("Name"),
            "\u00A9"
            "Caf\u00E9");
}

TEST(MidnamDocument, FactoryBanksOfARealModel) {
  ModelTables tables;
  std::string whyNot;
  ASSERT_TRUE(Load_Model_Tables(0, test::sourceDataDir(), test::freshTempDir("midnam"), tables, &whyNot)) << whyNot;
  const FactoryNameLists names = factoryNameLists(tables);
  const std::vector<NamedBank> banks = namedBanks(names.programs, tables);
  // Only the four preset banks have names on model 0, so the empty banks are dropped. The fourth
  // kept bank is bank 4, labelled GM.
  ASSERT_EQ(banks.size(), 4u);
  EXPECT_EQ(banks[0].label, "P1");
  EXPECT_EQ(banks[3].label, "GM");
  EXPECT_EQ(banks[3].bank, Bank(4));

  const XmlElement root = TinyXml::parse(Build_MidnamDocument({.model = modelInfo(0)->menuCaption, .banks = banks}));
  const XmlElement& nameSet = root.only("MasterDeviceNames").only("ChannelNameSet");
  expectBanksAsGiven(nameSet, banks);
  const auto p1 = nameSet.all("PatchBank")[0]->only("PatchNameList").all("Patch");
  EXPECT_EQ(p1[0]->attributes.at("Name"), "TrueStereo");
  const auto gm = nameSet.all("PatchBank")[3]->only("PatchNameList").all("Patch");
  // The stored name is padded with blanks, and the export drops them.
  EXPECT_EQ(gm[127]->attributes.at("Name"), "Gunshot");
}

TEST(MidnamDocument, NamedBanksSkipBlankBanks) {
  ModelTables tables;
  // The labels L0 to L20 let each kept bank be traced back to its index.
  for (int b = 0; b < BankCount; ++b) tables.BankLabels[static_cast<std::size_t>(b)] = "L" + std::to_string(b);
  BankNameLists names(BankCount);
  // A bank counts as blank only when every name in it is empty or all blanks. One real name, as in
  // banks 6 and 20, keeps the whole bank.
  names[0] = {"          ", ""};
  names[6] = {"", "Something "};
  names[20] = {"Last"};
  const auto banks = namedBanks(names, tables);
  ASSERT_EQ(banks.size(), 2u);
  EXPECT_EQ(banks[0].bank, Bank(6));
  EXPECT_EQ(banks[0].label, "L6");
  // A kept bank carries its names unchanged, blanks included.
  EXPECT_EQ(banks[0].names, names[6]);
  EXPECT_EQ(banks[1].bank, Bank(20));
}

}  // namespace
}  // namespace pw
