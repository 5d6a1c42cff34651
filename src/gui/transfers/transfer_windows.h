#pragma once
// The MIDI and transfer windows: MIDI setup `md`, "Last Command..." `LastCom`, the send-queue progress `ProForm`,
// the write windows `writePRG`, `writeMIX`, `writeFX`, the bank transmit `QSTran` and receive `RecPss` windows,
// and the troubleshooting window `Troubl` with its question window `TrbMes`.
//
// The bank windows and the send-queue progress open when the session asks for them; the troubleshooting's
// questions are shown in `TrbMes` instead of the plain question box. For that the registration wraps the user
// interface's `runModal`: whoever replaces runModal (a test's answering machine) does so before registering.

namespace pw::gui {

struct Shell;

void registerTransferWindows(Shell& shell);

}  // namespace pw::gui
