#!/usr/bin/env bash
# Checks the staged install tree file by file: the programs and their manual pages, the factory data, the bash
# completion and, with the window application, the desktop entry, the AppStream metainfo, the file types and
# the icons, each validated by the tool the desktop itself uses where there is one.
# Usage: check-tree.sh PREFIX VERSION SAMPLE WITH_GUI WITH_VIRTUAL_QS [MIME_PROBE]
#   PREFIX is the staged /usr; SAMPLE a single-program file; WITH_* are 1 or 0; MIME_PROBE is the mime_probe
#   program (with the GUI only).
set -euo pipefail
prefix=$1
version=$2
sample=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
with_gui=$4
with_virtual_qs=$5
probe=${6:-}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
need_files() {
  local f
  for f; do [ -f "$prefix/$f" ] || fail "$f is not installed"; done
}
need_tool() {
  command -v "$1" >/dev/null || {
    echo "FAIL: $1 is missing (scripts/install-deps installs $2)" >&2
    exit 1
  }
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

programs=(patchwright-cli)
[ "$with_gui" = 1 ] && programs+=(patchwright)
[ "$with_virtual_qs" = 1 ] && programs+=(patchwright-virtual-qs)

# The programs, each with a manual page made from its own --help and naming its own version.
for program in "${programs[@]}"; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"
  page="$prefix/share/man/man1/$program.1.gz"
  if [ ! -f "$page" ]; then
    fail "the manual page of $program is not installed"
    continue
  fi
  manual=$(gzip -dc "$page")
  header=$(grep -m1 '^\.TH' <<<"$manual" || true)
  [[ $header == *"\"$program $version\""* ]] || fail "the manual page of $program names another release: $header"
  grep -q '^\.SH OPTIONS' <<<"$manual" || fail "the manual page of $program has no OPTIONS section"
done

# patchwright-cli's page: one subsection per command the program lists, each with the command's usage.
cli="$prefix/bin/patchwright-cli"
mapfile -t commands < <("$cli" --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
[ "${#commands[@]}" -ge 10 ] || fail "patchwright-cli --help lists ${#commands[@]} commands"
cli_page=$(gzip -dc "$prefix/share/man/man1/patchwright-cli.1.gz" 2>/dev/null || true)
for command in "${commands[@]}"; do
  grep -q "^\.SS \"${command}[ \"]" <<<"$cli_page" || fail "the manual page of patchwright-cli lacks the command $command"
done

# The factory data the programs read, and nothing of the project's own notes.
need_files share/patchwright/models/qs7/programs_bank1.txt share/patchwright/models/qs4/wave_groups.txt \
  share/patchwright/help/index.html
[ ! -e "$prefix/share/patchwright/models/README.md" ] || fail "the data folder's README is installed"

# bash completion: the commands, a command's options and the choices of --format, all read from the program.
completion="$prefix/share/bash-completion/completions/patchwright-cli"
need_files share/bash-completion/completions/patchwright-cli
complete_line() {
  PATH="$prefix/bin:$PATH" bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1));
    _patchwright_cli; printf "%s\n" "${COMPREPLY[*]}"' - "$completion" "$@"
}
if [ -f "$completion" ]; then
  [ "$(complete_line patchwright-cli sh)" = show ] || fail "completion of 'sh' gives '$(complete_line patchwright-cli sh)'"
  [ "$(complete_line patchwright-cli show --j)" = --json ] || fail "completion of 'show --j' is not --json"
  [ "$(complete_line patchwright-cli export --format c)" = "cubase csv" ] ||
    fail "completion of 'export --format c' gives '$(complete_line patchwright-cli export --format c)'"
fi

if [ "$with_gui" = 1 ]; then
  need_tool desktop-file-validate desktop-file-utils
  need_tool update-mime-database shared-mime-info

  desktop="$prefix/share/applications/patchwright.desktop"
  metainfo="$prefix/share/metainfo/patchwright.metainfo.xml"
  mime="$prefix/share/mime/packages/patchwright.xml"
  need_files share/applications/patchwright.desktop share/metainfo/patchwright.metainfo.xml \
    share/mime/packages/patchwright.xml share/icons/hicolor/scalable/apps/patchwright.svg

  # The menu entry: valid, starting the installed program, with our icon, opening every file type we define.
  if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
    grep -qx 'Exec=patchwright %f' "$desktop" || fail "the desktop entry does not start patchwright with a file"
    grep -qx 'Icon=patchwright' "$desktop" || fail "the desktop entry does not use the patchwright icon"
    opened=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
    defined=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime" | sort)
    if [ -z "$defined" ] || [ "$opened" != "$defined" ]; then
      fail "the desktop entry opens [$(tr '\n' ' ' <<<"$opened")] but the file types are [$(tr '\n' ' ' <<<"$defined")]"
    fi
  fi

  # The icon: the SVG and a bitmap of each size, drawn at that size.
  for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/patchwright.png"
    if [ ! -f "$png" ]; then
      fail "the ${size}x${size} icon is not installed"
      continue
    fi
    width=$(od -An -tu1 -j18 -N2 "$png" | awk '{print $1*256+$2}')
    height=$(od -An -tu1 -j22 -N2 "$png" | awk '{print $1*256+$2}')
    [ "$width $height" = "$size $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
  done

  # The software-centre description, where the validator is installed.
  if command -v appstreamcli >/dev/null && [ -f "$metainfo" ]; then
    # The program is known by its plain name (desktop entry, package, command); a reverse-domain name would need
    # a domain of the project's own.
    appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" >"$work/appstream" 2>&1 ||
      fail "appstreamcli refuses the metainfo: $(cat "$work/appstream")"
  fi
  grep -q '<launchable type="desktop-id">patchwright.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch patchwright.desktop"

  # The file types: the database builds from them without a word, and the desktop names each sample file by
  # its extension and, where the kind has one, by its SysEx header alone.
  mkdir -p "$work/share/mime/packages" "$work/home"
  cp "$mime" "$work/share/mime/packages/"
  XDG_DATA_DIRS="$work/share:/usr/share" update-mime-database "$work/share/mime" >"$work/mime-errors" 2>&1 ||
    fail "update-mime-database failed"
  [ ! -s "$work/mime-errors" ] || fail "update-mime-database: $(cat "$work/mime-errors")"

  samples="$work/samples"
  mkdir -p "$samples"
  (
    cd "$samples"
    "$cli" convert "$sample" all._qs --pad >/dev/null
    "$cli" split all._qs . >/dev/null
    for form in qsp qsm qfx qmp qlp qlm lfx; do "$cli" convert all._qs "one.$form" --cut >/dev/null; done
    # A sound library has no header to look for, and a DM file cannot be made from QS files: both by hand.
    printf '%240s' '' >sounds.qls
    { printf '\xf0\x00\x00\x0e\x13\x00\x00'; head -c 61 /dev/zero; printf '\xf7'
      printf '\xf0\x00\x00\x0e\x13\x00\x00'; head -c 335 /dev/zero; printf '\xf7'; } >drums.dms
  )
  while IFS=$'\t' read -r file by_name by_contents name; do
    printf '%s\t%s\t%s\t%s\n' "${file##*/}" "$by_name" "$by_contents" "$name"
  done < <(XDG_DATA_DIRS="$work/share:/usr/share" XDG_DATA_HOME="$work/home" "$probe" "$samples"/*) >"$work/types"
  # file, type by name, type by contents alone, readable name
  expected=$(
    cat <<'TABLE'
all-global.syx	application/x-sysex	application/octet-stream	MIDI System Exclusive data
all._qs	application/x-alesis-qs-dump-all	application/x-alesis-qs-dump-all	QS dump-all
all.bfx	application/x-alesis-qs-effects-bank	application/x-alesis-qs-effects-bank	QS effects bank
all.qbm	application/x-alesis-qs-mix-bank	application/x-alesis-qs-mix-bank	QS mix bank
all.qbp	application/x-alesis-qs-program-bank	application/x-alesis-qs-program-bank	QS program bank
drums.dms	application/x-alesis-dm-program-setup	application/x-alesis-dm-program-setup	DM4/DM5 program and setup
one.lfx	application/x-alesis-qs-effects-library	application/x-alesis-qs-effects-library	QS effects library
one.qfx	application/x-alesis-qs-effects	application/x-alesis-qs-effects	QS effects
one.qlm	application/x-alesis-qs-mix-library	application/x-alesis-qs-mix-bank	QS mix library
one.qlp	application/x-alesis-qs-program-library	application/x-alesis-qs-program-bank	QS program library
one.qmp	application/x-alesis-qs-mix-with-programs	application/x-alesis-qs-mix-with-programs	QS mix with programs
one.qsm	application/x-alesis-qs-mix	application/x-alesis-qs-mix	QS mix
one.qsp	application/x-alesis-qs-program	application/x-alesis-qs-program	QS program
sounds.qls	application/x-alesis-qs-sound-library	text/plain	QS sound library
TABLE
  )
  diff <(echo "$expected") <(LC_ALL=C sort "$work/types") >"$work/types-diff" ||
    fail "the file types differ (< expected, > found):
$(cat "$work/types-diff")"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures problems in the installed tree" >&2
  exit 1
fi
echo "installed tree: ${programs[*]}, data, manual pages, completion$([ "$with_gui" = 1 ] && echo ", desktop entry, metainfo, file types, icons") checked"
