# The frame the bench checks share, sourced by each: a scratch folder $dir removed at exit, the
# counts of checks passed and failed, and the closing line whose status is the verdict.
set -u
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
failures=0 passed=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { passed=$((passed + 1)); }
finish() {
    echo "$passed passed, $failures failed"
    [ "$failures" -eq 0 ]
}
