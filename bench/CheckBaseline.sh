#!/bin/sh
# Checks a BGL yardstick (bglbaseline or bglcsr) against the programs on small graphs: in each mode
# it must compute what the program it stands for computes, or its column of bench/run compares
# unlike work. Depths and
# distances are compared with the D lines of levelwalk, heappaths and relaxpaths (which write
# 2000000000 where BGL writes 2147483647), times with the D and F lines of timewalk.
# Usage: CheckBaseline.sh GRAPHGEN YARDSTICK HEAPPATHS LEVELWALK RELAXPATHS TIMEWALK
. "$(dirname "$0")/CheckFrame.sh"
gen=$1 bgl=$2 heappaths=$3 levelwalk=$4 relaxpaths=$5 timewalk=$6
yardstick=$(basename "$bgl")

# The numbers of a program's listing that the yardstick writes, one vertex a line.
listed() {
    if [ "$1" = "$timewalk" ]; then
        "$1" <"$2" | sed -n 's/^[DF](V[0-9]*) = //p' | paste -d ' ' - -
    else
        "$1" <"$2" | sed -n 's/^D(V[0-9]*) = //p' | sed 's/^2000000000$/2147483647/'
    fi
}

# same PROGRAM MODE -- GRAPHGEN-ARGS...
same() {
    program=$1 mode=$2; shift 3
    name="$mode on $*"
    "$gen" "$@" >"$dir/in" || { fail "$name: graphgen failed"; return; }
    listed "$program" "$dir/in" >"$dir/want"
    "$bgl" "$mode" <"$dir/in" >"$dir/got" 2>"$dir/err"
    status=$?
    [ "$status" -eq 0 ] && [ ! -s "$dir/err" ] || { fail "$name: status $status, $(head -c 200 "$dir/err")"; return; }
    [ -s "$dir/want" ] || { fail "$name: no listing"; return; }
    cmp -s "$dir/want" "$dir/got" || { fail "$name: differs from $(basename "$program")"; return; }
    pass
}

directed="random --vertices 1000 --edges 5000 --weights 1:1000 --source 0"
undirected="random --vertices 1000 --edges 2000 --undirected --weights 0:50 --source 7"
for args in "$directed" "$undirected" "chain --vertices 300 --order shuffle --source 5"; do
    # shellcheck disable=SC2086
    same "$levelwalk" bfs -- $args
    # shellcheck disable=SC2086
    same "$timewalk" dfs -- $args
    # shellcheck disable=SC2086
    same "$heappaths" dijkstra -- $args
done
# bellman-ford relaxes an undirected edge both ways, relaxpaths only as entered: directed only.
# shellcheck disable=SC2086
same "$relaxpaths" bellman-ford -- $directed
same "$relaxpaths" bellman-ford -- chain --vertices 300 --order reverse --weights -3:9 --source 0
same "$timewalk" dfs -- star --vertices 300 --order shuffle
# An input of several read blocks (1 MiB each), with numbers across their borders.
same "$heappaths" dijkstra -- random --vertices 30000 --edges 200000 --weights 1:1000 --source 3

# A negative cycle is reported as such; dijkstra refuses a negative weight; a bad mode is a usage
# error; a failed write is reported.
# expect STATUS STDOUT-TEXT STDERR-PATTERN MODE (an empty pattern: nothing on standard error)
expect() {
    "$bgl" "$4" <"$dir/in" >"$dir/got" 2>"$dir/err"
    status=$?
    if [ "$status" -ne "$1" ]; then fail "$4: status $status, expected $1"
    elif [ "$(cat "$dir/got")" != "$2" ]; then fail "$4: wrote $(head -c 100 "$dir/got")"
    elif if [ -z "$3" ]; then [ -s "$dir/err" ]; else ! grep -q "$3" "$dir/err"; fi; then fail "$4: said $(head -c 200 "$dir/err")"
    else pass; fi
}
"$gen" dense --vertices 30 --edges 400 --weights -5:5 --source 0 >"$dir/in"
if "$relaxpaths" <"$dir/in" 2>&1 >/dev/null | grep -q 'Negative cycle'; then
    expect 0 "negative cycle" "" bellman-ford
    expect 1 "" 'no negative weight' dijkstra
else
    fail "the negative graph has no negative cycle"
fi
expect 2 "" "^usage: $yardstick " depth-first
"$gen" chain --vertices 10 >"$dir/in"
if "$bgl" dfs <"$dir/in" >/dev/full 2>"$dir/err"; then fail "write to /dev/full: status 0"
elif ! grep -q 'cannot write' "$dir/err"; then fail "write to /dev/full: said $(cat "$dir/err")"
else pass; fi

finish
