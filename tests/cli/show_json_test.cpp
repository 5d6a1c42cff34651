// `show --json` against the record decoders: every value of every record must be what the decoder leaves.

#include <gtest/gtest.h>

#include <random>

#include "cli_run.h"
#include "cli_test_files.h"
#include "core/effects/effects_record.h"
#include "core/files/file_kinds.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"
#include "core/program/program_record.h"
#include "core/program/sound_text.h"
#include "json_reader.h"
#include "support/test_paths.h"

namespace pw::test {
namespace {

// JSON member names are decimal field numbers, for example key(12) gives "12".
std::string key(int number) { return std::to_string(number); }

// A melodic slot must give "fields" with exactly SoundFieldCount - 1 members keyed from 1, and no
// "drums". A drum-kit slot must give "drums" plus "enable", and no "fields". An ASSERT failing
// here ends only this helper, not the calling test.
void expectSound(const JsonValue& sound, const ProgramRecord& record, int slot, const std::string& where) {
  ASSERT_EQ(sound["mode"].number, record.sound(slot, ModeField)) << where;
  if (!record.isDrumKit(slot)) {
    const JsonValue& fields = sound["fields"];
    ASSERT_EQ(fields.size(), static_cast<std::size_t>(SoundFieldCount - 1)) << where;
    for (int f = 1; f < SoundFieldCount; ++f)
      ASSERT_EQ(fields[key(f)].number, record.sound(slot, f)) << where << " field " << f;
    EXPECT_FALSE(sound.has("drums")) << where;
    return;
  }
  const JsonValue& drums = sound["drums"];
  // Each drum object must have DrumFieldsPerDrum members and match record.drum for every field
  // from FirstDrumField to LastDrumField.
  ASSERT_EQ(drums.size(), static_cast<std::size_t>(DrumCount)) << where;
  for (int d = 0; d < DrumCount; ++d) {
    ASSERT_EQ(drums[d].size(), static_cast<std::size_t>(DrumFieldsPerDrum)) << where;
    for (int f = FirstDrumField; f <= LastDrumField; ++f)
      ASSERT_EQ(drums[d][key(f)].number, record.drum(d, slot, f)) << where << " drum " << d << " field " << f;
  }
  EXPECT_EQ(sound["enable"].number, record.sound(slot, SoundEnableField)) << where;
  EXPECT_FALSE(sound.has("fields")) << where;
}

// opcode and number are checked against bytes 5 and 6 of the raw dump, while the name and sounds
// are checked against what Unpack_Program decodes.
void expectProgram(const JsonValue& object, ByteView dump, const std::string& where) {
  ProgramRecord record;
  ASSERT_TRUE(Unpack_Program(dump, record));
  EXPECT_EQ(object["type"].text, "program") << where;
  EXPECT_EQ(object["opcode"].number, dump[5]) << where;
  EXPECT_EQ(object["number"].number, dump[6]) << where;
  EXPECT_EQ(object["name"].text, record.ProgramName) << where;
  ASSERT_EQ(object["sounds"].size(), 4u) << where;
  for (int s = 0; s < SoundCount; ++s) expectSound(object["sounds"][s], record, s, where + " sound " + key(s + 1));
}

// The mix output must not contain an "opcode" member. It must have 16 channels, each with
// MixParamCount parameters that match the decoded record.
void expectMix(const JsonValue& object, ByteView dump, const std::string& where) {
  MixRecord mix;
  Decode_Mix(dump, mix);
  EXPECT_EQ(object["type"].text, "mix") << where;
  EXPECT_FALSE(object.has("opcode")) << where;
  EXPECT_EQ(object["number"].number, dump[6]) << where;
  EXPECT_EQ(object["name"].text, mix.Name) << where;
  EXPECT_EQ(object["fx_program_channel"].number, mix.FxProgramChannel) << where;
  EXPECT_EQ(object["fx_channel"].number, mix.FxChannel) << where;
  ASSERT_EQ(object["channels"].size(), 16u) << where;
  for (int c = 0; c < MixChannelCount; ++c) {
    ASSERT_EQ(object["channels"][c].size(), static_cast<std::size_t>(MixParamCount)) << where;
    for (int p = MixParamFirst; p <= MixParamLast; ++p)
      ASSERT_EQ(object["channels"][c][key(p)].number, mix.Channels[c][p])
          << where << " channel " << c << " param " << p;
  }
}

// Parameters 10 through 88 make 79 members. Checking the first and last keys also shows they are
// written in ascending order.
void expectEffects(const JsonValue& object, ByteView dump, const std::string& where) {
  const EffectsRecord record = Decode_Effects(dump);
  EXPECT_EQ(object["type"].text, "effects") << where;
  EXPECT_EQ(object["opcode"].number, dump[5]) << where;
  EXPECT_EQ(object["number"].number, dump[6]) << where;
  const JsonValue& params = object["params"];
  ASSERT_EQ(params.size(), 79u) << where;
  EXPECT_EQ(params.members.front().first, "10");
  EXPECT_EQ(params.members.back().first, "88");
  for (int p = 10; p <= 88; ++p) ASSERT_EQ(params[key(p)].number, record.Params[p]) << where << " param " << p;
}

void expectGlobal(const JsonValue& object, ByteView dump, const std::string& where) {
  const GlobalRecord record = Decode_Global(dump);
  EXPECT_EQ(object["type"].text, "global") << where;
  ASSERT_EQ(object["fields"].size(), 19u) << where;
  for (int f = 1; f <= GlobalFieldCount; ++f) ASSERT_EQ(object["fields"][key(f)].number, record[f]) << where;
}

// The kind comes from opcode byte 5, and dumpKindOfOpcode's result is dereferenced without a
// check, so every dump passed in must carry an opcode it knows.
void expectDump(const JsonValue& object, ByteView dump, const std::string& where) {
  switch (*dumpKindOfOpcode(dump[5])) {
    case DumpKind::Program: return expectProgram(object, dump, where);
    case DumpKind::Mix: return expectMix(object, dump, where);
    case DumpKind::Effects: return expectEffects(object, dump, where);
    case DumpKind::Global: return expectGlobal(object, dump, where);
  }
}

// The status is only an EXPECT, so parsing still runs. If the output is not JSON, parseJson throws
// and the test fails on that exception.
JsonValue showJson(const std::filesystem::path& path) {
  const CliRun run = runCli({"show", path.string(), "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  return parseJson(run.out);
}

// Four rounds of the nine entries give 36 messages. json[i] is compared with dumps[i], so the
// output must keep the order of the file.
TEST(ShowJson, EveryValueOfRandomRecordsOfEveryKindInFileOrder) {
  std::mt19937 rng(20240601);
  const auto folder = freshTempDir("cli-json");
  // A concatenation in no particular order, with user and edit opcodes.
  const struct {
    DumpKind kind;
    Byte opcode;
  } order[] = {{DumpKind::Mix, 0x0E},     {DumpKind::Program, 0x00}, {DumpKind::Effects, 0x08},
               {DumpKind::Global, 0x0A},  {DumpKind::Program, 0x02}, {DumpKind::Effects, 0x06},
               {DumpKind::Program, 0x00}, {DumpKind::Mix, 0x0E},     {DumpKind::Program, 0x00}};
  std::vector<Bytes> dumps;
  Bytes file;
  for (int round = 0; round < 4; ++round) {
    for (const auto& entry : order) {
      // Each dump gets a random number from 0 to 127.
      dumps.push_back(randomDump(entry.kind, rng, entry.opcode, static_cast<Byte>(rng() % 128)));
      append(file, dumps.back());
    }
  }
  const JsonValue json = showJson(writeFile(folder, "mixed.syx", file));
  ASSERT_EQ(json.size(), dumps.size());
  for (std::size_t i = 0; i < dumps.size(); ++i) expectDump(json[i], dumps[i], "message " + std::to_string(i));
}

// Every kind reuses default.syx, overwriting the previous file before show reads it.
TEST(ShowJson, DefaultDumpsDecodeAsTheirRecords) {
  const auto folder = freshTempDir("cli-json-defaults");
  for (DumpKind kind : {DumpKind::Program, DumpKind::Mix, DumpKind::Effects, DumpKind::Global}) {
    const JsonValue json = showJson(writeFile(folder, "default.syx", defaultDump(kind)));
    ASSERT_EQ(json.size(), 1u);
    expectDump(json[0], defaultDump(kind), std::string(dumpKindName(kind)));
  }
}

TEST(ShowJson, NamesWithQuotesBackslashesAndHighCodesAreEscapedAndReadBack) {
  const auto folder = freshTempDir("cli-json-names");
  // Codes are character - 32: '"' 2, '\\' 60, DEL 95, then codes 96..127 (characters 128..159).
  const std::array<int, 10> codes{2, 60, 95, 96, 127, 0, 33, 112, 1, 94};
  const Bytes dump = programWithNameCodes(codes);
  const CliRun run = runCli({"show", writeFile(folder, "odd.qsp", dump).string(), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (char c : run.out) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "the JSON is plain ASCII";
  EXPECT_NE(run.out.find(R"(\"\\)"), std::string::npos) << run.out.substr(0, 200);
  EXPECT_NE(run.out.find(R"(\u0080)"), std::string::npos);
  EXPECT_NE(run.out.find(R"(\u009F)"), std::string::npos);
  const JsonValue json = parseJson(run.out);
  ProgramRecord record;
  ASSERT_TRUE(Unpack_Program(dump, record));
  EXPECT_EQ(json[0]["name"].text, record.ProgramName);
  EXPECT_EQ(static_cast<unsigned char>(json[0]["name"].text[3]), 128);
}

// The file is a whole mix followed by the first 200 bytes of a program. Unlike ShowOnlyCutOff in
// the error cases, this still exits 0. It lists the mix and a "truncated" entry whose offset is
// MixDumpLength, the point where the program starts, and it prints one stderr line.
TEST(ShowJson, TruncatedMessageAtTheEndIsReportedNotDecoded) {
  std::mt19937 rng(7);
  const auto folder = freshTempDir("cli-json-cut");
  const Bytes whole = randomDump(DumpKind::Mix, rng);
  Bytes file = whole;
  const Bytes program = randomDump(DumpKind::Program, rng);
  file.insert(file.end(), program.begin(), program.begin() + 200);
  const auto path = writeFile(folder, "cut.syx", file);
  const CliRun run = runCli({"show", path.string(), "--json"});
  EXPECT_EQ(run.status, 0);
  const JsonValue json = parseJson(run.out);
  ASSERT_EQ(json.size(), 2u);
  expectMix(json[0], whole, "mix");
  EXPECT_EQ(json[1]["type"].text, "truncated");
  EXPECT_EQ(json[1]["kind"].text, "program");
  EXPECT_EQ(json[1]["offset"].number, static_cast<std::int64_t>(MixDumpLength));
  EXPECT_EQ(json[1]["length"].number, 200);
  EXPECT_EQ(json[1]["expected"].number, static_cast<std::int64_t>(ProgramDumpLength));
  ASSERT_EQ(run.errLines().size(), 1u) << run.err;
  EXPECT_NE(run.err.find(path.string()), std::string::npos);
  EXPECT_NE(run.err.find("cut off"), std::string::npos);
}

// The effects description is compared on its first 10 characters, exactly the length of Big
// "hall". In the sound library each record is 240 bytes and its text runs from byte 80 to the end,
// so record 1 uses bytes 320 to 479, decoded into ClipboardSlot.
TEST(ShowJson, EffectsAndSoundLibraryRecordsCarryTheirDescriptions) {
  std::mt19937 rng(11);
  const auto folder = freshTempDir("cli-json-libraries");
  const Bytes fx = randomDump(DumpKind::Effects, rng);
  Bytes lfx = effectsRecord("Big \"hall\"", fx);
  append(lfx, effectsRecord("Second", DefaultEffectsDump()));
  const JsonValue effects = showJson(writeFile(folder, "fx.lfx", lfx));
  ASSERT_EQ(effects.size(), 2u);
  expectEffects(effects[0], fx, "first record");
  EXPECT_EQ(effects[0]["description"].text.substr(0, 10), "Big \"hall\"");

  Bytes qls = soundRecord("Warm pad", 0, rng);
  append(qls, soundRecord("Kit", 1, rng));
  const JsonValue sounds = showJson(writeFile(folder, "s.qls", qls));
  ASSERT_EQ(sounds.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ProgramRecord record;
    const Bytes text(qls.begin() + 240 * i + 80, qls.begin() + 240 * (i + 1));
    ASSERT_TRUE(Decode_SoundText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), record));
    EXPECT_EQ(sounds[i]["type"].text, "sound");
    expectSound(sounds[i]["sound"], record, ClipboardSlot, "sound " + std::to_string(i));
  }
  EXPECT_EQ(sounds[0]["name"].text.substr(0, 8), "Warm pad");
}

// Skipped when no captures are present. Each capture must show as exactly one program that matches
// its own bytes.
TEST(ShowJson, EveryRealCaptureDecodesAsTheProgramRecordDoes) {
  const auto captures = realProgramCaptures();
  if (captures.empty()) GTEST_SKIP() << "no real captures at " << (sharedDir() / "fixtures" / "real");
  for (const auto& path : captures) {
    const Bytes dump = readFile(path);
    const JsonValue json = showJson(path);
    ASSERT_EQ(json.size(), 1u) << path;
    expectProgram(json[0], dump, path.filename().string());
  }
}

}  // namespace
}  // namespace pw::test
