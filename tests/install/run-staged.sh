#!/usr/bin/env bash
# Runs the installed programs as a user runs them: from a copy of the staged tree under another prefix in a
# temporary folder, with the source tree (and the build tree inside it) out of reach. A private mount namespace
# lays an empty read-only folder over the source tree for the programs alone, so one that still looked there
# would find nothing; the checkout itself is never touched.
# Usage: run-staged.sh PREFIX VERSION SAMPLE SOURCE_DIR WITH_GUI WITH_VIRTUAL_QS
#   PREFIX is the staged /usr; SAMPLE a single-program file. Exits 77 (skipped) where no mount namespace can
#   be made.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  prefix=$1 version=$2 sample=$3 source=$4 with_gui=$5 with_virtual_qs=$6
  if unshare --mount true 2>/dev/null; then
    hide=(unshare --mount --propagation private)
  elif unshare --map-root-user --mount true 2>/dev/null; then
    hide=(unshare --map-root-user --mount --propagation private)
  else
    echo "no mount namespace can be made here: the source tree cannot be hidden" >&2
    exit 77
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/opt"
  cp -a "$prefix" "$work/opt/patchwright"
  cp "$sample" "$work/sample.qsp"
  cp "$0" "$work/run-staged.sh"
  "${hide[@]}" bash "$work/run-staged.sh" --inside "$work" "$version" "$(cd "$source" && pwd)" "$with_gui" \
    "$with_virtual_qs"
  exit
fi

work=$2 version=$3 source=$4 with_gui=$5 with_virtual_qs=$6
mount -t tmpfs -o ro,size=4k,mode=0555 none "$source"
[ -z "$(ls -A "$source")" ] || {
  echo "FAIL: the source tree is still visible" >&2
  exit 1
}
bin="$work/opt/patchwright/bin"
data="$work/opt/patchwright/share/patchwright"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

programs=(patchwright-cli)
[ "$with_gui" = 1 ] && programs+=(patchwright)
[ "$with_virtual_qs" = 1 ] && programs+=(patchwright-virtual-qs)
for program in "${programs[@]}"; do
  answer=$("$bin/$program" --version 2>&1) || fail "$program --version failed"
  [ "$answer" = "$program $version" ] || fail "$program --version says '$answer'"
  help=$("$bin/$program" --help 2>&1) || fail "$program --help failed"
  grep -q "^Usage: $program" <<<"$help" || fail "$program --help has no usage line"
done

# The command line on a sample, and on the factory names it finds beside itself.
cd "$work"
shown=$("$bin/patchwright-cli" show sample.qsp 2>&1) || fail "patchwright-cli show failed: $shown"
grep -q 'program' <<<"$shown" || fail "patchwright-cli show lists no program: $shown"
"$bin/patchwright-cli" convert sample.qsp user.qbp --pad >/dev/null || fail "patchwright-cli convert failed"
if "$bin/patchwright-cli" export --format csv user.qbp names.csv >"$work/export" 2>&1; then
  first_preset=$(grep -v -m1 '^#' "$data/models/qs7/programs_bank1.txt" | sed 's/ *$//')
  # Matched on the read text, not through a pipe: grep -q leaves at its first match, and under pipefail the
  # writer it leaves behind can die of a broken pipe and fail the check at random.
  rows=$(tr -d '\r' <names.csv)
  grep -qx "P1,000,$first_preset,1,0" <<<"$rows" ||
    fail "the exported names lack the factory name '$first_preset' of the first preset program"
else
  fail "patchwright-cli export failed: $(cat "$work/export")"
fi

# The window application, up to its first painted window and out, in a home of its own.
if [ "$with_gui" = 1 ]; then
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
  export XDG_RUNTIME_DIR="$work/home/run" JACK_NO_START_SERVER=1
  mkdir -p "$XDG_CONFIG_HOME/patchwright" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # An existing settings file: the first-run question about the model would wait for an answer.
  printf '[Patchwright]\r\n' >"$XDG_CONFIG_HOME/patchwright/patchwright.ini"
  ( unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; "$bin/patchwright" --help >/dev/null ) ||
    fail "patchwright --help needs a window system"
  # Without its factory data the program stops at a message box before the main window, so reaching the
  # window shows it found the data beside itself. The time limit only turns such a wait into a message.
  status=0
  shown=$(QT_QPA_PLATFORM=offscreen timeout 120 "$bin/patchwright" --startup-report 2>"$work/gui-errors") || status=$?
  if [ "$status" != 0 ] || ! grep -q '^shown ' <<<"$shown"; then
    fail "patchwright did not reach its first window (status $status): $shown $(cat "$work/gui-errors")"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures problems running the installed programs" >&2
  exit 1
fi
echo "installed programs ran from $work/opt/patchwright with the source tree hidden: ${programs[*]}"
