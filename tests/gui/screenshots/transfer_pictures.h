#pragma once
// The MIDI and transfer windows in the states their pictures show, for the screenshots: the write
// windows over a user bank with names, a bank transmit and a bank receive under way, the send queue half way, a
// troubleshooting question, and the troubleshooting checklist of an instrument that does not answer. It changes
// the session (the bank tables of a screenshot run's scratch folders) and waits for the checklist, about two
// seconds.

namespace pw::gui {

class Application;

void stageTransferWindowsForPictures(Application& app);

}  // namespace pw::gui
