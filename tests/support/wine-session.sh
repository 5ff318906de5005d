#!/usr/bin/env bash
# Starts or ends the Wine session that the Windows tests run in: "start" makes the prefix (the
# first time) and keeps Wine's server and services running, "stop" ends them. Started once,
# before the tests and with no output tied to a test's pipes, Wine's services cannot hold a
# test's output open after the test ends. Wine comes from $TAMBLIT_WINE (else wine), the prefix
# from $WINEPREFIX.
set -eu
wine=${TAMBLIT_WINE:-wine}
server=
for candidate in "$(dirname "$(command -v "$wine")")/wineserver" /usr/lib/wine/wineserver \
    "$(command -v wineserver || true)"; do
    if [ -x "$candidate" ]; then
        server=$candidate
        break
    fi
done
[ -n "$server" ] || { echo "no wineserver next to $wine" >&2; exit 1; }
case ${1:-} in
    start)
        # The server wants the prefix's folder; Wine fills it at the first start.
        mkdir -p "${WINEPREFIX:-$HOME/.wine}"
        # Up to ten minutes without a client before the server ends by itself.
        "$server" -p 600 < /dev/null > /dev/null 2>&1
        "$wine" wineboot -u < /dev/null > /dev/null 2>&1
        ;;
    stop)
        "$server" -k < /dev/null > /dev/null 2>&1 || true
        ;;
    *)
        echo "usage: $0 start|stop" >&2
        exit 2
        ;;
esac
