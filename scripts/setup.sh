#!/usr/bin/env bash
# Installs the Debian packages the handbook needs to build, run and test, then configures the build tree.
# Idempotent: when everything is already installed it prints nothing and touches nothing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}

packages=(
  cmake ninja-build g++ pkg-config libsodium-dev
  qt6-base-dev libqt6test6 qt6-qpa-plugins qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2
)
# Extra packages a caller asks for (the test command adds the ones its display tests use).
if [ -n "${EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get install -y -q "${missing[@]}" >/tmp/brelk-apt.log 2>&1; then
    $sudo apt-get update -q >/tmp/brelk-apt-update.log 2>&1
    $sudo apt-get install -y -q "${missing[@]}" >/tmp/brelk-apt.log 2>&1 || {
      cat /tmp/brelk-apt.log >&2
      exit 1
    }
  fi
fi

generator=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then generator=(-G Ninja); fi
cmake -S "$here" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  ${CMAKE_ARGS:-} >/dev/null
