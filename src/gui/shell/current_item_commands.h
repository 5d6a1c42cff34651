#pragma once
// The main window's commands on the current program, mix and effects: receive, save, initialise, copy, paste,
// transmit and load from disk. Each turns into session operations; none builds a message itself.

#include <string>

#include "session/session.h"

namespace pw::gui {

void Receive_Current(Session& session, DumpKind kind);
// OFF-LINE (and always for the mix) the current item is saved at once; ON-LINE the program and effects are
// first asked from the instrument and saved when they arrive, so edits made on the instrument are kept.
void Save_Current(Session& session, DumpKind kind);
void Initialize_Current(Session& session, DumpKind kind);
void Copy_Current(Session& session, DumpKind kind);
void Paste_Current(Session& session, DumpKind kind);
// Sends the current item as the instrument's edit buffer, with the edits made in the editor.
void Transmit_Current(Session& session, DumpKind kind);
// Asks for a single-item file until one of the right kind is chosen (or the dialog is cancelled) and loads it
// into the edit buffer.
void Load_SingleItem(Session& session, DumpKind kind);

// The current item as the editor holds it now (live edits packed in); empty when none is loaded.
Bytes currentItem(const Session& session, DumpKind kind);
// The Program and Mix menus' entries: "&Copy:  " + name while a complete item is loaded, "&Paste " + clipboard.
bool hasCompleteItem(const Session& session, DumpKind kind);
std::string copyCaption(const Session& session, DumpKind kind);
std::string pasteCaption(Session& session, DumpKind kind);

}  // namespace pw::gui
