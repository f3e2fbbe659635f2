#!/bin/sh
# Installs the build into a temporary prefix and runs the installed programs
# on the bundled sample: the programs, their manual pages, the completion
# scripts and the documents are where a user (and a shell) looks for them,
# the pages format cleanly, and the programs work from there.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kes-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
for program in cfgc cfgd cfgi; do
  test -x "$prefix/bin/$program" || { echo "missing $prefix/bin/$program"; exit 1; }
  test -f "$prefix/share/man/man1/$program.1.gz" || { echo "missing the manual page of $program"; exit 1; }
done
for file in man/man5/kes.ctl.5.gz bash-completion/completions/cfgi bash-completion/completions/cfgc \
            zsh/vendor-completions/_cfgi doc/kestrel-cfg/README.md doc/kestrel-cfg/docs/keywords.md \
            doc/kestrel-cfg/KES.CTL doc/kestrel-cfg/copyright doc/kestrel-cfg/changelog.gz; do
  test -f "$prefix/share/$file" || { echo "missing $prefix/share/$file"; exit 1; }
done
# The README's link to the keyword list holds where both are installed.
grep -q '(docs/keywords.md)' "$prefix/share/doc/kestrel-cfg/README.md" || { echo "the README links no docs/keywords.md"; exit 1; }

# The manual pages format without a warning, with groff and with mandoc.
for page in "$prefix"/share/man/man*/*.gz; do
  warnings=$(gzip -dc "$page" | groff -ww -man -Tutf8 2>&1 > /dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
  warnings=$(gzip -dc "$page" | mandoc -Tlint 2>&1)
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done
# The KEYWORDS section of kes.ctl(5) has an entry for every keyword cfgi
# lists, in its order.
"$prefix/bin/cfgi" keywords --json | sed -n 's/^ *"keyword": "\(.*\)",$/\1/p' | sed 's/\\\\/\\/g' > "$prefix/keywords.txt"
gzip -dc "$prefix/share/man/man5/kes.ctl.5.gz" | awk '/^\.SH/ { inside = $0 == ".SH KEYWORDS" } inside && previous == ".TP" && /^\.B / { print substr($0, 4) } { previous = $0 }' |
  sed 's/\\-/-/g; s/\\e/\\/g' > "$prefix/entries.txt"
[ "$(wc -l < "$prefix/keywords.txt")" -gt 400 ] || { echo "cfgi keywords listed too few"; exit 1; }
cmp -s "$prefix/keywords.txt" "$prefix/entries.txt" ||
  { echo "the entries of kes.ctl(5) are not cfgi's keywords:"; diff "$prefix/keywords.txt" "$prefix/entries.txt" | head; exit 1; }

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
