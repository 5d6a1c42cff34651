/*
 * Writes a MIDI Name Document as indented XML. Build_MidnamDocument emits the fixed header and
 * device elements and assigns one name set to all 16 channels. It then calls writeBank once per
 * NamedBank, in input order. XmlWriter only collects lines and hands the text over with take.
 * Every attribute value passes through attribute, which escapes it, and model and patch names go
 * through exportName first.
 */
#include "core/patchnames/midnam_document.h"

#include "core/program/value_lists.h"

namespace pw {

namespace {

constexpr int kChannels = 16;
constexpr int kBankSelectController = 0;

class XmlWriter {
 public:
  // Each depth step adds two blanks, so depth 3 gives six. The nesting of tags rests on the depths
  // the callers pass and is not checked here.
  void line(int depth, std::string_view text) {
    out_.append(static_cast<std::size_t>(depth) * 2, ' ');
    out_.append(text);
    out_.push_back('\n');
  }
  // Moves the text out instead of copying it, so call it once, after the last line.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + xmlEscaped(value) + "\"";
}

// Uses the three-digit label for slots the label list covers and the plain decimal number beyond
// it.
std::string slotNumber(std::size_t slot) {
  const Labels labels = ThreeDigitNumbers();
  return slot < labels.size() ? std::string(labels[slot]) : std::to_string(slot);
}

void writeChannelAssignments(XmlWriter& xml, const std::string& nameSet) {
  xml.line(2, "<CustomDeviceMode" + attribute("Name", "Default") + ">");
  xml.line(3, "<ChannelNameSetAssignments>");
  for (int c = 1; c <= kChannels; ++c)
    xml.line(4,
             "<ChannelNameSetAssign" + attribute("Channel", std::to_string(c)) + attribute("NameSet", nameSet) + "/>");
  xml.line(3, "</ChannelNameSetAssignments>");
  xml.line(2, "</CustomDeviceMode>");
}

void writeBank(XmlWriter& xml, const NamedBank& bank) {
  xml.line(3, "<PatchBank" + attribute("Name", bank.label) + ">");
  xml.line(4, "<MIDICommands>");
  // The bank-select controller carries the bank's text from to_string, so a patch of this bank is
  // selected by that controller value followed by the program change.
  xml.line(5, "<ControlChange" + attribute("Control", std::to_string(kBankSelectController)) +
                  attribute("Value", to_string(bank.bank)) + "/>");
  xml.line(4, "</MIDICommands>");
  xml.line(4, "<PatchNameList" + attribute("Name", bank.label) + ">");
  for (std::size_t slot = 0; slot < bank.names.size(); ++slot)
    xml.line(5, "<Patch" + attribute("Number", slotNumber(slot)) + attribute("Name", exportName(bank.names[slot])) +
                    attribute("ProgramChange", std::to_string(slot)) + "/>");
  xml.line(4, "</PatchNameList>");
  xml.line(3, "</PatchBank>");
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string Build_MidnamDocument(const MidnamInput& input) {
  XmlWriter xml;
  xml.line(0, R"(<?xml version="1.0" encoding="UTF-8"?>)");
  xml.line(0, R"(<!DOCTYPE MIDINameDocument PUBLIC "-//MIDI Manufacturers Association//DTD MIDINameDocument 1.0//EN" )"
              R"("http://www.midi.org/dtds/MIDINameDocument10.dtd">)");
  xml.line(0, "<MIDINameDocument>");
  xml.line(1, "<Author>Patchwright</Author>");
  xml.line(1, "<MasterDeviceNames>");
  xml.line(2, "<Manufacturer>Alesis</Manufacturer>");
  xml.line(2, "<Model>" + xmlEscaped(exportName(input.model)) + "</Model>");
  writeChannelAssignments(xml, input.nameSet);
  xml.line(2, "<ChannelNameSet" + attribute("Name", input.nameSet) + ">");
  xml.line(3, "<AvailableForChannels>");
  for (int c = 1; c <= kChannels; ++c)
    xml.line(4, "<AvailableChannel" + attribute("Channel", std::to_string(c)) + attribute("Available", "true") + "/>");
  xml.line(3, "</AvailableForChannels>");
  for (const NamedBank& bank : input.banks) writeBank(xml, bank);
  xml.line(2, "</ChannelNameSet>");
  xml.line(1, "</MasterDeviceNames>");
  xml.line(0, "</MIDINameDocument>");
  return xml.take();
}

}  // namespace pw
