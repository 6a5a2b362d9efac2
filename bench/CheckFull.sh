#!/bin/sh
# Checks the fair yardstick, bglcsrfull, against the programs on the benchmark's shapes, small:
# for each program it must write the very bytes the program writes on standard output and on
# standard error, and end with the same status, or its column of bench/run compares unlike work.
# Usage: CheckFull.sh GRAPHGEN BGLCSRFULL BUILD-DIR
. "$(dirname "$0")/CheckFrame.sh"
gen=$1 full=$2 build=$3

# same PROGRAM -- GRAPHGEN-ARGS...: the program's run and the yardstick's, compared with cmp.
same() {
    program=$1; shift 2
    name="$program on $*"
    "$gen" "$@" >"$dir/in" || { fail "$name: graphgen failed"; return; }
    "$build/$program" <"$dir/in" >"$dir/want" 2>"$dir/want-err"
    want=$?
    "$full" "$program" <"$dir/in" >"$dir/got" 2>"$dir/got-err"
    got=$?
    [ "$want" -eq "$got" ] || { fail "$name: status $got, the program's $want"; return; }
    cmp -s "$dir/want" "$dir/got" || { fail "$name: standard output differs ($(cmp "$dir/want" "$dir/got" | head -1))"; return; }
    cmp -s "$dir/want-err" "$dir/got-err" || { fail "$name: standard error differs"; return; }
    pass
}

directed="random --vertices 1000 --edges 5000 --weights 1:1000"
undirected="random --vertices 1000 --edges 2000 --undirected --weights 0:50"
for program in netdump heappaths levelwalk relaxpaths timewalk; do
    for args in "$directed" "$undirected" "chain --vertices 300 --order shuffle" "star --vertices 300 --undirected" "grid --vertices 400 --undirected" \
        "dense --vertices 40 --edges 1500 --weights 1:9"; do
        # shellcheck disable=SC2086
        same "$program" -- $args --source 3
    done
done
# Several read and write blocks (1 MiB each), numbers across their borders.
same levelwalk -- random --vertices 30000 --edges 200000 --weights 1:1000 --source 3
# A negative cycle, reported instead of the listing.
same relaxpaths -- dense --vertices 30 --edges 400 --weights -5:5 --source 0

# Duplicates, ends out of range and a self-loop of an undirected graph, refused as the programs
# refuse them.
printf '4 4 1 1\n0 1 5\n0 1 6\n7 1\n1 2 3\n2 2 1\n2 3 4\n0\n' >"$dir/in"
for program in netdump heappaths; do
    "$build/$program" <"$dir/in" >"$dir/want" 2>"$dir/want-err"
    "$full" "$program" <"$dir/in" >"$dir/got" 2>"$dir/got-err"
    if cmp -s "$dir/want" "$dir/got" && cmp -s "$dir/want-err" "$dir/got-err"; then pass; else fail "$program: refusals differ"; fi
done
printf '3 2 0 1\n1 1 4\n0 1 2\n0 1 3\n1 0 9\n1 2 1\n' >"$dir/in"
"$build/levelwalk" <"$dir/in" >"$dir/want" 2>"$dir/want-err"
"$full" levelwalk <"$dir/in" >"$dir/got" 2>"$dir/got-err"
if cmp -s "$dir/want" "$dir/got" && cmp -s "$dir/want-err" "$dir/got-err"; then pass; else fail "undirected refusals differ"; fi

finish
