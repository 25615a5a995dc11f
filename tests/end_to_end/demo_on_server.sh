# Sourced by the end-to-end scripts that run a window runner on the laid-out demo: a scratch
# folder ($work) with an XDG runtime folder, a MariaDB server of its own ($work/server) and the
# demo laid out on it ($work/demo), from $program, $layout and $server_script. The server stops
# and the folder goes when the script ends; a failed start ends the script.
work=$(mktemp -d)
trap '"$server_script" stop "$work/server" >/dev/null 2>&1; rm -rf "$work"' EXIT
mkdir -m 700 "$work/xdg"
"$server_script" start "$work/server" >/dev/null || {
    echo "FAIL: the server did not start" >&2
    exit 1
}
"$layout" "$program" "$work/server" "$work/demo" >/dev/null || {
    echo "FAIL: the lay-out failed" >&2
    exit 1
}
