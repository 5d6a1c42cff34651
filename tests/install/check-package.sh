#!/usr/bin/env bash
# Checks a Debian package made by `make deb`: it holds the installed tree (the programs, the factory data, the
# desktop files, the manual pages and the completion), its control fields name the run-time dependencies, and
# apt would install it on a Debian system with nothing installed yet: the install is simulated against an empty
# package status, so every dependency has to come from the archive by its name.
# Usage: check-package.sh PACKAGE.deb
set -euo pipefail
package=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

listing=$(dpkg -c "$package" | awk '{print $6}')
for file in usr/bin/patchwright usr/bin/patchwright-cli usr/bin/patchwright-virtual-qs \
  usr/share/patchwright/models/qs7/programs_bank1.txt usr/share/patchwright/help/index.html \
  usr/share/applications/patchwright.desktop usr/share/metainfo/patchwright.metainfo.xml \
  usr/share/mime/packages/patchwright.xml usr/share/icons/hicolor/scalable/apps/patchwright.svg \
  usr/share/icons/hicolor/48x48/apps/patchwright.png usr/share/man/man1/patchwright.1.gz \
  usr/share/man/man1/patchwright-cli.1.gz usr/share/man/man1/patchwright-virtual-qs.1.gz \
  usr/share/bash-completion/completions/patchwright-cli; do
  grep -qx "./$file" <<<"$listing" || fail "the package lacks /$file"
done

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = patchwright ] || fail "the package is called '$(field Package)'"
depends=$(field Depends)
for name in libqt6widgets6 librtmidi6 qt6-qpa-plugins; do
  grep -qE "(^|, )$name( |,|$)" <<<"$depends" || fail "Depends does not name $name: $depends"
done
grep -qE "(^|, )jackd2( |,|$)" <<<"$depends" && fail "Depends asks for the JACK server: $depends"
[ "$(field Recommends)" = jackd2 ] || fail "Recommends is '$(field Recommends)', not the JACK server"

# apt needs the archive's package lists to resolve the dependencies by name.
if ! apt-cache policy libqt6widgets6 2>/dev/null | grep -q 'Candidate: [0-9]'; then
  apt-get update -qq
fi
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
plan=$(apt-get install --simulate -o Dir::State::status="$empty" "$(realpath "$package")" 2>&1) ||
  fail "apt would not install the package on a fresh system: $plan"
grep -q '^Inst patchwright ' <<<"$plan" || fail "apt's plan does not install patchwright: $plan"

if [ "$failures" -gt 0 ]; then
  echo "$failures problems in $package" >&2
  exit 1
fi
echo "$package: $(wc -l <<<"$listing") entries; on a fresh system apt installs it with $(grep -c '^Inst ' <<<"$plan") packages"
