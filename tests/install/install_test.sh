#!/bin/sh
# Installs the build into a temporary prefix and runs the installed programs
# on the bundled sample: the programs, their manual pages and the sample are
# where a user looks for them, and they work from there.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kes-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
for program in cfgc cfgd cfgi; do
  test -x "$prefix/bin/$program" || { echo "missing $prefix/bin/$program"; exit 1; }
  test -f "$prefix/share/man/man1/$program.1" || { echo "missing the manual page of $program"; exit 1; }
done
test -f "$prefix/share/doc/kestrel_cfg/KES.CTL" || { echo "missing the sample"; exit 1; }

# The manual pages format without a warning.
if command -v groff > /dev/null 2>&1; then
  for page in "$prefix"/share/man/man1/*.1; do
    warnings=$(groff -ww -man -Tutf8 "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
  done
fi

# The installed programs on the sample, in a folder that stands for C:.
drive="$prefix/drive"
mkdir -p "$drive/KES"
cp "$source/examples/KES.CTL" "$drive/KES/"
cd "$drive/KES"
export KES_DRIVE_C="$drive"
"$prefix/bin/cfgi" check KES.CTL > check.txt || [ $? -eq 1 ]
"$prefix/bin/cfgc" KES > cfgc.txt
test "$(wc -c < KES.PRM)" -eq 43744 || { echo "KES.PRM is not 43744 bytes"; exit 1; }
test "$(wc -c < KES_DEF.KBD)" -eq 11120 || { echo "KES_DEF.KBD is not 11120 bytes"; exit 1; }
mv KES.CTL SAMPLE.CTL
echo y | "$prefix/bin/cfgd" > cfgd.txt
grep -q "Write new CTL file: KES.CTL" cfgd.txt || { echo "cfgd wrote no KES.CTL"; cat cfgd.txt; exit 1; }
# The record written from cfgd's control file is the one it came from, less
# what cfgc reads otherwise than cfgd writes it: cfgi diff names it.
cp KES.PRM FIRST.PRM
"$prefix/bin/cfgc" KES > /dev/null
status=0
"$prefix/bin/cfgi" diff FIRST.PRM KES.PRM > diff.txt || status=$?
[ "$status" -le 1 ] || { echo "cfgi diff failed"; cat diff.txt; exit 1; }
echo "installed programs work from $prefix"
