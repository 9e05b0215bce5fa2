#!/usr/bin/env bash
# Turns a build into a signed update-server directory: update.txt (the twelve-field manifest), program.exe and
# Readme.txt, each with the detached minisign signature the program checks before it uses the file.
#
#   scripts/sign-release.sh --key SECRET_KEY --version 1.4 --data 17 --out DIR \
#       [--build BUILD_DIR] [--readme FILE] [--program-changes TEXT] [--data-changes TEXT] \
#       [--expires YYYY-MM-DD] [--paused] [--finished]
#
# Copy DIR's files to <server>/projects/brelk/sprav/. The manifest's signature expires (30 days from today unless
# --expires says otherwise): re-run with the same build before then to publish a fresh one. The signatures are
# checked at the end against the public key the build was configured with, so a release signed with a key the
# program does not trust is caught here and not by the players.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() { echo "sign-release: $*" >&2; exit 1; }

key="" version="" data="" out="" build="$here/build" readme="$here/assets/Readme.txt"
program_changes="" data_changes="" expires="" paused=0 finished=0
while [ $# -gt 0 ]; do
  case "$1" in
    --key) key=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --data) data=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --readme) readme=$2; shift 2 ;;
    --program-changes) program_changes=$2; shift 2 ;;
    --data-changes) data_changes=$2; shift 2 ;;
    --expires) expires=$2; shift 2 ;;
    --paused) paused=1; shift ;;
    --finished) finished=1; shift ;;
    *) die "unknown argument: $1" ;;
  esac
done

[ -n "$key" ] && [ -n "$version" ] && [ -n "$data" ] && [ -n "$out" ] ||
  die "usage: --key SECRET_KEY --version X.Y --data N --out DIR [--build DIR] [--readme FILE] ..."
command -v minisign >/dev/null || die "minisign is not installed (apt-get install minisign)"
[ -f "$key" ] || die "no secret key at $key"
# The forms the program accepts: up to three digits, a period, up to three digits; data 0 to 255.
[[ "$version" =~ ^[0-9]{1,3}(\.[0-9]{1,3})?$ ]] || die "version must look like 1.4: $version"
[[ "$data" =~ ^[0-9]{1,3}$ ]] && [ "$data" -le 255 ] || die "data version must be 0 to 255: $data"
for text in "$program_changes" "$data_changes"; do
  # A quoted manifest field runs to the next quote, and a line break would end it.
  [[ "$text" != *'"'* && "$text" != *$'\n'* && "$text" != *$'\r'* ]] ||
    die "change descriptions may hold no double quote and no line break"
done
if [ -z "$expires" ]; then expires=$(date -u -d '+30 days' +%F); fi
[[ "$expires" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -u -d "$expires" >/dev/null 2>&1 ||
  die "--expires must be a date YYYY-MM-DD: $expires"
# A manifest valid to today or earlier would be refused by every player before it was even published.
[[ "$expires" > "$(date -u +%F)" ]] || die "--expires must be after today: $expires"

program="$build/Brelk.exe"
[ -f "$program" ] || die "no program at $program: build first (scripts/setup.sh && cmake --build build)"
[ -f "$readme" ] || die "no readme at $readme"
pubkey=$(sed -n 's/^BRELK_UPDATE_PUBKEY:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ -n "$pubkey" ] || die "$build/CMakeCache.txt names no BRELK_UPDATE_PUBKEY"
# A build that fetches its updates over plain http (a loopback test build, say) is no release for players.
server=$(sed -n 's/^BRELK_UPDATE_SERVER:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[[ "$server" =~ ^https://[^/]+ ]] || die "the build's BRELK_UPDATE_SERVER is not an https address: '$server'"

mkdir -p "$out"
cp "$program" "$out/program.exe"
cp "$readme" "$out/Readme.txt"

# The size in the manifest is a signed 16-bit number: kilobytes while they fit, else megabytes.
bytes=$(stat -c %s "$out/program.exe")
size=$(( (bytes + 1023) / 1024 )) unit="КБ"
if [ "$size" -gt 32767 ]; then size=$(( (bytes + 1048575) / 1048576 )) unit="МБ"; fi

printf '"Версия",%s,%s\r\n"Размер",%s,"%s"\r\n"Изменения","%s","%s"\r\n"Пауза",%s,%s\r\n' \
  "$version" "$data" "$size" "$unit" "$program_changes" "$data_changes" "$paused" "$finished" >"$out/update.txt"

now=$(date -u +%s)
for name in update.txt program.exe Readme.txt; do
  rm -f "$out/$name.minisig"
  minisign -S -s "$key" -m "$out/$name" -x "$out/$name.minisig" \
    -t "$(printf 'timestamp:%s\tfile:%s\tversion:%s\tdata:%s\texpires:%s' "$now" "$name" "$version" "$data" "$expires")" \
    >/dev/null
  if ! minisign -V -q -P "$pubkey" -m "$out/$name" -x "$out/$name.minisig" >/dev/null; then
    # Signatures no player's program would accept are not left lying where they could be published.
    rm -f "$out"/*.minisig
    die "$name: the signature does not hold for the build's public key $pubkey (wrong secret key?)"
  fi
  # The program accepts only signatures of the prehashed kind ("ED"), not the legacy one an old minisign makes.
  kind=$(sed -n 2p "$out/$name.minisig" | base64 -d 2>/dev/null | head -c 2 || true)
  if [ "$kind" != "ED" ]; then
    rm -f "$out"/*.minisig
    die "$name: the signature is not of the prehashed kind the program accepts (minisign too old?)"
  fi
done
echo "Signed release $version (data $data, manifest valid to $expires) in $out"
