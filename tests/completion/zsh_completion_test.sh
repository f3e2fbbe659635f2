#!/usr/bin/env bash
# The zsh completion of cfgi and cfgc: the script parses, and in a real zsh
# (in a tmux pane, the script on fpath, compinit run) Tab offers commands,
# options with their help, files by kind and, from a listing with the
# commands cfgi may grow, keywords with '=' after them.
# Usage: zsh_completion_test.sh SCRIPT MAKE_COMPLETION LISTING
set -u
script=$1
make_completion=$2
listing=$3
command -v zsh >/dev/null || { echo "zsh is not installed"; exit 1; }
zsh -n "$script" || { echo "$script does not parse"; exit 1; }
folder=$(mktemp -d "${TMPDIR:-/tmp}/kes-zsh-XXXXXX")
socket=""
stop_zsh() { [[ -z $socket ]] || tmux -S "$socket" kill-server 2>/dev/null; }
trap 'stop_zsh; rm -rf "$folder"' EXIT
mkdir -p "$folder/functions" "$folder/grown" "$folder/work/SUB"
cp "$script" "$folder/functions/_cfgi"
"$make_completion" zsh <"$listing" >"$folder/grown/_cfgi" || { echo "make_completion failed"; exit 1; }
zsh -n "$folder/grown/_cfgi" || { echo "the script made from $listing does not parse"; exit 1; }
cd "$folder/work" || exit 1
touch KES.CTL old.prm notes.txt SUB/X.CTL
failed=0

# A zsh of its own, no start-up files, the completion in $1 on fpath; a
# tmux server of its own each time.
sessions=0
start_zsh() {
    stop_zsh
    sessions=$((sessions + 1))
    socket=$folder/tmux$sessions.sock
    printf 'fpath=(%q $fpath)\nautoload -Uz compinit && compinit -u -D\nPS1="%%%% "\n' "$1" >"$folder/zshrc"
    tmux -S "$socket" new-session -d -x 120 -y 30 -c "$folder/work" "ZDOTDIR=$folder zsh -f -i"
    tmux -S "$socket" send-keys "source $folder/zshrc && clear" Enter
    wait_for '^% *$' || { echo "zsh did not start"; exit 1; }
}

# Waits up to five seconds for the pane to show a line matching $1.
wait_for() {
    local i
    for ((i = 0; i < 50; i++)); do
        tmux -S "$socket" capture-pane -p 2>/dev/null | grep -q -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Types $1, presses Tab, and expects a line matching $2 (and none matching $3).
expect() {
    tmux -S "$socket" send-keys C-u C-l "$1" Tab
    if ! wait_for "$2"; then
        echo "[$1<Tab>]: nothing matches [$2] on:"
        tmux -S "$socket" capture-pane -p | sed '/^$/d'
        failed=1
    elif [[ -n ${3:-} ]] && tmux -S "$socket" capture-pane -p | grep -q -- "$3"; then
        echo "[$1<Tab>]: [$3] offered on:"
        tmux -S "$socket" capture-pane -p | sed '/^$/d'
        failed=1
    fi
}

start_zsh "$folder/functions"
expect "cfgi ch" '^% cfgi check *$'
expect "cfgi check --" 'json.*print the findings'
expect "cfgi show " 'KES.CTL.*old.prm' 'notes.txt'
expect "cfgi check " 'KES.CTL.*SUB/' 'old.prm'
expect "cfgc " 'KES.CTL.*SUB/' 'old.prm'

start_zsh "$folder/grown"
expect "cfgi set old.prm ba" '^% cfgi set old.prm Baud=$'
expect "cfgi get old.prm bord" '^% cfgi get old.prm BorderAttr *$'
exit $failed
