#!/usr/bin/env bash
# Signs a release of a stand-in build with a throwaway key and checks what sign-release.sh refuses: a build whose
# update server is not https, an expiry date that is not after today, and signatures of the kind the program does
# not accept (minisign's legacy, non-prehashed kind).
set -uo pipefail
script="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/sign-release.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

minisign -G -W -f -p "$work/test.pub" -s "$work/test.key" >/dev/null || { echo "cannot make a key"; exit 1; }
pubkey=$(sed -n 2p "$work/test.pub")
mkdir -p "$work/bin" "$work/build"
printf 'stand-in program\n' >"$work/build/Brelk.exe"
# A minisign that signs in the legacy kind, as an old one does.
real=$(command -v minisign)
printf '#!/bin/sh\nif [ "$1" = -S ]; then shift; exec %s -S -l "$@"; fi\nexec %s "$@"\n' "$real" "$real" \
  >"$work/bin/minisign"
chmod +x "$work/bin/minisign"

# case NAME EXPECT(ok|refused) SERVER [PATH_PREFIX] -- extra arguments
case_() {
  local name=$1 expect=$2 server=$3 path_prefix=$4
  shift 4
  printf 'BRELK_UPDATE_SERVER:STRING=%s\nBRELK_UPDATE_PUBKEY:STRING=%s\n' "$server" "$pubkey" \
    >"$work/build/CMakeCache.txt"
  rm -rf "$work/out"
  PATH="$path_prefix$PATH" "$script" --key "$work/test.key" --version 1.4 --data 17 --out "$work/out" \
    --build "$work/build" --readme "$work/build/Brelk.exe" "$@" >"$work/log" 2>&1
  local rc=$? sigs
  sigs=$(ls "$work/out"/*.minisig 2>/dev/null | wc -l)
  if [ "$expect" = ok ] && { [ $rc -ne 0 ] || [ "$sigs" -ne 3 ]; }; then
    echo "FAIL $name: expected a signed release"; cat "$work/log"; failures=$((failures + 1))
  elif [ "$expect" = refused ] && { [ $rc -eq 0 ] || [ "$sigs" -ne 0 ]; }; then
    echo "FAIL $name: expected a refusal with no signature left"; cat "$work/log"; failures=$((failures + 1))
  else
    echo "PASS $name"
  fi
}

tomorrow=$(date -u -d '+1 day' +%F)
case_ "https build" ok "https://brelk.example.org" ""
case_ "https build, expires tomorrow" ok "https://brelk.example.org" "" --expires "$tomorrow"
case_ "plain http build" refused "http://brelk.example.org" ""
case_ "loopback test build" refused "http://127.0.0.1:8080" ""
case_ "no server named" refused "" ""
case_ "expires today" refused "https://brelk.example.org" "" --expires "$(date -u +%F)"
case_ "expired yesterday" refused "https://brelk.example.org" "" --expires "$(date -u -d '-1 day' +%F)"
case_ "legacy signatures" refused "https://brelk.example.org" "$work/bin:"
[ $failures -eq 0 ]
