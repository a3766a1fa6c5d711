#!/usr/bin/env bash
# Runs the probe, whose path is the argument, as a developer's script would.
set -u
probe=$1
status=0

cube="0 0 0 1 0 0 1 1 0 0 1 0 0 0 1 1 0 1 1 1 1 0 1 1"
next="1 0 0 2 0 0 2 1 0 1 1 0 1 0 1 2 0 1 2 1 1 1 1 1"
both="0 0 0 2 0 0 2 1 0 0 1 0 0 0 1 2 0 1 2 1 1 0 1 1"

expect() {
    [[ $2 == $3 ]] && return
    echo "$1: got '$2', expected '$3'"
    status=1
}

joined=$("$probe" join <<<"$cube $next")
expect "join" "$joined" "ok 6 2 *"
expect "words in a box" "$(wc -w <<<"$joined")" $((2 + 6 * (1 + 2 * 9)))
expect "same" "$(printf '%s\n' "$cube $next | $both" "$cube | $both" | "$probe" same | xargs)" "same different"

models=$("$probe" models)
expect "models" "$(wc -l <<<"$models")" 151
expect "the cube in the corner" "$(grep '^1:8 ' <<<"$models")" "1:8 6 2 * | $cube"

for malformed in "" "1 2 3" "${cube/1/1.5}" "$cube | $cube"; do
    message=$(printf '%s\n' "$cube" "$malformed" | "$probe" join 2>&1 >/dev/null)
    expect "status after '$malformed'" $? 2
    expect "message after '$malformed'" "$message" "*line 2*"
done
exit $status
