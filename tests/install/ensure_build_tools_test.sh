#!/bin/sh
# tools/ensure-build-tools on a machine where it cannot install: not root,
# no sudo, tools missing. It must say in one line what is missing and what
# to run, install nothing and fail; with nothing missing it does nothing.
# Usage: ensure_build_tools_test.sh SOURCE_DIR
set -eu
script="$1/tools/ensure-build-tools"
bin=$(mktemp -d "${TMPDIR:-/tmp}/kes-ensure-XXXXXX")
trap 'rm -rf "$bin"' EXIT
# A PATH with a shell and the few tools the script uses, no compiler, and an
# `id` that says the user is not root.
for tool in sh ls mktemp cat rm; do ln -s "$(command -v $tool)" "$bin/$tool"; done
printf '#!/bin/sh\necho 1000\n' > "$bin/id"
chmod +x "$bin/id"

status=0
said=$(PATH="$bin" "$bin/sh" "$script" 2>&1) || status=$?
[ "$status" -ne 0 ] || { echo "it did not fail"; exit 1; }
[ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || { echo "not one line: $said"; exit 1; }
case $said in
  "ensure-build-tools: missing: cmake ninja-build g++"*"; install them as root, then run this again: sudo apt-get install cmake ninja-build g++"*) ;;
  *) echo "unexpected: $said"; exit 1 ;;
esac

# Everything there (this machine, which the build needs anyway): nothing to do, no output.
said=$("$script" 2>&1)
[ -z "$said" ] || { echo "said something with nothing missing: $said"; exit 1; }
