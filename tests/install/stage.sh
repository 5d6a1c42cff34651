#!/bin/sh
# Installs the build tree into a fresh staging folder, laid out as the Debian package lays it out (prefix /usr).
# The folder is emptied first, so a file that no install rule puts there any more cannot linger and pass.
# Usage: stage.sh CMAKE BUILD_DIR STAGE_DIR
set -eu
rm -rf "$3"
DESTDIR="$3" "$1" --install "$2" --prefix /usr >/dev/null
