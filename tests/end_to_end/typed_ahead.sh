#!/bin/bash
# Invoices typed ahead, on the laid-out demo and a MariaDB server of its own: the window runner
# types each invoice of tests/end_to_end/soak/typed_ahead.prg as one burst of keys, and every
# header and line it typed is then read back from the database with the server's own client.
#   typed_ahead.sh PROGRAM LAY-OUT-DEMO SERVER-SCRIPT RUNNER [INVOICES]
set -u
. "$(dirname "$0")/runner_arguments.sh"
invoices=${5:-12}
. "$(dirname "$0")/demo_on_server.sh"
(cd "$cases" && env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/xdg" BRIVANT_SERVER="$work/server" \
    TYPED_INVOICES="$invoices" "$runner" typed_ahead.prg "$work/demo")
status=$?
typed=$work/demo/TEMP/TYPED_AHEAD.TXT
[ -s "$typed" ] || {
    echo "FAIL: the clerk wrote down no invoice" >&2
    exit 1
}
sql() {
    mariadb --no-defaults --socket="$work/server/mariadb.sock" --user="$(id -un)" --batch --skip-column-names \
        --default-character-set=utf8mb4 vxdata -e "$1"
}
# Each invoice typed, with its lines, as the database holds it, in the clerk's own format.
numbers=$(iconv -f CP1252 -t UTF-8 "$typed" | awk -F'|' '$1 == "H" { printf "%s%s", sep, $2; sep = "," }')
stored=$(sql "SELECT CONCAT_WS('|', 'H', FAC_NUMERO, FAC_CODCLI, FAC_NETO, FAC_IVA, FAC_TOTAL, FAC_NUMERO, 0)
                FROM FACTURAS WHERE FAC_NUMERO IN ($numbers)
              UNION ALL
              SELECT CONCAT_WS('|', 'L', LIN_NUMERO, LIN_ITEM, TRIM(LIN_CODPRO), TRIM(LIN_DESCRI), LIN_CANTID,
                               LIN_PRECIO, LIN_MONTO, LIN_NUMERO, LIN_ITEM)
                FROM FACTURAS_LIN WHERE LIN_NUMERO IN ($numbers)" |
    awk -F'|' '{ key = sprintf("%09d %09d", $(NF - 1), $NF); NF -= 2; print key "\t" $0 }' OFS='|' |
    sort | cut -f2)
if ! diff <(iconv -f CP1252 -t UTF-8 "$typed") <(printf '%s\n' "$stored") >"$work/diff"; then
    echo "FAIL: what was typed ahead (<) is not what the database holds (>):" >&2
    cat "$work/diff" >&2
    status=1
fi
count=$(grep -c '^H|' "$typed")
[ "$count" -eq "$invoices" ] || {
    echo "FAIL: $count invoices typed of $invoices" >&2
    status=1
}
[ $status -eq 0 ] && echo "$invoices invoices typed ahead, every value in the database"
exit $status
