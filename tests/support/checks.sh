# The checks of the test scripts, sourced by each: "ok - what" or "FAILED - what" per check, a
# count at the end, and an exit status that says whether all passed.
# A script may set on_first_failure to a command that describes what the first failure met.
failures=0
checks=0
on_first_failure=${on_first_failure:-}
check() {  # description, command...
    local description=$1
    shift
    checks=$((checks + 1))
    if "$@"; then
        echo "ok - $description"
    else
        echo "FAILED - $description"
        failures=$((failures + 1))
        if [ "$failures" -eq 1 ] && [ -n "$on_first_failure" ]; then
            "$on_first_failure"
        fi
    fi
}
finish() {
    echo "$((checks - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit
}
wait_for() {  # seconds, command...: true once the command succeeds
    local until=$((SECONDS + $1))
    shift
    while ! "$@"; do
        [ "$SECONDS" -ge "$until" ] && return 1
        sleep 0.2
    done
}
