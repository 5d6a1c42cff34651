#pragma once
// Who plays a note the user hears while editing.

namespace pw {

// Mouse-piano notes sound OFF-LINE too, so what is being edited can be heard; the computer keyboard's obey the
// OFF-LINE switch like every other message.
enum class NoteSource { MousePiano, ComputerKeyboard };

}  // namespace pw
