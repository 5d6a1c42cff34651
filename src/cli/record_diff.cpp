/*
 * Lists named parameter differences between two records. Each diff function decodes both inputs,
 * then feeds pairs of stored values to a Changes collector, which keeps only unequal pairs in the
 * order compared. Diff_Dumps chooses the function by dump kind. Programs and sound texts share
 * addProgramChanges, which labels the field changes the core diff finds. Effects compare
 * parameters only within one configuration, and global fields without a name are named by number.
 */
#include "cli/record_diff.h"

#include "core/effects/effects_record.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"
#include "core/program/program_diff.h"
#include "core/program/program_record.h"
#include "core/program/sound_text.h"
#include "core/util/text.h"

namespace pw {

namespace {

class Changes {
 public:
  // Numbers are kept as decimal text, so before and after print exactly as stored.
  void compare(const std::string& parameter, long a, long b) {
    if (a != b) list_.push_back({parameter, std::to_string(a), std::to_string(b)});
  }
  void compareText(const std::string& parameter, const std::string& a, const std::string& b) {
    // Quoting keeps differences in blanks, such as trailing padding, visible.
    if (a != b) list_.push_back({parameter, "\"" + a + "\"", "\"" + b + "\""});
  }
  // Moves the list out; each collector is used for one diff and then taken once.
  std::vector<ParameterChange> take() { return std::move(list_); }

 private:
  std::vector<ParameterChange> list_;
};

void addProgramChanges(Changes& changes, const ProgramRecord& a, const ProgramRecord& b,
                       const std::vector<ProgramFieldChange>& list, bool numberSounds) {
  for (const ProgramFieldChange& change : list) {
    if (change.isName()) {
      // A name change is reported once, as the whole names, rather than through the field values
      // the change carries.
      changes.compareText("name", a.ProgramName, b.ProgramName);
      continue;
    }
    // Sound and drum numbers are shown from 1: slot 1, drum 0 of a row named "Level" gives "Sound
    // 2 drum 1 Level".
    std::string parameter = numberSounds ? "Sound " + std::to_string(change.slot + 1) + " " : std::string{};
    if (change.drum >= 0) parameter += "drum " + std::to_string(change.drum + 1) + " ";
    changes.compare(parameter + std::string(change.row->name), change.before, change.after);
  }
}

std::vector<ParameterChange> diffPrograms(ByteView dumpA, ByteView dumpB) {
  ProgramRecord a;
  ProgramRecord b;
  Unpack_Program(dumpA, a);
  Unpack_Program(dumpB, b);
  Changes changes;
  // A program has several sounds, so labels carry the sound number.
  addProgramChanges(changes, a, b, Diff_Programs(a, b), true);
  return changes.take();
}

std::vector<ParameterChange> diffMixes(ByteView dumpA, ByteView dumpB) {
  MixRecord a;
  MixRecord b;
  Decode_Mix(dumpA, a);
  Decode_Mix(dumpB, b);
  Changes changes;
  changes.compareText("name", a.Name, b.Name);
  changes.compare(std::string(MixFxProgramChannelField().name), a.FxProgramChannel, b.FxProgramChannel);
  changes.compare(std::string(MixFxChannelField().name), a.FxChannel, b.FxChannel);
  // Every field of every channel is compared, channels numbered from 1.
  for (int c = 0; c < MixChannelCount; ++c)
    for (const FieldRow& field : MixChannelFields())
      changes.compare("channel " + std::to_string(c + 1) + " " + std::string(field.name),
                      a.Channels[static_cast<std::size_t>(c)][field.number],
                      b.Channels[static_cast<std::size_t>(c)][field.number]);
  return changes.take();
}

std::vector<ParameterChange> diffEffects(ByteView dumpA, ByteView dumpB) {
  const EffectsRecord a = Decode_Effects(dumpA);
  const EffectsRecord b = Decode_Effects(dumpB);
  Changes changes;
  changes.compare("configuration", a.configuration(), b.configuration());
  // Each configuration numbers its parameters its own way: across configurations only the change of
  // configuration itself means anything.
  if (a.configuration() != b.configuration()) return changes.take();
  // Both records share the configuration here, so one layout indexes both parameter arrays by row
  // number.
  for (const EffectsField& field : effectsLayout(a.configuration()))
    changes.compare(std::string(field.row.name), a.Params[static_cast<std::size_t>(field.row.number)],
                    b.Params[static_cast<std::size_t>(field.row.number)]);
  return changes.take();
}

std::vector<ParameterChange> diffGlobals(ByteView dumpA, ByteView dumpB) {
  const GlobalRecord a = Decode_Global(dumpA);
  const GlobalRecord b = Decode_Global(dumpB);
  Changes changes;
  for (const FieldRow& field : GlobalFields()) {
    // Trimming removes padding; a name that is blank after trimming becomes "field N".
    std::string name = trimmed(field.name);
    if (name.empty()) name = "field " + std::to_string(field.number);
    changes.compare(name, a[field.number], b[field.number]);
  }
  return changes.take();
}

}  // namespace

std::vector<ParameterChange> Diff_SoundTexts(ByteView textA, ByteView textB) {
  ProgramRecord a;
  ProgramRecord b;
  Changes changes;
  // When either text fails to decode, the two whole texts are compared as one "sound text" entry;
  // equal texts still give no change.
  if (!Decode_SoundText(textOf(textA), a) || !Decode_SoundText(textOf(textB), b)) {
    changes.compareText("sound text", std::string(textOf(textA)), std::string(textOf(textB)));
    return changes.take();
  }
  // A single sound needs no "Sound N" prefix. Both records hold it in ClipboardSlot.
  addProgramChanges(changes, a, b, Diff_Sound(a, b, ClipboardSlot), false);
  return changes.take();
}

std::vector<ParameterChange> Diff_Dumps(DumpKind kind, ByteView a, ByteView b) {
  switch (kind) {
    case DumpKind::Program: return diffPrograms(a, b);
    case DumpKind::Mix: return diffMixes(a, b);
    case DumpKind::Effects: return diffEffects(a, b);
    case DumpKind::Global: return diffGlobals(a, b);
  }
  // Reached only for a value outside the enum.
  return {};
}

}  // namespace pw
