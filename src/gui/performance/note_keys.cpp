#include "gui/performance/note_keys.h"

#include <Qt>
#include <array>

namespace pw::gui {

namespace {

// One row per key: where it sits (Linux input key code), what it produces unshifted on a US layout, and its job.
struct KeyRow {
  int physical;
  int qtKey;
  NoteKeyRole role;
  int value;
};

constexpr std::array<KeyRow, 36> KeyRows{{
    // The one-octave keyboard: white keys on the lower letter row, black keys above them.
    {45, Qt::Key_X, NoteKeyRole::Note, 0},
    {32, Qt::Key_D, NoteKeyRole::Note, 1},
    {46, Qt::Key_C, NoteKeyRole::Note, 2},
    {33, Qt::Key_F, NoteKeyRole::Note, 3},
    {47, Qt::Key_V, NoteKeyRole::Note, 4},
    {48, Qt::Key_B, NoteKeyRole::Note, 5},
    {35, Qt::Key_H, NoteKeyRole::Note, 6},
    {49, Qt::Key_N, NoteKeyRole::Note, 7},
    {36, Qt::Key_J, NoteKeyRole::Note, 8},
    {50, Qt::Key_M, NoteKeyRole::Note, 9},
    {37, Qt::Key_K, NoteKeyRole::Note, 10},
    {51, Qt::Key_Comma, NoteKeyRole::Note, 11},
    {52, Qt::Key_Period, NoteKeyRole::Note, 12},
    // Octaves on the upper letter row.
    {16, Qt::Key_Q, NoteKeyRole::Octave, 0},
    {17, Qt::Key_W, NoteKeyRole::Octave, 12},
    {18, Qt::Key_E, NoteKeyRole::Octave, 24},
    {19, Qt::Key_R, NoteKeyRole::Octave, 36},
    {20, Qt::Key_T, NoteKeyRole::Octave, 48},
    {21, Qt::Key_Y, NoteKeyRole::Octave, 60},
    {22, Qt::Key_U, NoteKeyRole::Octave, 72},
    {23, Qt::Key_I, NoteKeyRole::Octave, 84},
    {24, Qt::Key_O, NoteKeyRole::Octave, 96},
    {25, Qt::Key_P, NoteKeyRole::TogglePlayChannel, 0},
    {57, Qt::Key_Space, NoteKeyRole::AllNotesOff, 0},
    // Drum pads on the digits 1..9 (with Shift the second half, below).
    {2, Qt::Key_1, NoteKeyRole::Pad, 0},
    {3, Qt::Key_2, NoteKeyRole::Pad, 1},
    {4, Qt::Key_3, NoteKeyRole::Pad, 2},
    {5, Qt::Key_4, NoteKeyRole::Pad, 3},
    {6, Qt::Key_5, NoteKeyRole::Pad, 4},
    {7, Qt::Key_6, NoteKeyRole::Pad, 5},
    {8, Qt::Key_7, NoteKeyRole::Pad, 6},
    {9, Qt::Key_8, NoteKeyRole::Pad, 7},
    {10, Qt::Key_9, NoteKeyRole::Pad, 8},
    {60, Qt::Key_F2, NoteKeyRole::FunctionKey, 2},
    {61, Qt::Key_F3, NoteKeyRole::FunctionKey, 3},
    {62, Qt::Key_F4, NoteKeyRole::FunctionKey, 4},
}};

// The numeric keypad's four operator keys.
struct KeypadRow {
  int physical;
  int qtKey;
  NoteKeyRole role;
};
constexpr std::array<KeypadRow, 4> KeypadRows{{
    {55, Qt::Key_Asterisk, NoteKeyRole::PlayChannelUp},
    {98, Qt::Key_Slash, NoteKeyRole::PlayChannelDown},
    {78, Qt::Key_Plus, NoteKeyRole::VelocityUp},
    {74, Qt::Key_Minus, NoteKeyRole::VelocityDown},
}};

// What Shift+digit produces on a US layout, for platforms that do not tell the key's place.
constexpr std::array<int, 9> ShiftedDigits{Qt::Key_Exclam,    Qt::Key_At,       Qt::Key_NumberSign,
                                           Qt::Key_Dollar,    Qt::Key_Percent,  Qt::Key_AsciiCircum,
                                           Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};

// Shift moves the pads of keys 1..6 to 9..14 and of 7..9 to pad 15.
int shiftedPad(int pad) { return pad < 6 ? pad + 9 : 15; }

NoteKeyAction fromRow(const KeyRow& row, bool shift) {
  if (row.role == NoteKeyRole::Pad) {
    return {NoteKeyRole::Pad, shift ? shiftedPad(row.value) : row.value, row.value};
  }
  return {row.role, row.value};
}

}  // namespace

NoteKeyAction noteKeyAction(const KeyPress& key) {
  for (const KeypadRow& row : KeypadRows) {
    if (key.physicalKey >= 0 ? key.physicalKey == row.physical : (key.keypad && key.qtKey == row.qtKey)) {
      return {row.role, 0};
    }
  }
  if (key.physicalKey >= 0) {
    for (const KeyRow& row : KeyRows) {
      if (row.physical == key.physicalKey) {
        return fromRow(row, key.shift);
      }
    }
    return {};  // the place is known and has no job
  }
  if (key.keypad) {
    return {};
  }
  for (const KeyRow& row : KeyRows) {
    if (row.qtKey == key.qtKey) {
      return fromRow(row, key.shift);
    }
  }
  for (std::size_t digit = 0; digit < ShiftedDigits.size(); ++digit) {
    if (ShiftedDigits[digit] == key.qtKey) {
      return {NoteKeyRole::Pad, shiftedPad(static_cast<int>(digit)), static_cast<int>(digit)};
    }
  }
  return {};
}

int physicalKeyOf(std::uint32_t nativeScanCode, bool platformUsesXkbCodes) {
  if (!platformUsesXkbCodes || nativeScanCode <= 8) {
    return -1;
  }
  return static_cast<int>(nativeScanCode) - 8;
}

}  // namespace pw::gui
