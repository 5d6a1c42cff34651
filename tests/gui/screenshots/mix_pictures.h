#pragma once
// The mix editor with a mix a keyboard player might set up (piano, bass, strings, brass, pad and drums on their
// channels), named after the first factory mix: loaded into the instrument and shown in the mix window, with
// "MIX Parameters" on channel 2 and "Mix - All Channels" on the volumes ready for the pictures.

namespace pw::gui {

class Application;

void stageMixWindowsForPictures(Application& app);

}  // namespace pw::gui
