#!/bin/sh
# Writes the COMMANDS section of patchwright-cli's manual page (a help2man include file) from the program's own
# help: one subsection per command, in the order the program lists them, with its usage line, its summary and
# the rest of its --help text, so the page says exactly what the program says.
# Usage: cli-commands-section.sh PATCHWRIGHT-CLI OUT
set -eu
cli=$1
out=$2

# roff: backslashes and hyphens literal, and no line may start with a control character.
escape() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\([.']\)/\\\\\&\1/"; }

commands=$("$cli" --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
[ -n "$commands" ] || { echo "$0: $cli --help lists no commands" >&2; exit 1; }

{
  echo "[COMMANDS]"
  for command in $commands; do
    help=$("$cli" "$command" --help)
    usage=$(printf '%s\n' "$help" | sed -n '1s/^Usage: [^ ]* //p')
    printf '.SS "%s"\n' "$(printf '%s\n' "$usage" | escape)"
    # Line 3 is the summary; the text after the next empty line is kept as the program lays it out.
    printf '%s\n' "$help" | sed -n '3p' | escape
    rest=$(printf '%s\n' "$help" | sed '1,4d')
    if [ -n "$rest" ]; then
      echo ".PP"
      echo ".nf"
      printf '%s\n' "$rest" | escape
      echo ".fi"
    fi
  done
} >"$out.tmp"
mv "$out.tmp" "$out"
