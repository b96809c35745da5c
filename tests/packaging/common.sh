# Shared by the packaging checks: stop at the first failure, fail when a tool
# is missing, and clean up the scratch directory.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
    done
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs a checker that must print nothing at all, not even a warning.
quiet() {
    local out
    out=$("$@" 2>&1) || fail "$* failed: $out"
    [ -z "$out" ] || fail "$* said: $out"
}
