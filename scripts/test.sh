#!/usr/bin/env bash
# Command 2: installs what is missing, builds everything and runs the whole test suite headless, first as built
# for players, then once more with AddressSanitizer and UndefinedBehaviorSanitizer (BRELK_SANITIZE=0 skips that
# second run for a quick check). Arguments go to ctest.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
asan_dir=${ASAN_BUILD_DIR:-"$here/build-asan"}
export QT_QPA_PLATFORM=offscreen
# The end-to-end session runs on an X display of its own with a window manager, a tray and the accessibility bus.
e2e_packages="xvfb xdotool x11-utils dbus at-spi2-core python3-pyatspi openbox trayer"
# The calculator's keys are tried under the GTK platform theme as well.
display_packages="qt6-gtk-platformtheme"
# The layout check runs clang-format over the sources.
check_packages="clang-format"
# The update tests check signatures that Debian's minisign made.
test_packages="minisign"

# appstreamcli checks the software-centre description the program installs.
EXTRA_PACKAGES="${EXTRA_PACKAGES:-} $test_packages $e2e_packages $display_packages $check_packages appstream" "$here/scripts/setup.sh"
cmake --build "$build_dir"
(cd "$build_dir" && ctest --output-on-failure -j2 "$@")

if [ "${BRELK_SANITIZE:-1}" != 0 ]; then
  BUILD_DIR="$asan_dir" BUILD_TYPE=Debug CMAKE_ARGS="-DBRELK_SANITIZE=ON -DBRELK_BUILD_TOOLS=OFF -DBRELK_BUILD_BENCH=OFF" \
    "$here/scripts/setup.sh"
  cmake --build "$asan_dir"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions="$here/tests/lsan.supp":print_suppressions=0
  # The end-to-end session drives the program as built for players, and the display tests load a desktop's
  # theme libraries, which are not built for the sanitizers; the first run has covered both.
  (cd "$asan_dir" && ctest --output-on-failure -j2 -LE "e2e|display" "$@")
fi
