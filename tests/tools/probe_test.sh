#!/usr/bin/env bash
# Runs the probe, whose path is the argument, as a developer's script would.
set -u
probe=$1
status=0

# The block from x = $1 to x = $2, one cell high and deep.
beam() {
    echo "$1 0 0 $2 0 0 $2 1 0 $1 1 0 $1 0 1 $2 0 1 $2 1 1 $1 1 1"
}

cube=$(beam 0 1)
next=$(beam 1 2)
both=$(beam 0 2)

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

# Twelve edges for each of nine cubes that lie apart are more than a solid has room for.
crowd=$(for x in 0 2 4 6 8 10 12 14 16; do beam $x $((x + 1)); done | xargs)
expect "join after a refusal" "$(printf '%s\n' "$crowd" "$cube" | "$probe" join | xargs)" "refused ok 6 *"
expect "same with a refusal" "$("$probe" same <<<"$cube | $crowd")" "refused"

expect_malformed() {
    local command=$1 sound=$2 line message
    for line in "${@:3}"; do
        message=$(printf '%s\n' "$sound" "$line" | "$probe" "$command" 2>&1 >/dev/null)
        expect "status of $command after '$line'" $? 2
        expect "message of $command after '$line'" "$message" "*line 2*"
    done
}
expect_malformed join "$cube" "" "1 2 3" "${cube/1/1.5}" "${cube/1/99999999999}" "$cube | $cube"
expect_malformed same "$cube | $cube" "$cube" "$cube |" "$cube | $cube | $cube"

"$probe" join <<<"$cube" >/dev/full 2>/dev/null
expect "status on a full disk" $? 1
exit $status
