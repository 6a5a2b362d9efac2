#!/bin/sh
# Checks the benchmark's inputs on small graphs of every shape: graphgen writes the same bytes
# twice, benchfloor counts exactly the numbers the dialogue asks for and writes exactly the bytes
# asked of it, and netdump accepts every edge (no message, status 0, one edge block per edge).
# Usage: CheckInputs.sh GRAPHGEN BENCHFLOOR NETDUMP
. "$(dirname "$0")/CheckFrame.sh"
gen=$1 floor=$2 netdump=$3

# check EDGES NUMBERS-PER-EDGE EXTRA-NUMBERS -- GRAPHGEN-ARGS...
check() {
    edges=$1 per=$2 extra=$3; shift 4
    name="$*"
    if ! "$gen" "$@" >"$dir/a" || ! "$gen" "$@" >"$dir/b"; then fail "$name: graphgen failed"; return; fi
    cmp -s "$dir/a" "$dir/b" || { fail "$name: two runs differ"; return; }
    want=$((4 + edges * per + extra))
    got=$("$floor" 12345 --count <"$dir/a" 2>&1 >"$dir/floor.out")
    [ "$got" = "$want" ] || { fail "$name: $got numbers, expected $want"; return; }
    bytes=$(wc -c <"$dir/floor.out")
    [ "$bytes" -eq 12345 ] || { fail "$name: benchfloor wrote $bytes bytes"; return; }
    "$netdump" <"$dir/a" >"$dir/out" 2>"$dir/err"
    status=$?
    [ "$status" -eq 0 ] || { fail "$name: netdump status $status"; return; }
    [ ! -s "$dir/err" ] || { fail "$name: netdump said $(head -c 200 "$dir/err")"; return; }
    blocks=$(grep -c '^Source : ' "$dir/out")
    [ "$blocks" -eq "$edges" ] || { fail "$name: $blocks edge blocks, expected $edges"; return; }
    pass
}

check 3000 3 1 -- random --vertices 1000 --edges 3000 --weights 1:1000 --source 0
check 2475 2 0 -- random --vertices 100 --edges 2475 --undirected
check 9900 3 0 -- dense --vertices 100 --edges 9900 --weights -5:5
check 4950 2 0 -- dense --vertices 100 --edges 4950 --undirected
check 999 2 0 -- chain --vertices 1000
check 999 3 1 -- chain --vertices 1000 --order reverse --weights 1:100 --source 0
check 999 2 0 -- chain --vertices 1000 --order shuffle --undirected
check 1000 2 0 -- star --vertices 1001 --undirected
check 1200 2 0 -- grid --vertices 625 --undirected
check 1200 2 0 -- grid --vertices 625
check 1000 3 0 -- star --vertices 1001 --order reverse --weights -2147483648:2147483647

# Requests that cannot be met are refused, not half-written.
for args in "random --vertices 10 --edges 46" "dense --vertices 10 --edges 91" \
            "chain --vertices 10 --edges 5" "random --vertices 0 --edges 0" \
            "star --vertices 5 --source 5" "random --vertices 10 --edges 5 --order reverse"; do
    # shellcheck disable=SC2086
    if "$gen" $args >"$dir/out" 2>/dev/null; then fail "graphgen $args: accepted"
    elif [ -s "$dir/out" ]; then fail "graphgen $args: wrote output"
    else pass; fi
done

finish
