#include "core/global/global_fields.h"

#include <array>

namespace pw {

namespace {

constexpr PanelAddress at(int page, int pot) { return {.function = 0, .page = page, .pot = pot}; }

constexpr GlobalField controller(int field, std::string_view caption, std::string_view control, PanelAddress a) {
  return {.field = field, .caption = caption, .control = control, .minimum = 0, .maximum = 120, .address = a};
}

constexpr std::array<GlobalField, GlobalFieldCount> Fields{{
    {.field = 1,
     .caption = " Master Pitch",
     .control = "G_Tune",
     .minimum = -12,
     .maximum = 12,
     .negativeFrom = 13,
     .address = at(0, 2)},
    {.field = 2,
     .caption = " Fine Tune",
     .control = "G_FTune",
     .minimum = -99,
     .maximum = 99,
     .negativeFrom = 100,
     .address = at(0, 3)},
    {.field = 3, .caption = " Keyboard Scale", .control = "G_keyS", .minimum = 0, .maximum = 99, .address = at(1, 0)},
    // Keyboard curve and MIDI out are both sent to page 1, pot 1: the instrument cannot tell them apart.
    {.field = 4, .caption = " Keyboard Curve", .control = "G_keyC", .minimum = 0, .maximum = 2, .address = at(1, 1)},
    {.field = 5,
     .caption = " Keyboard Transp",
     .control = "G_keyT",
     .minimum = -12,
     .maximum = 12,
     .negativeFrom = 13,
     .address = at(1, 2)},
    {.field = 6, .caption = " Keyboard Mode", .control = "G_keyM", .minimum = 0, .maximum = 17, .address = at(1, 3)},
    controller(7, " Controller A", "G_contv(0)", at(2, 0)),
    controller(8, " Controller B", "G_contv(1)", at(2, 1)),
    controller(9, " Controller C", "G_contv(2)", at(2, 2)),
    controller(10, " Controller D", "G_contv(3)", at(2, 3)),
    controller(11, " Pedal 1 Control", "G_Ped(0)", at(4, 0)),
    controller(12, " Pedal 2 Control", "G_Ped(1)", at(4, 2)),
    {.field = 13,
     .caption = " Midi Program Select",
     .control = "G_mps",
     .minimum = 0,
     .maximum = 17,
     .address = at(5, 0)},
    {.field = 14},
    {.field = 15},
    {.field = 16,
     .caption = " Mix Group Channel",
     .control = "G_mgc",
     .minimum = 0,
     .maximum = 16,
     .address = at(6, 0)},
    {.field = 17, .caption = " General Midi ", .control = "G_Gm", .minimum = 0, .maximum = 1, .address = at(0, 1)},
    {.field = 18},
    {.field = 19, .caption = " Midi Out", .control = "G_Mout", .minimum = 0, .maximum = 1, .address = at(1, 1)},
}};

constexpr bool rowsInOrder() {
  for (std::size_t i = 0; i < Fields.size(); ++i)
    if (Fields[i].field != static_cast<int>(i) + 1) return false;
  return true;
}
static_assert(rowsInOrder());

}  // namespace

std::span<const GlobalField> GlobalFields() { return Fields; }

const GlobalField* globalField(int field) {
  if (field < 1 || field > GlobalFieldCount) return nullptr;
  return &Fields[static_cast<std::size_t>(field - 1)];
}

std::optional<EditAddress> globalEditAddress(int field) {
  const GlobalField* f = globalField(field);
  if (!f || !f->address) return std::nullopt;
  return EditAddress{.mode = EditMode::Global,
                     .function = f->address->function,
                     .sound = 0,
                     .page = f->address->page,
                     .pot = f->address->pot,
                     .channel = 0};
}

int Decode_GlobalField(int field, int code) {
  const GlobalField* f = globalField(field);
  code &= 0xFF;
  return f && code >= f->negativeFrom ? code - 256 : code;
}

int Encode_GlobalField(int field, int value) { return value & 0xFF; }

std::string globalValueLabel(int field, int value) {
  switch (field) {
    case GlobalParam::ProgramSelect:
      if (value == 0) return "OFF";
      if (value == 1) return "ON";
      return "Ch " + std::to_string(value - 1);
    case GlobalParam::MixGroupChannel: return value == 0 ? "OFF" : "Ch " + std::to_string(value);
    case GlobalParam::GeneralMidi: return value == 1 ? "ON" : "OFF";
    case GlobalParam::MidiOut: return value != 0 ? "THRU" : "OFF";
    default: return std::to_string(value);
  }
}

}  // namespace pw
