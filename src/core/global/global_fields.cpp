/*
 * Holds the nineteen global field rows and answers lookups on them: by field number, by panel
 * address, and as a complete edit address. Every lookup reads the same static array, where field n
 * sits at index n-1. A compile-time check ties each row to its record byte and to a storable
 * range. Address lookups return the first row in field order that matches, which decides the case
 * where two rows share one address.
 */
#include "core/global/global_fields.h"

#include <array>
#include <string_view>

namespace pw {

namespace {

// Each field is one whole byte, so its bit offset is eight times its number.
constexpr int ByteBits = 8;

// Every global address built here is function 0. Rows that leave .address out are the ones
// globalEditAddress refuses.
constexpr std::optional<PanelAddress> at(int page, int pot) {
  return PanelAddress{.function = 0, .page = page, .pot = pot};
}

// Texts for MIDI Out codes 0 and 1, in that order.
constexpr std::array<std::string_view, 2> MidiOutTexts{"OFF", "THRU"};

// The three signed fields go negative at a code of their own.
// clang-format off
constexpr FieldRow Fields[GlobalFieldCount]{
    {.number = 1, .name = " Master Pitch", .help = "Master Pitch - Overall Global Transpose of All Sounds in Semitones",
     .bit = 8, .width = 8, .coding = FieldCoding::TwosComplement, .negativeFrom = 13, .min = -12, .max = 12,
     .address = at(0, 2), .control = "G_Tune"},
    {.number = 2, .name = " Fine Tune", .help = "Master Tune - Overall Global Tuning of All Sounds. (-99 to +99 Steps)",
     .bit = 16, .width = 8, .coding = FieldCoding::TwosComplement, .negativeFrom = 100, .min = -99, .max = 99,
     .address = at(0, 3), .control = "G_FTune"},
    {.number = 3, .name = " Keyboard Scale", .help = " Keyboard Scale", .bit = 24, .width = 8, .min = 0, .max = 99,
     .address = at(1, 0), .initial = 65, .control = "G_keyS"},
    // Keyboard curve and MIDI out are both sent to page 1, pot 1: the instrument cannot tell them apart.
    {.number = 4, .name = " Keyboard Curve", .help = " Keyboard Curve", .bit = 32, .width = 8, .min = 0, .max = 2,
     .address = at(1, 1), .control = "G_keyC"},
    {.number = 5, .name = " Keyboard Transp", .help = " Keyboard Transpose", .bit = 40, .width = 8,
     .coding = FieldCoding::TwosComplement, .negativeFrom = 13, .min = -12, .max = 12, .address = at(1, 2),
     .control = "G_keyT"},
    {.number = 6, .name = " Keyboard Mode", .help = " Keyboard Mode", .bit = 48, .width = 8, .min = 0, .max = 17,
     .address = at(1, 3), .control = "G_keyM"},
    {.number = 7, .name = " Controller A", .help = " Controller A - Assignment of Continuous Controller", .bit = 56,
     .width = 8, .min = 0, .max = 120, .address = at(2, 0), .initial = 12, .control = "G_contv(0)"},
    {.number = 8, .name = " Controller B", .help = " Controller B - Assignment of Continuous Controller", .bit = 64,
     .width = 8, .min = 0, .max = 120, .address = at(2, 1), .initial = 13, .control = "G_contv(1)"},
    {.number = 9, .name = " Controller C", .help = " Controller C - Assignment of Continuous Controller", .bit = 72,
     .width = 8, .min = 0, .max = 120, .address = at(2, 2), .initial = 91, .control = "G_contv(2)"},
    {.number = 10, .name = " Controller D", .help = " Controller D - Assignment of Continuous Controller", .bit = 80,
     .width = 8, .min = 0, .max = 120, .address = at(2, 3), .initial = 93, .control = "G_contv(3)"},
    {.number = 11, .name = " Pedal 1 Control",
     .help = " Pedal 1 Control - Assignment of Continuous Controller to Foot ", .bit = 88, .width = 8, .min = 0,
     .max = 120, .address = at(4, 0), .initial = 7, .control = "G_Ped(0)"},
    {.number = 12, .name = " Pedal 2 Control",
     .help = " Pedal 2 Control - Assignment of Continuous Controller to Foot ", .bit = 96, .width = 8, .min = 0,
     .max = 120, .address = at(4, 2), .initial = 4, .control = "G_Ped(1)"},
    {.number = 13, .name = " Midi Program Select",
     .help = "Midi Program Select - Channel On Which QS Will Receive Prg Change Commands.", .bit = 104, .width = 8,
     .min = 0, .max = 17, .labels = shownAs(ValueDisplay::ProgramSelect), .address = at(5, 0), .initial = 1,
     .control = "G_mps"},
    {.number = 14, .bit = 112, .width = 8, .min = 0, .max = 255},
    {.number = 15, .bit = 120, .width = 8, .min = 0, .max = 255},
    {.number = 16, .name = " Mix Group Channel",
     .help = "Mix Group - Channel on Which QS will Play Assigned Programs in the Mix", .bit = 128, .width = 8, .min = 0,
     .max = 16, .labels = shownAs(ValueDisplay::GroupChannel), .address = at(6, 0), .initial = 1, .control = "G_mgc"},
    {.number = 17, .name = " General Midi ", .help = " General Midi ", .bit = 136, .width = 8, .min = 0, .max = 1,
     .labels = shownAs(ValueDisplay::OnIfOne), .address = at(0, 1), .control = "G_Gm"},
    {.number = 18, .bit = 144, .width = 8, .min = 0, .max = 255, .initial = 1},
    {.number = 19, .name = " Midi Out", .help = "Midi Out Connector Assignment.", .bit = 152, .width = 8, .min = 0,
     .max = 1, .labels = {.display = ValueDisplay::Switch, .texts = MidiOutTexts}, .address = at(1, 1),
     .control = "G_Mout"},
};
// clang-format on

// Field n is record byte n.
constexpr bool rowsAreTheRecordBytes() {
  // The rows are checked one by one. The first failing row makes the whole check false, which the
  // static_assert turns into a compile error.
  for (int i = 0; i < GlobalFieldCount; ++i) {
    const FieldRow& row = Fields[i];
    // The number must match the index (row 0 is field 1). The bit offset must be 8 times the
    // number, so field 1 starts at bit 8 and record byte 0 holds no field.
    if (row.number != i + 1 || row.bit != ByteBits * row.number || row.width != ByteBits) return false;
    // A row fails when its lowest storable value is above its minimum or its highest storable
    // value is below its maximum.
    if (row.lowestStorable() > row.min || row.highestStorable() < row.max) return false;
  }
  return true;
}
static_assert(rowsAreTheRecordBytes());

}  // namespace

// All 19 rows in field order; the index of a row is its field number minus 1.
std::span<const FieldRow> GlobalFields() { return Fields; }

const FieldRow* globalField(int field) {
  // Numbers outside 1..19, such as 0 or 20, give nullptr.
  if (field < 1 || field > GlobalFieldCount) return nullptr;
  return &Fields[field - 1];
}

int globalFieldAt(const PanelAddress& at) {
  // Keyboard Curve (field 4) and MIDI Out (field 19) are both listed at page 1, pot 1. Page 1 is the instrument's
  // keyboard page, whose four pots are scale, curve, transpose and mode (fields 3..6), so the instrument reads an
  // edit there as Keyboard Curve: the first row in field order wins, and MIDI Out cannot be changed by an edit.
  const FieldRow* row = fieldRowAt(GlobalFields(), at);
  // 0 means no field, since field numbers start at 1.
  return row ? row->number : 0;
}

// The edit address is built from the row's panel address, so only fields that have one can be
// sent.
std::optional<EditAddress> globalEditAddress(int field) {
  const FieldRow* f = globalField(field);
  // Fields 14, 15 and 18 have no address, and unknown numbers have no row, so both give nullopt.
  if (!f || !f->address) return std::nullopt;
  // Global mode, with sound and channel fixed at 0 for every global field; function, page and pot
  // come from the row.
  return EditAddress{.mode = PanelMode::Global,
                     .function = f->address->function,
                     .sound = 0,
                     .page = f->address->page,
                     .pot = f->address->pot,
                     .channel = 0};
}

}  // namespace pw
