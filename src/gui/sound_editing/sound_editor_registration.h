#pragma once
// The four sound editors in the window registry, one per Sound ("SoundA1".."SoundA4", each window named
// `SoundA`), and the commands that open them: "EditSound1".."EditSound4" for a given Sound and "SoundA" for the
// current one. A Sound that is a drum kit opens the drum editor instead.

#include <QString>

namespace pw::gui {

struct Shell;

// The registry key of the editor of Sound `sound` (0..3).
QString soundEditorKey(int sound);

// Opens the editor of the Sound (the drum editor for a drum kit), closing the editors of the other kind first.
void openSoundEditor(Shell& shell, int sound);

void registerSoundEditor(Shell& shell);

}  // namespace pw::gui
