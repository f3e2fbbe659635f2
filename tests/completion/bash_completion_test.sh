#!/usr/bin/env bash
# The bash completion of cfgi and cfgc: the script is loaded as
# bash-completion loads it, the line typed so far is split into words as
# readline splits them (at blanks, '=' and ':'), and the function that
# `complete` names is asked what it offers, as bash asks it on Tab.
# Two scripts: the one the build made from cfgi's own commands, and one
# made from a listing with the commands cfgi may grow (get, set), which
# offer keywords, and keywords with '=' after them.
# Usage: bash_completion_test.sh SCRIPT MAKE_COMPLETION LISTING
set -u
script=$1
make_completion=$2
listing=$3
folder=$(mktemp -d "${TMPDIR:-/tmp}/kes-completion-XXXXXX")
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir SUB
touch KES.CTL old.prm NEW.Prm notes.txt SUB/X.CTL
failed=0

# What the completion of the line $2 offers, function $1: sorted, one line.
offers() {
    local COMP_LINE=$2 COMP_POINT=${#2} COMP_WORDS COMP_CWORD COMPREPLY=()
    read -ra COMP_WORDS <<<"${2//[=:]/ & }"
    [[ $2 == *[[:space:]=:] ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    "$1"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}

# Exactly these offers.
expect() {
    local got
    got=$(offers "$1" "$2")
    [[ $got == "$3" ]] || { echo "[$2]: expected [$3], got [$got]"; failed=1; }
}

# At least these offers, and not $4 (commands and options grow).
expect_among() {
    local got word
    got=" $(offers "$1" "$2") "
    for word in $3; do
        [[ $got == *" $word "* ]] || { echo "[$2]: [$word] missing from [$got]"; failed=1; }
    done
    for word in ${4:-}; do
        [[ $got != *" $word "* ]] || { echo "[$2]: [$word] offered in [$got]"; failed=1; }
    done
}

shopt -s extglob
source "$script"
[[ $(complete -p cfgi cfgc) == $'complete -F _cfgi cfgi\ncomplete -F _cfgc cfgc' ]] || { echo "not bound: $(complete -p)"; failed=1; }

expect_among _cfgi "cfgi " "check show diff preview keywords"
expect _cfgi "cfgi ch" "check"
expect _cfgi "cfgi SH" "show"
expect_among _cfgi "cfgi --" "--help --version" "--list-commands"
expect_among _cfgi "cfgi check --" "--help --json --verbose" "--all"
expect_among _cfgi "cfgi preview --w" "--window"
# Files by kind, in any letter case, and folders.
expect _cfgi "cfgi check " "KES.CTL SUB"
expect _cfgi "cfgi check --json " "KES.CTL SUB"
expect _cfgi "cfgi check SUB/" "SUB/X.CTL"
expect _cfgi "cfgi show " "KES.CTL NEW.Prm SUB old.prm"
expect _cfgi "cfgi diff old.prm " "KES.CTL NEW.Prm SUB old.prm"
expect _cfgi "cfgi diff old.prm KES.CTL " ""
expect _cfgi "cfgi preview --window " ""
expect _cfgi "cfgi preview --window 3 N" "NEW.Prm"
expect _cfgi "cfgi keywords " ""
expect _cfgc "cfgc " "KES.CTL SUB"
expect _cfgc "cfgc KES.CTL " ""

# Keywords and assignments, from a listing with commands that take them.
"$make_completion" bash <"$listing" >"$folder/grown.bash" || { echo "make_completion failed"; exit 1; }
source "$folder/grown.bash"
expect _cfgi "cfgi g" "get"
expect _cfgi "cfgi get KES.PRM ba" "Baud"
expect _cfgi "cfgi get KES.PRM Baud bo" "BorderAttr"
expect _cfgi "cfgi set KES.PRM ba" "Baud="
expect _cfgi "cfgi set KES.PRM BORD" "BorderAttr="
expect _cfgi "cfgi set KES.PRM Baud=19200 lo" "LockBaud="
expect _cfgi "cfgi set KES.PRM Baud=" ""
expect _cfgi "cfgi set KES.PRM Baud=19" ""
# Characters the shell would read otherwise come quoted; readline replaces
# only what follows the last '=' of the word.
expect _cfgi "cfgi set KES.PRM ct" 'CTRL-\[= CTRL-\\= CTS/RTS='
expect _cfgi "cfgi set KES.PRM it" "It\\'s="
expect _cfgi "cfgi set KES.PRM ALT-" "ALT-=="
expect _cfgi "cfgi set KES.PRM ALT-=" "="
# An option's value is its own kind, and is no argument.
expect _cfgi "cfgi set -o " "NEW.Prm SUB old.prm"
expect _cfgi "cfgi set --output=" "NEW.Prm SUB old.prm"
expect _cfgi "cfgi set -o x.prm " "KES.CTL NEW.Prm SUB old.prm"
expect _cfgi "cfgi set --dry-run K" "KES.CTL"
exit $failed
