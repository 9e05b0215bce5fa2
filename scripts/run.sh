#!/usr/bin/env bash
# Command 1: installs what is missing, builds the handbook and starts it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
"$here/scripts/setup.sh"
cmake --build "$build_dir" --target Brelk
exec "$build_dir/Brelk.exe"
