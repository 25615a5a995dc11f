#!/bin/bash
# Lays the demonstration installation out against the tests' private server, as ./run does, and
# checks what it laid out: the converted files, the hook scripts of the table, the bitmaps, the
# server settings, the tables and their rows; a second lay-out keeps the data. Then the program
# runs the demo's own scripts on it: the access maps of the restricted user, the menu and bar rows
# read through the menu functions, the workstation record and the shown error of a statement that the server refuses. Last, the window runner opens the demo's forms on
# it (demo_forms.prg).
set -u
program=$1
layout=$2
server=$3
runner=$4
forms=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
inst=$work/demo
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
sql() {
    mariadb --no-defaults --socket="$server/mariadb.sock" --user="$(id -un)" --batch --skip-column-names -e "$1"
}
expect_sql() {
    local got
    got=$(sql "$1" 2>&1)
    [ "$got" = "$2" ] || fail "$3: got '$got', wanted '$2'"
}

sql 'DROP DATABASE IF EXISTS vxconfig; DROP DATABASE IF EXISTS vxdata'
"$layout" "$program" "$server" "$inst" || fail "the lay-out failed"

# Files: Windows-1252 with CR LF, the hook scripts from their table, the server settings private.
grep -q $'Dirección:" OF oDlg' <(iconv -f WINDOWS-1252 -t UTF-8 "$inst/SCRIPT/CLIENTES.SCR") ||
    fail "CLIENTES.SCR is not in Windows-1252"
[ "$(grep -c $'\r$' "$inst/SCRIPT/VXFIN.SCR")" = "$(wc -l <"$inst/SCRIPT/VXFIN.SCR")" ] || fail "VXFIN.SCR lines do not end in CR LF"
LC_ALL=C grep -q $'Gesti\xf3n Comercial' "$inst/VX/INSTALL.INI" ||
    fail "INSTALL.INI kept its UTF-8"
[ "$(tr -d '\r' <"$inst/SCRIPT/VXITEMUS.SCR")" = $'// status item with the user\'s name, this wide\nFUNCTION VXITEMUS()\nRETURN 110' ] ||
    fail "VXITEMUS.SCR from the table: $(cat "$inst/SCRIPT/VXITEMUS.SCR")"
hooks=$(sed -e '/^[[:space:]]*#/d' -e '/^[[:space:]]*$/d' "$(dirname "$layout")/../../demo/hooks.txt" | wc -l)
for name in $(sed -e '/^[[:space:]]*#/d' -e '/^[[:space:]]*$/d' "$(dirname "$layout")/../../demo/hooks.txt" | awk '{print $1}'); do
    [ -s "$inst/SCRIPT/$name.SCR" ] || fail "no hook script $name"
done
[ "$hooks" -gt 20 ] || fail "only $hooks hook rows"
[ ! -e "$inst/SCRIPT/VXDEMOSRV.SCR" ] || fail "the set-up script was left behind"
[ "$(stat -c %a "$inst/MYSQL.MEM")" = 600 ] || fail "MYSQL.MEM is readable by others"
[ -e "$inst/MYSQL.CHK" ] || fail "no MYSQL.CHK"
grep -q "$(cat "$server/password")" "$inst/MYSQL.MEM" && fail "MYSQL.MEM holds the password in the clear"

# Bitmaps: BMPs of their sizes, the icon an icon.
for case in "CLIENTES.BMP:32 x 32 x 24" "XNEXT.BMP:24 x 24 x 24" "AYUDA.BMP:16 x 16 x 24" "SAVE.BMP:32 x 32 x 24" \
    "REGISTRO.BMP:410 x 374 x 24" "BRIVANT.BMP:666 x 160 x 24"; do
    name=${case%%:*}
    file "$inst/BITMAPS/$name" | grep -q "PC bitmap.*${case#*:}" || fail "$name: $(file "$inst/BITMAPS/$name")"
done
file "$inst/BITMAPS/VX.ICO" | grep -q "icon resource" || fail "VX.ICO: $(file "$inst/BITMAPS/VX.ICO")"
[ "$(ls "$inst/BITMAPS" | wc -l)" -eq "$(grep -cv '^#' "$(dirname "$layout")/../../demo/bitmaps.txt")" ] ||
    fail "bitmaps: $(ls "$inst/BITMAPS")"
# The pane behind a button's icon is its bar's: the corner pixel of the 24-bit BMP (B, G, R), the
# main bar's pale blue and an edit form bar's grey.
[ "$(od -An -tx1 -j54 -N3 "$inst/BITMAPS/CLIENTES.BMP" | tr -d ' ')" = fff5ec ] || fail "CLIENTES.BMP background"
[ "$(od -An -tx1 -j54 -N3 "$inst/BITMAPS/XSAVE.BMP" | tr -d ' ')" = efefef ] || fail "XSAVE.BMP background"

# Tables and rows; the accents are the server's latin1; users stored scrambled.
expect_sql "SELECT COUNT(*) FROM vxdata.CLIENTES" 10 "customers"
expect_sql "SELECT COUNT(*) FROM vxdata.PRODUCTOS" 12 "products"
expect_sql "SELECT COUNT(*) FROM vxdata.UNIDADES" 4 "units of sale"
expect_sql "SELECT COUNT(*) FROM vxdata.FACTURAS_LIN WHERE LIN_NUMERO=1" 1 "invoice lines"
expect_sql "SELECT HEX(CLI_CIUDAD) FROM vxdata.CLIENTES WHERE CLI_CODIGO='000001'" "$(printf 'Logro\xf1o' | od -An -tx1 | tr -d ' \n' | tr a-f A-F)" "latin1 accents"
expect_sql "SELECT COUNT(*) FROM vxconfig.VXMENU" 21 "menu rows"
expect_sql "SELECT COUNT(*) FROM vxconfig.VXBOTBAR" 4 "bar rows"
expect_sql "SELECT COUNT(*) FROM vxconfig.VXTABLAS" 59 "dictionary tables"
expect_sql "SELECT COUNT(*) FROM vxdata.NMTRABAJADOR" 3 "payroll workers"
expect_sql "SELECT COUNT(*) FROM vxdata.PROVINCIAS WHERE PRV_ACTIVA=1" 52 "provinces in use"
expect_sql "SELECT COUNT(*) FROM vxconfig.VXCAMPOS WHERE CAM_TABLE='CLIENTES'" 12 "dictionary fields"
expect_sql "SELECT COUNT(*) FROM vxconfig.VXUSUARIOS WHERE OPE_ENCRIP=1 AND OPE_CLAVE NOT IN ('ebro2025', 'ventas')" 2 "scrambled users"
scrambled=$(sql "SELECT HEX(OPE_CLAVE) FROM vxconfig.VXUSUARIOS ORDER BY OPE_NUMERO")

# A second lay-out keeps the data and scrambles nothing twice.
sql "INSERT INTO vxdata.CLIENTES (CLI_CODIGO, CLI_NOMBRE) VALUES ('000099', 'Cliente de la prueba')"
"$layout" "$program" "$server" "$inst" || fail "the second lay-out failed"
expect_sql "SELECT CLI_NOMBRE FROM vxdata.CLIENTES WHERE CLI_CODIGO='000099'" "Cliente de la prueba" "the second lay-out kept the data"
expect_sql "SELECT HEX(OPE_CLAVE) FROM vxconfig.VXUSUARIOS ORDER BY OPE_NUMERO" "$scrambled" "the users were scrambled once"
sql "DELETE FROM vxdata.CLIENTES WHERE CLI_CODIGO='000099'"

# A lay-out refreshes what went missing or changed: a lost company database alone is loaded again
# while the configuration keeps its rows, and a bitmap whose row changed since it was made (here:
# its note of the row says otherwise) is made again, as is a lost one.
company=$(sql "SELECT EMP_NOMBRE FROM vxconfig.VXEMPRESA")
sql "DROP DATABASE vxdata; UPDATE vxconfig.VXEMPRESA SET EMP_NOMBRE = 'Empresa de la prueba'"
printf 'no es un bitmap' >"$inst/BITMAPS/CLIENTES.BMP"
sed -i 's/^CLIENTES\.BMP .*/CLIENTES.BMP apps\/system-users 16 FFFFFF/' "$inst/TEMP/bitmaps.made"
rm "$inst/BITMAPS/XNEXT.BMP"
"$layout" "$program" "$server" "$inst" || fail "the lay-out after the losses failed"
expect_sql "SELECT COUNT(*) FROM vxdata.CLIENTES" 10 "a lost company database is loaded again"
expect_sql "SELECT EMP_NOMBRE FROM vxconfig.VXEMPRESA" "Empresa de la prueba" "... and the configuration is kept"
expect_sql "SELECT HEX(OPE_CLAVE) FROM vxconfig.VXUSUARIOS ORDER BY OPE_NUMERO" "$scrambled" "... with its users scrambled once"
file "$inst/BITMAPS/CLIENTES.BMP" | grep -q "PC bitmap.*32 x 32 x 24" || fail "a bitmap whose row changed was not made again"
file "$inst/BITMAPS/XNEXT.BMP" | grep -q "PC bitmap.*24 x 24 x 24" || fail "a lost bitmap was not made again"
sql "UPDATE vxconfig.VXEMPRESA SET EMP_NOMBRE = '$company'"

# The program on the laid-out demo: the demo's scripts on its data.
cat >"$inst/SCRIPT/PRUEBA.SCR" <<'PRG'
FUNCTION PRUEBA()
   LOCAL aMenu, aBar
   oVx:cDsnConfig := "VXCONFIG"
   oVx:cDsnData := "VXDATA"
   oVx:cDsnDicc := "VXCONFIG"
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   ? "VXINI", EJECUTAR("VXINI"), Len(oVx:aMenuHlp)
   oVx:cUsuario := "02"
   EJECUTAR("LEEMAPAS")
   ? "TABLAS", Len(oVx:aMapaTab), ISTABELI("CLIENTES"), ISTABMOD("CLIENTES"), ISTABMOD("PRODUCTOS"), ISTABELI("VXMENU")
   ? "MENU", ISMAPAMNU("01F05"), ISMAPAMNU("01F04")
   ? "CAMPOS", ACCESSFIELD("CLIENTES", "CLI_LIMITE", 3), ACCESSFIELD("CLIENTES", "CLI_NOMBRE", 3)
   ? "CLAVE", AllTrim(ENCRIPT(SQLGET("VXUSUARIOS", "OPE_CLAVE", "OPE_NUMERO='02'"), .F.))
   aMenu := LEERMENU("01", "F")
   ? "FICHEROS", Len(aMenu[1]), aMenu[13][2], aMenu[13][3], Eval(aMenu[11][5]), Eval(aMenu[11][4])
   aBar := CARGABOTBAR()
   ? "BOTONES", Len(aBar[1])
   oVx:cIpLocal := "10.0.0.7"
   oVx:cPcName := "CAJA1"
   EJECUTAR("VXPCLOGCREA", 1)
   OPENTABLE("SELECT * FROM CLIENTES WHERE NOEXISTE=1", .T.)
   ? "FIN"
RETURN NIL
PRG
# Without a display its message boxes go to standard error.
(cd "$inst" && env -u DISPLAY -u QT_QPA_PLATFORM BRIVANT_SERVER=$server "$program" PRUEBA >"$work/out" 2>"$work/err")
status=$?
out=$(tr -d '\r' <"$work/out")
err=$(cat "$work/err")
expect_out() { grep -Eq -- "$1" <<<"$out" || fail "$2: no '$1' in: $out (stderr: $err)"; }
[ "$status" -eq 0 ] || fail "PRUEBA ended with $status: $err"
expect_out '^VXINI \.T\. +1$' "the demo's VXINI"
expect_out '^TABLAS +2 \.F\. \.T\. \.F\. \.T\.$' "the sales map's table rights"
expect_out '^MENU \.F\. \.T\.$' "the sales map's menu entry"
expect_out '^CAMPOS \.F\. \.T\.$' "the sales map's field"
expect_out '^CLAVE ventas$' "the stored password unscrambles"
expect_out '^FICHEROS +5 +4 +2 \.F\. \.T\.$' "the files group: five rows, a separator, a sub-menu, the forbidden entry"
expect_out '^BOTONES +3$' "the sales bar map"
expect_out '^FIN$' "the script ran to its end"
expect_sql "SELECT PC_NOMBRE, PC_USUARI, PC_ENTRADA IS NOT NULL FROM vxconfig.VXPCLOG WHERE PC_IP='10.0.0.7'" $'CAJA1\t02\t1' "the workstation's sign-on"
grep -q "Unknown column 'NOEXISTE'" <<<"$err" && grep -q 'Error en la base de datos' <<<"$err" ||
    fail "SQLMSGERR did not show the server's error: $err"
grep -q "NOEXISTE" "$inst/TEMP/SQLMSGERR.TXT" || fail "SQLMSGERR kept no record"

# The README's script, as it stands there, run as it says.
readme=$(dirname "$layout")/../../README.md
awk '/^```xbase$/ { inside = 1; next } /^```$/ { inside = 0 } inside' "$readme" | sed 's/$/\r/' >"$inst/SCRIPT/LISTA.SCR"
[ -s "$inst/SCRIPT/LISTA.SCR" ] || fail "no script in the README"
(cd "$inst" && env -u DISPLAY -u QT_QPA_PLATFORM BRIVANT_SERVER=$server "$program" LISTA >"$work/out" 2>"$work/err")
status=$?
out=$(tr -d '\r' <"$work/out")
[ "$status" -eq 0 ] || fail "the README's script ended with $status: $(cat "$work/err")"
[ "$(grep -c . <<<"$out")" -eq "$(sql "SELECT COUNT(*) FROM vxdata.CLIENTES")" ] &&
    grep -q "$(sql "SELECT TRIM(CLI_NOMBRE) FROM vxdata.CLIENTES ORDER BY CLI_CODIGO LIMIT 1")" <<<"$out" ||
    fail "the README's script did not list the customers: $out (stderr: $(cat "$work/err"))"
rm -f "$inst/SCRIPT/LISTA.SCR" "$inst/VXXBASE/LISTA.ZXB"

# The forms, in the window runner.
rm -f "$inst/SCRIPT/PRUEBA.SCR" "$inst/VXXBASE/PRUEBA.ZXB"
BRIVANT_SERVER=$server "$runner" "$forms" "$inst" || fail "the demo's forms"

sql 'DROP DATABASE IF EXISTS vxconfig; DROP DATABASE IF EXISTS vxdata'
if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "demo lay-out: all checks passed"
