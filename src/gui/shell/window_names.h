#pragma once
// The names of the windows the main window opens, hides or places: each is the window's objectName and its key in
// the WindowRegistry. A menu entry or toolbar key that names a window nobody has registered yet stays disabled.

#include <QString>
#include <QStringList>

namespace pw::gui::windows {

// Shell.
inline const QString Main = QStringLiteral("QQQQQ");
inline const QString ByteDump = QStringLiteral("DebugMe");
inline const QString Help = QStringLiteral("HelpView");
inline const QString About = QStringLiteral("frmAbout");

// MIDI link and transfers.
inline const QString MidiSetup = QStringLiteral("md");
inline const QString LastCommand = QStringLiteral("LastCom");
inline const QString SendQueue = QStringLiteral("ProForm");
inline const QString ProgramWrite = QStringLiteral("writePRG");
inline const QString MixWrite = QStringLiteral("writeMIX");
inline const QString EffectsWrite = QStringLiteral("writeFX");
inline const QString BankTransmit = QStringLiteral("QSTran");
inline const QString BankReceive = QStringLiteral("RecPss");
inline const QString Troubleshooting = QStringLiteral("Troubl");
inline const QString TroubleMessage = QStringLiteral("TrbMes");
inline const QString MidiMonitor = QStringLiteral("MidiMonitor");

// Sound editing.
inline const QString ProgramPanel = QStringLiteral("A_Prg");
inline const QString ProgramMixer = QStringLiteral("ProgMix");
inline const QString SoundEditor = QStringLiteral("SoundA");
inline const QString DrumEditor = QStringLiteral("oxDrum");
inline const QString DrumMaster = QStringLiteral("Drum_MST");
inline const QString DrumGrid = QStringLiteral("DrumG");
inline const QString DrumVoice = QStringLiteral("Dr_voice");
inline const QString PopupMenus = QStringLiteral("menu1");
inline const QString ProgramCompare = QStringLiteral("PrgCompare");
inline const QString ItemCompare = QStringLiteral("ItemCompare");  // two programs of a library or bank grid
inline const QString Modulation = QStringLiteral("smodul");
inline const QString TrackingGenerator = QStringLiteral("pointers");
inline const QString PitchEnvelope = QStringLiteral("envelp");
inline const QString FilterEnvelope = QStringLiteral("envelf");
inline const QString AmpEnvelope = QStringLiteral("envela");
inline const QString WaveSelect = QStringLiteral("sndsel");
inline const QString SampleNames = QStringLiteral("Voices");
inline const QString DmEditor = QStringLiteral("DMedit");
inline const QString DrumCalibration = QStringLiteral("DrmCal");
inline const QString Trigger = QStringLiteral("Trig");

// Mix, effects, global.
inline const QString MixWindow = QStringLiteral("A_Mix");
inline const QString MixParameters = QStringLiteral("oxmix");
inline const QString MixAllChannels = QStringLiteral("MixGang");
inline const QString EffectsEditor = QStringLiteral("fxf");
inline const QString CopyEffect = QStringLiteral("CopyFX");
inline const QString GlobalSettings = QStringLiteral("Globals");
inline const QString ProgramZones = QStringLiteral("zon");
inline const QString MixZones = QStringLiteral("mixzon");
inline const QString MixLoader = QStringLiteral("MixQS");

// Librarian.
inline const QString ProgramLibrary = QStringLiteral("LibProg");
inline const QString MixLibrary = QStringLiteral("LibMixes");
inline const QString EffectsLibrary = QStringLiteral("LibEff");
inline const QString SoundLibrary = QStringLiteral("LibSnd");
inline const QString ProgramSelect = QStringLiteral("A_SelP");
inline const QString MixSelect = QStringLiteral("A_SelM");
inline const QString EffectsSelect = QStringLiteral("A_SelF");
inline const QString DumpAll = QStringLiteral("DumpAll");
inline const QString Organizer = QStringLiteral("Organ");
inline const QString PatchView = QStringLiteral("printers");
inline const QString Seek = QStringLiteral("WinSeek");
inline const QString Genetics = QStringLiteral("SndMut");

// A bank select window's bank against a bank or dump-all file.
inline const QString BankCompare = QStringLiteral("BankCompare");

// Performance.
inline const QString MousePiano = QStringLiteral("VPiano");
inline const QString ChannelMixer = QStringLiteral("Chn16");
inline const QString Controllers = QStringLiteral("sendCC");
inline const QString Joystick = QStringLiteral("jsk");

// Commands that other windows register for entries doing more than showing a window. "EditSound1".."EditSound4"
// open the editor of that Sound (the drum editor for a drum kit).
inline QString editSoundCommand(int sound) { return QStringLiteral("EditSound%1").arg(sound + 1); }

// What a mode switch hides: every editor and library window.
inline const QStringList HiddenOnModeSwitch{
    ProgramSelect, MixSelect,     EffectsSelect,  DrumEditor,        SoundEditor,    PitchEnvelope, FilterEnvelope,
    AmpEnvelope,   EffectsEditor, ProgramLibrary, MixLibrary,        EffectsLibrary, SoundLibrary,  MixAllChannels,
    ProgramZones,  MixZones,      MixLoader,      Organizer,         Controllers,    Modulation,    Genetics,
    WaveSelect,    SampleNames,   MixParameters,  TrackingGenerator,
};

}  // namespace pw::gui::windows
