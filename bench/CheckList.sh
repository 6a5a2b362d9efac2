#!/bin/sh
# Checks that bench/run --list shows commands that run as they stand: every listed command of the
# rows with 10,000 vertices is run by the shell, and must end with status 0 and no message (a
# program that asks for a source and is not given one ends with status 1). The commands of the
# BGL yardsticks (bglbaseline, bglcsr) are run when they are built. Also checks graphgen --help.
# Usage: CheckList.sh PYTHON BENCH-RUN BUILD-DIR
. "$(dirname "$0")/CheckFrame.sh"
python=$1 run=$2 build=$3

"$python" "$run" --list --build "$build" >"$dir/list" || { echo "FAIL: bench/run --list"; exit 1; }
grep '^    .*--vertices 10000 ' "$dir/list" >"$dir/commands"
[ "$(wc -l <"$dir/commands")" -ge 10 ] || fail "fewer than 10 commands of 10,000 vertices listed"
while IFS= read -r command; do
    case $command in
    *bglbaseline*) [ -x "$build/bench/bglbaseline" ] || continue ;;
    *bglcsr*) [ -x "$build/bench/bglcsr" ] || continue ;;
    esac
    sh -c "$command" 2>"$dir/err"
    status=$?
    if [ "$status" -ne 0 ] || [ -s "$dir/err" ]; then
        fail "$command: status $status, $(head -c 200 "$dir/err")"
    else
        pass
    fi
done <"$dir/commands"

# Help on standard output with status 0; a bad argument still gets the usage on standard error.
gen=$build/bench/graphgen
if ! "$gen" --help >"$dir/out" 2>"$dir/err"; then fail "graphgen --help: status not 0"
elif ! head -n 1 "$dir/out" | grep -q '^usage: graphgen' || [ -s "$dir/err" ]; then
    fail "graphgen --help: no usage on standard output"
else pass; fi
"$gen" random --vertices nine >"$dir/out" 2>"$dir/err"
status=$?
if [ "$status" -ne 2 ] || [ -s "$dir/out" ] || ! grep -q '^usage: graphgen' "$dir/err"; then
    fail "graphgen with a bad value: status $status, usage not on standard error alone"
else pass; fi

finish
