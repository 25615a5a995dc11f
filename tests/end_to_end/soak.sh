#!/bin/bash
# Many clerks at once and saves cut short, on the laid-out demo and a MariaDB server of its own:
#   soak.sh PROGRAM LAY-OUT-DEMO SERVER-SCRIPT RUNNER [SECONDS]
# 1. Four window runners enter invoices by keys into the same databases at the same time for
#    SECONDS (60 by default; ctest runs 20): every invoice that each says it saved is in the
#    database once, with all its lines and its totals, no two clerks took one number, every save
#    has its audit row, and no lock is left.
# 2. A clerk is killed (SIGKILL) in the middle of its first line's save, after the header was
#    written and before the line: no half invoice is left, nor any lock, and the next start logs
#    in, opens the invoices and saves a new one.
# 3. The same with the server killed in that moment and started again on its data.
set -u
. "$(dirname "$0")/runner_arguments.sh"
seconds=${5:-60}
work=$(mktemp -d)
server=$work/server
inst=$work/demo
failures=0
pids=()

cleanup() {
    for pid in "${pids[@]}"; do
        kill -9 "$pid" 2>/dev/null
    done
    "$server_script" stop "$server" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
sql() {
    mariadb --no-defaults --socket="$server/mariadb.sock" --user="$(id -un)" --batch --skip-column-names vxdata -e "$1"
}
expect_sql() {
    local got
    got=$(sql "$1" 2>&1)
    [ "$got" = "$2" ] || fail "$3: got '$got', wanted '$2'"
}

# clerk N [VAR=VALUE...]: a window runner entering invoices as clerk N, in the background.
clerk() {
    local n=$1
    shift
    (cd "$cases" && exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/xdg" BRIVANT_SERVER="$server" \
        SOAK_CLERK="$n" "$@" "$runner" invoices.prg "$inst" >"$work/clerk$n.out" 2>&1) &
    pids+=($!)
}

# The same, once the server has had up to ten seconds to close the connections of clients that
# have ended: it rolls back what a closed connection left open, and frees its locks, after the client
# is gone, which on a loaded machine can come after the check.
expect_settled_sql() {
    local _
    for _ in $(seq 50); do
        [ "$(sql "$1" 2>&1)" = "$2" ] && return
        sleep 0.2
    done
    expect_sql "$@"
}

# No lock is held: the named locks of the invoice tables, table locks, open transactions.
no_locks() {
    expect_settled_sql "SELECT CONCAT(IFNULL(IS_USED_LOCK('brivant.vxdata.facturas'), 0), IFNULL(IS_USED_LOCK('brivant.vxdata.facturas_lin'), 0))" \
        00 "$1: a named lock is held"
    expect_settled_sql "SELECT COUNT(*) FROM information_schema.INNODB_TRX" 0 "$1: a transaction is open"
    local open
    open=$(mariadb --no-defaults --socket="$server/mariadb.sock" --user="$(id -un)" --batch --skip-column-names \
        -e "SHOW OPEN TABLES WHERE In_use > 0" 2>&1)
    [ -z "$open" ] || fail "$1: tables in use: $open"
}

# No half invoice: every header has its lines and every line its header.
whole_invoices() {
    expect_sql "SELECT COUNT(*) FROM FACTURAS f WHERE NOT EXISTS (SELECT 1 FROM FACTURAS_LIN l WHERE l.LIN_NUMERO = f.FAC_NUMERO)" \
        0 "$1: an invoice without lines"
    expect_sql "SELECT COUNT(*) FROM FACTURAS_LIN l WHERE NOT EXISTS (SELECT 1 FROM FACTURAS f WHERE f.FAC_NUMERO = l.LIN_NUMERO)" \
        0 "$1: lines without their invoice"
}

# The next start on the databases: the manager logs in by keys, opens the invoices, saves one.
next_start() {
    local before
    before=$(sql "SELECT COUNT(*) FROM FACTURAS")
    rm -f "$inst/TEMP/SOAK_9.TXT"
    clerk 9 SOAK_LOGIN=1 SOAK_COUNT=1
    wait "${pids[-1]}" || fail "$1: the next start failed: $(tail -5 "$work/clerk9.out")"
    local saved
    saved=$(cut -d'|' -f1 "$inst/TEMP/SOAK_9.TXT" 2>/dev/null)
    [ -n "$saved" ] || fail "$1: the next start saved nothing"
    expect_sql "SELECT COUNT(*) FROM FACTURAS" $((before + 1)) "$1: the next start's invoice"
    [ -z "$saved" ] || expect_sql "SELECT COUNT(*) FROM FACTURAS_LIN WHERE LIN_NUMERO = $saved" 2 "$1: the next start's lines"
}

# hold N: clerk N starts an invoice and stops in its first line's save, the header written; the
# clerk's pid is the last of pids.
hold() {
    rm -f "$inst/TEMP/SOAK_HELD.TXT" "$inst/TEMP/SOAK_GO.TXT"
    clerk "$1" SOAK_HOLD=1 SOAK_COUNT=1
    local i
    for i in $(seq 300); do
        [ -e "$inst/TEMP/SOAK_HELD.TXT" ] && return 0
        sleep 0.1
    done
    fail "clerk $1 never reached the save: $(tail -5 "$work/clerk$1.out")"
    return 1
}

mkdir -m 700 "$work/xdg"
"$server_script" start "$server" >/dev/null || {
    echo "FAIL: the server did not start" >&2
    exit 1
}
"$layout" "$program" "$server" "$inst" >/dev/null || fail "the lay-out failed"

# ---- four clerks at once ----
first=$(sql "SELECT MAX(FAC_NUMERO) FROM FACTURAS")
audits=$(sql "SELECT COUNT(*) FROM vxconfig.VXAUDITORIA")
for n in 1 2 3 4; do
    clerk $n SOAK_SECONDS="$seconds"
done
for n in 1 2 3 4; do
    wait "${pids[$((n - 1))]}" || fail "clerk $n: $(grep -m3 FAIL "$work/clerk$n.out")"
done
pids=()
cat "$inst"/TEMP/SOAK_[1-4].TXT >"$work/saved" 2>/dev/null
total=$(wc -l <"$work/saved")
lines=$(awk -F'|' '{n += $3} END {print n + 0}' "$work/saved")
echo "four clerks for ${seconds} s: $total invoices, $lines lines"
[ "$total" -ge 8 ] || fail "only $total invoices were saved"
dups=$(cut -d'|' -f1 "$work/saved" | sort | uniq -d)
[ -z "$dups" ] || fail "two clerks say they saved the invoices $dups"
expect_sql "SELECT COUNT(*) FROM FACTURAS WHERE FAC_NUMERO > $first" "$total" "the invoices in the database"
expect_sql "SELECT COUNT(*) FROM FACTURAS_LIN WHERE LIN_NUMERO > $first" "$lines" "the lines in the database"
# Each invoice as its clerk saved it: its customer, its number of lines, numbered 1 to n, its base
# and total, and the lines' amounts adding up to the base.
sql "SELECT CONCAT_WS('|', f.FAC_NUMERO, f.FAC_CODCLI, l.n, f.FAC_NETO, f.FAC_TOTAL) FROM FACTURAS f
     JOIN (SELECT LIN_NUMERO, COUNT(*) n, SUM(LIN_MONTO) base, MIN(LIN_ITEM) low, MAX(LIN_ITEM) high,
                  SUM(LIN_MONTO <> ROUND(LIN_CANTID * LIN_PRECIO, 2)) wrong FROM FACTURAS_LIN GROUP BY LIN_NUMERO) l
       ON l.LIN_NUMERO = f.FAC_NUMERO
     WHERE f.FAC_NUMERO > $first AND l.base = f.FAC_NETO AND l.low = 1 AND l.high = l.n AND l.wrong = 0
     ORDER BY f.FAC_NUMERO" >"$work/found"
sort -t'|' -k1,1n "$work/saved" | diff - "$work/found" >"$work/diff" || fail "the invoices differ from what the clerks saved: $(head -20 "$work/diff")"
# One audit row for each line and for each invoice's F9, with its key.
expect_sql "SELECT COUNT(*) FROM vxconfig.VXAUDITORIA" $((audits + total + lines)) "the audit rows"
expect_sql "SELECT COUNT(DISTINCT AUD_CLAVE) FROM vxconfig.VXAUDITORIA WHERE AUD_TABLA = 'FACTURAS' AND AUD_TIPO = 'DINC' AND AUD_CLAVE > $first" \
    "$total" "an invoice's audit row"
whole_invoices "four clerks"
no_locks "four clerks"

# ---- a clerk killed in mid-save ----
# The line table's commit hook of the kill: it says it has been reached and waits to be let go.
cat >>"$inst/SCRIPT/FACTURAS.SCR" <<'PRG'

FUNCTION SOAKHOLD(oTable)
   MemoWrit("TEMP\SOAK_HELD.TXT", "held")
   DO WHILE !File("TEMP\SOAK_GO.TXT")
      HB_RUN("sleep 0.05")
   ENDDO
RETURN .T.
PRG
sed -i 's/\r*$/\r/' "$inst/SCRIPT/FACTURAS.SCR"
rm -f "$inst"/VXXBASE/FACTURAS.ZXB*
if hold 5; then
    kill -9 "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null
    whole_invoices "a clerk killed in mid-save"
    no_locks "a clerk killed in mid-save"
    next_start "after the clerk was killed"
fi

# ---- the server killed in mid-save ----
if hold 6; then
    "$server_script" kill "$server" >/dev/null 2>&1
    kill -9 "${pids[-1]}" 2>/dev/null
    wait "${pids[-1]}" 2>/dev/null
    "$server_script" serve "$server" >/dev/null || fail "the server did not start again"
    "$layout" "$program" "$server" "$inst" >/dev/null || fail "the lay-out on the server started again failed"
    whole_invoices "the server killed in mid-save"
    no_locks "the server killed in mid-save"
    next_start "after the server was killed"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "soak: all checks passed"
