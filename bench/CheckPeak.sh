#!/bin/sh
# Checks benchpeak: it passes the program's exit status on (128 + N after signal N), writes the
# program's peak in KiB, and that peak is the program's own: a run that holds 48 MiB shows at
# least most of that, and one that holds almost nothing shows a few MiB, whatever started benchpeak.
# Usage: CheckPeak.sh BENCHPEAK GRAPHGEN BENCHFLOOR
. "$(dirname "$0")/CheckFrame.sh"
peak=$1 gen=$2 floor=$3

# run EXPECTED-STATUS PROGRAM ARGS...: runs through benchpeak; $kib is the peak written.
run() {
    want=$1; shift
    rm -f "$dir/peak"
    "$peak" "$dir/peak" "$@" </dev/null >/dev/null 2>"$dir/err"
    status=$?
    kib=$(cat "$dir/peak" 2>/dev/null)
    if [ "$status" -ne "$want" ]; then fail "$*: status $status, expected $want"; return 1; fi
    case $kib in
    '' | *[!0-9]*) fail "$*: peak '$kib'"; return 1 ;;
    esac
}

run 3 /bin/sh -c 'exit 3' && pass
run 137 /bin/sh -c 'kill -9 $$' && pass
# For 2,000,000 edges graphgen holds a hash set of 2^22 slots and a list of 2,000,000 edges, each
# of 8 bytes: 48 MiB.
if run 0 "$gen" random --vertices 1000000 --edges 2000000; then
    if [ "$kib" -ge 40960 ]; then pass; else fail "graphgen holding 48 MiB: peak $kib KiB"; fi
fi
if run 0 "$floor" 0; then
    if [ "$kib" -le 8192 ]; then pass; else fail "benchfloor on no input: peak $kib KiB"; fi
fi
"$peak" "$dir/peak" "$dir/missing" </dev/null 2>"$dir/err"
status=$?
if [ "$status" -eq 127 ] && grep -q 'cannot run' "$dir/err"; then pass
else fail "a missing program: status $status, $(head -c 200 "$dir/err")"; fi

finish
