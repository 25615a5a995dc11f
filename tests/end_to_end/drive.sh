#!/bin/bash
# Drives the program itself, build/brivant on the laid-out demo, as a user would: on a display of
# its own (Xvfb with openbox) with xdotool's keys and clicks, against a MariaDB server of its own.
# The menus open by Alt and their letters, forms are moved through by Tab and their own keys; the
# few places that no key reaches are named once, below, in the main window's coordinates.
#   drive.sh PROGRAM LAY-OUT-DEMO SERVER-SCRIPT SCREENSHOTS [odbc]
# With odbc the demo reaches its databases through the MariaDB ODBC driver instead of the native
# client (NATIVO=.F., the data sources in an odbc.ini of the test's own, the driver manager's
# trace showing that the statements went through it), and only the steps that write data run:
# the customer list and form, the invoice, the product and the payroll, and the exit; their rows
# are checked as in a native run, on a screen of twice the size with the kit at double scale
# (QT_SCALE_FACTOR=2), the named places doubled. Its screenshots are named drive_odbc_*.
# It checks that a cold start runs the installation's scripts in order, a wrong password keeps
# the login form and a cancel ends the program, the customer list opened from the menu modifies
# its second customer through the form with a change the list then shows, and closes by Esc, a
# menu opens the customer form and a customer typed there is in MariaDB, the exit clears
# OPE_ACTIVO and ends with 0, the restricted user
# cannot run a forbidden menu entry, a failing menu action shows its alert and leaves the menus
# and the timers working, a sales invoice typed by keys alone is in MariaDB with its totals and
# its audit row, and an unreachable server is said, not waited for. Every step leaves a
# screenshot in SCREENSHOTS; a failing one leaves one named for it.
set -u
program=$(realpath "$1")
layout=$2
server_script=$3
shots=$4
mode=${5:-native}
# full: whether the steps that only show (menus, rights, reports, the editor, the failures) run.
full() { [ "$mode" = native ]; }
scale=1
[ "$mode" = odbc ] && scale=2
work=$(mktemp -d)
server=$work/server
inst=$work/demo
failures=0
mkdir -p "$shots"
prefix=drive_
[ "$mode" = odbc ] && prefix=drive_odbc_
rm -f "$shots/$prefix"*.png

cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null
    "$server_script" stop "$server" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

# shot NAME: the screen, once a window just shown has had its moment to paint.
shot() { sleep 1; import -window root "$shots/$prefix$1.png" 2>/dev/null; }
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
    shot "failed_$failures"
}
# sql STATEMENT: its rows, through the server script's own client (its connection is the
# script's business); the server speaks latin1.
sql() {
    "$server_script" client "$server" "$work/rows" "$1" 2>&1 && iconv -f latin1 -t utf-8 "$work/rows"
}
expect_sql() {
    local got
    got=$(sql "$1")
    [ "$got" = "$2" ] || fail "$3: got '$got', wanted '$2'"
}

# A display of our own, with a window manager.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 $((1280 * scale))x$((800 * scale))x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xserver=$!
exec 3>&-
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >"$work/openbox.log" 2>&1 &
wm=$!

# The server and the demo on it.
"$server_script" start "$server" >/dev/null || { echo "FAIL: no server" >&2; exit 1; }
"$layout" "$program" "$server" "$inst" || { echo "FAIL: the lay-out failed" >&2; exit 1; }

if [ "$mode" = odbc ]; then
    # The data sources over ODBC: each database a data source of the name the installation gives
    # it, in an odbc.ini of the test's own, with the driver of the server's odbcinst.ini, whose
    # copy here traces every call into odbc.trace; the login is the saved server settings'.
    export ODBCSYSINI=$work ODBCINI=$work/odbc.ini
    { printf '[ODBC]\nTrace=Yes\nTraceFile=%s\n\n' "$work/odbc.trace" && cat "$server/odbcinst.ini"; } >"$work/odbcinst.ini"
    for db in vxconfig vxdata; do
        printf '[%s]\nDriver=MariaDB\nSERVER=127.0.0.1\nPORT=%s\nDATABASE=%s\nCHARSET=latin1\n\n' \
            "$db" "$(cat "$server/port")" "$db"
    done >"$ODBCINI"
    sed -i 's/^NATIVO=\.T\./NATIVO=.F./' "$inst/BRIVANT.INI"
    grep -q '^NATIVO=\.F\.' "$inst/BRIVANT.INI" || { echo "FAIL: the demo's BRIVANT.INI has no NATIVO line" >&2; exit 1; }
fi
# odbc_wrote TEXT WHAT: in an ODBC run, a statement holding TEXT went through the driver manager.
odbc_wrote() {
    [ "$mode" = odbc ] || return 0
    grep -qF "$1" "$work/odbc.trace" 2>/dev/null || fail "$2 did not go through ODBC"
}

# The test's own additions to its copy of the demo: the start-up scripts log their names in
# TEMP/ORDEN.TXT before running as the demo has them; SETBMPFRAME also starts a timer that
# writes the time each second; a Macros entry runs a script that fails.
for name in INSTALL_UNZIP VXINICHKTABLES VXINI CONFIGSYSLOAD GETUSUARIO_AUTO VALIDUSUARIO VXPCLOGCREA GETUSUARIO \
    VXINIEMP APLCOMERCIAL SETBMPFRAME PROMINIMO CLIPROVIN VXFIN; do
    mv "$inst/SCRIPT/$name.SCR" "$inst/SCRIPT/${name}_DEMO.SCR"
    rm -f "$inst/VXXBASE/$name.ZXB" "$inst/VXXBASE/$name.ZXBX"
    extra=
    [ "$name" = SETBMPFRAME ] && extra='   VXSETTIMER({|| MemoWrit("TEMP\TICK.TXT", Str(Seconds()))}, "PRUEBA", 1)'
    printf '%s\r\n' "FUNCTION $name(a, b, c)" \
        "   MemoWrit(\"TEMP\\ORDEN.TXT\", MemoRead(\"TEMP\\ORDEN.TXT\") + \"$name\" + Chr(13) + Chr(10))" \
        "$extra" "RETURN EJECUTAR(\"${name}_DEMO\", a, b, c)" >"$inst/SCRIPT/$name.SCR"
done
sql "INSERT INTO vxconfig.VXMENU VALUES ('00', 'M', '03', 'M003', 'Prueba de fallo', '', 'NOEXISTE(1)', '', 'N', '', 0)"
# A list tells what it does through the scripts it runs, which the demo does not have: its opening
# in TEMP/LISTA.TXT, with its closing appended; the code and name that its grid shows on the
# current row, whenever that changes or the rows are read again, in TEMP/FILA.TXT. An edit form
# tells its table and the customer it was made on, in TEMP/FORMA.TXT.
printf '%s\r\n' "FUNCTION LBXINIRUN(oLbx)" "   MemoWrit(\"TEMP\\LISTA.TXT\", \"abierta \" + oLbx:cTable)" \
    "RETURN .T." >"$inst/SCRIPT/LBXINIRUN.SCR"
printf '%s\r\n' "FUNCTION LBXSAVEPAR(oLbx)" \
    "   MemoWrit(\"TEMP\\LISTA.TXT\", MemoRead(\"TEMP\\LISTA.TXT\") + \" cerrada\")" "RETURN .T." \
    >"$inst/SCRIPT/LBXSAVEPAR.SCR"
printf '%s\r\n' "FUNCTION LBXCHANGE(oLbx)" "   LOCAL aCols := oLbx:oBrw:aCols" \
    "   MemoWrit(\"TEMP\\FILA.TXT\", AllTrim(Eval(aCols[1]:bStrData)) + \"|\" + AllTrim(Eval(aCols[2]:bStrData)))" \
    "RETURN .T." >"$inst/SCRIPT/LBXCHANGE.SCR"
printf '%s\r\n' "FUNCTION FRMSETDEFAULT(oForm)" \
    "   MemoWrit(\"TEMP\\FORMA.TXT\", oForm:cTable + ' ' + IIf(oForm:cTable == 'CLIENTES', oForm:CLI_CODIGO, ''))" "RETURN .T." \
    >"$inst/SCRIPT/FRMSETDEFAULT.SCR"

# dark X Y WIDTH HEIGHT: how many dark pixels the screen shows in that rectangle. An enabled
# item is written in black (or navy while selected), a disabled one in grey, which is not dark.
dark() {
    import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' 'NR > 1 && ($3 + $4 + $5) / 3 < 96 { n++ } END { print n + 0 }'
}
# popups: the open menus' windows (untitled but for the program's name), left to right, one
# "X Y WIDTH HEIGHT" a line.
popups() {
    local w
    for w in $(xdotool search --onlyvisible --class brivant 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = brivant ] || continue
        (eval "$(xdotool getwindowgeometry --shell "$w")" && echo "$X $Y $WIDTH $HEIGHT")
    done | sort -n
}
# ink ROW ROWS: the dark pixels of a row of the rightmost open menu, which has ROWS rows of one
# height (no separators) inside a frame of 3 pixels; empty when no menu is open.
ink() {
    local x y w h
    read -r x y w h <<<"$(popups | tail -1)"
    [ -n "$h" ] || return 0
    local row=$(((h - 6) / $2))
    dark $((x + 4)) $((y + 3 + $1 * row)) $((w - 8)) "$row"
}

order() { tr -d '\r' <"$inst/TEMP/ORDEN.TXT" 2>/dev/null | paste -sd' '; }
# said FILE: what a script wrote in TEMP/FILE, in the program's code page.
said() { iconv -f windows-1252 -t utf-8 "$inst/TEMP/$1" 2>/dev/null; }
# expect_said FILE TEXT WHAT [SECONDS]: TEMP/FILE says TEXT within that time.
expect_said() {
    local until=$((SECONDS + ${4:-10}))
    while [ "$(said "$1")" != "$2" ] && [ $SECONDS -lt $until ]; do sleep 0.2; done
    [ "$(said "$1")" = "$2" ] || fail "$3: '$(said "$1")', wanted '$2'"
}

# wait_window REGEX [SECONDS]: the id of the first window whose name matches, or nothing. A
# search that a window closing under it breaks off is made again.
wait_window() {
    local until=$((SECONDS + ${2:-20})) w
    while [ $SECONDS -lt $until ]; do
        w=$(timeout $((until - SECONDS + 1)) xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.2
    done
    return 1
}
# gone REGEX [SECONDS]: true once no visible window's name matches.
gone() {
    local until=$((SECONDS + ${2:-10}))
    while [ $SECONDS -lt $until ]; do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
# ended [SECONDS]: true once the program has ended; leaves its exit status in $status.
ended() {
    local until=$((SECONDS + ${1:-20}))
    while [ $SECONDS -lt $until ]; do
        if ! kill -0 "$app" 2>/dev/null; then
            wait "$app"
            status=$?
            app=
            return 0
        fi
        sleep 0.2
    done
    return 1
}
start() {
    (cd "$inst" && exec "$program" >>"$work/program.log" 2>&1) &
    app=$!
}
# answered REGEX WHAT: a window of that name shows and Return closes it.
answered() {
    local w
    w=$(wait_window "$1" 10)
    [ -n "$w" ] || { fail "$2 showed nothing"; return 1; }
    xdotool windowactivate --sync "$w" 2>/dev/null
    xdotool key Return
    gone "$1" 5 || fail "$2: its window stays"
}
# click WINDOW X Y: a click at a point of the window, after the pointer rested there.
click() {
    xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale))
    sleep 0.3
    xdotool click 1
}
# bar LETTER: Alt and the letter on the main window open that group of its menu bar.
bar() {
    xdotool windowactivate --sync "$frame" 2>/dev/null
    xdotool key "alt+$1"
    local until=$((SECONDS + 5))
    while [ -z "$(popups)" ] && [ $SECONDS -lt $until ]; do sleep 0.2; done
    [ -n "$(popups)" ] || fail "Alt+$1 opened no menu"
    sleep 0.3
}
# choose LETTER...: the letters of the entries, one menu after another.
choose() {
    local letter
    for letter in "$@"; do
        xdotool key "$letter"
        sleep 0.5
    done
}
# login NAME PASSWORD: types them on the login form and enters with the Ingresar button.
login() {
    local form
    form=$(wait_window '^Seguridad de Acceso  Servidor' 30)
    [ -n "$form" ] || { fail "no login form"; return 1; }
    xdotool windowactivate --sync "$form" 2>/dev/null
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key Tab
    xdotool type --delay 20 "$2"
    enter "$form"
}
# enter FORM: Enter leaves the password for Ingresar, and Enter there enters.
enter() {
    xdotool key Return
    sleep 0.5
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key Return
}
# main_window NAME: the main window once it shows the user's name.
main_window() {
    wait_window "^Distribuciones Ebro .*\[$1\]\$" 30
}
# The places that no key reaches, in the coordinates of the main window, which opens maximised
# on the 1280x800 screen: the button bar's Salir (its fourth button), and the customer form's
# Incluir (the first button of its bar; the form opens at the top left of the frame's client
# area, and in browse its keys go to the focused field), and the invoice's Cancel (the second
# button of its bar while including; no key of the header reaches it from its lines).
SALIR_BUTTON="129 41"
INCLUIR_BUTTON="27 111"
INVOICE_CANCEL_BUTTON="68 111"
PRODUCT_INCLUIR_BUTTON="87 151"
FORM_CANCEL_BUTTON="68 111"
INVOICE_PRINT_BUTTON="190 111"
REPORT_RUN_BUTTON="27 110"
DESIGNER_CREATE_BUTTON="507 114"
DESIGNER_SAVE_BUTTON="747 114"
DESIGNER_EXIT_BUTTON="805 114"
# the script's save dialog's Grabar, in the dialog's coordinates
SAVE_DIALOG_BUTTON="175 182"
# drop_form X Y TITLE: the form's Cancel, at that place, while it includes; its question (a box
# of that title) answered Sí; then Ctrl+F4 closes it.
drop_form() {
    click "$frame" "$1" "$2"
    local box
    box=$(wait_window "$3" 5)
    if [ -n "$box" ]; then
        xdotool windowactivate --sync "$box" 2>/dev/null
        xdotool key Left Return
        gone "$3" 5 || fail "the question of $3 stays"
    else
        fail "the Cancel of $3 asked nothing"
    fi
    sleep 0.5
    xdotool windowactivate --sync "$frame" 2>/dev/null
    xdotool key ctrl+F4
    sleep 1
}
maximised() {
    local width
    width=$(xdotool getwindowgeometry --shell "$frame" | sed -n 's/^WIDTH=//p')
    [ "$width" = $((1280 * scale)) ] || fail "the main window is $width wide, not maximised; the named places miss"
}

# 1. A cold start, a wrong password, the right one.
rm -f "$inst"/VXCONFIG.chk "$inst"/VXDATA.chk "$inst/TEMP/ORDEN.TXT"
start
if login ADMIN mala; then
    box=$(wait_window '^Seguridad de Acceso$' 10)
    [ -n "$box" ] || fail "a wrong password is not refused"
    shot wrong_password
    xdotool key Return
    gone '^Seguridad de Acceso$' 5 || fail "the refusal's box stays"
    [ -n "$(wait_window '^Seguridad de Acceso  Servidor' 5)" ] || fail "a wrong password closed the login form"
    [ "$(order)" = "INSTALL_UNZIP VXINICHKTABLES VXINI CONFIGSYSLOAD GETUSUARIO_AUTO VALIDUSUARIO" ] ||
        fail "the start-up scripts up to the login ran as: $(order)"
    xdotool key shift+Tab End
    for _ in 1 2 3 4; do xdotool key BackSpace; done
    xdotool type --delay 20 ebro2025
    enter "$(wait_window '^Seguridad de Acceso  Servidor' 5)"
    frame=$(main_window ADMIN)
    [ -n "$frame" ] || fail "the right password did not log in"
fi
sleep 1
shot main_window
expected="INSTALL_UNZIP VXINICHKTABLES VXINI CONFIGSYSLOAD GETUSUARIO_AUTO VALIDUSUARIO VALIDUSUARIO VXPCLOGCREA GETUSUARIO VXINIEMP APLCOMERCIAL SETBMPFRAME"
[ "$(order)" = "$expected" ] || fail "a cold start ran: $(order); wanted: $expected"
[ -e "$inst/VXCONFIG.chk" ] || fail "the cold start wrote no configuration marker"
expect_sql "SELECT OPE_ACTIVO FROM vxconfig.VXUSUARIOS WHERE OPE_NUMERO='01'" 1 "the logged-in user is active"

if [ -n "${frame:-}" ]; then
    # 2. Otros > Lista de clientes (Alt+T, L) opens the customer list; Down and M open the form
    # on its second customer, in modify; a change to the name, typed at its end, is saved by F10
    # and shown by the list; Ctrl+F4 closes the form, and Esc, back in the list, the list.
    maximised
    bar t
    choose l
    expect_said LISTA.TXT "abierta CLIENTES" "Otros > Lista de clientes"
    shot customer_list
    xdotool key Down
    expect_said FILA.TXT "000002|Restaurante El Fogón de Laura" "the list's second row"
    xdotool key m
    expect_said FORMA.TXT "CLIENTES 000002" "M on the list's second row"
    sleep 1.5
    shot customer_list_form
    xdotool key Tab End # from the code to the end of Nombre
    xdotool type --delay 20 " y Cia"
    xdotool key Return
    sleep 0.3
    xdotool key F10
    sleep 1.5
    expect_sql "SELECT CLI_NOMBRE FROM vxdata.CLIENTES WHERE CLI_CODIGO='000002'" \
        "Restaurante El Fogón de Laura y Cia" "the name changed from the list"
    xdotool key ctrl+F4
    sleep 1
    expect_said FILA.TXT "000002|Restaurante El Fogón de Laura y Cia" "the list after the form's save"
    shot customer_list_changed
    xdotool key Escape
    expect_said LISTA.TXT "abierta CLIENTES cerrada" "Esc on the list"
    shot customer_list_closed

    # 3. Ficheros > Clientes (Alt+F, C) opens the customer form; a customer typed there, from
    # Nombre by Tab to Población, is saved by F10.
    bar f
    shot files_menu
    choose c
    sleep 1
    shot customer_form
    click "$frame" $INCLUIR_BUTTON
    sleep 1
    xdotool key Tab # from the new code to Nombre
    xdotool type --delay 20 "Vinoteca El Calado"
    xdotool key Tab Tab Tab Tab # NIF, Dirección, Código postal, Población
    xdotool type --delay 20 "Nájera"
    xdotool key Return
    sleep 0.3
    shot customer_typed
    xdotool key F10
    sleep 1.5
    expect_sql "SELECT CLI_NOMBRE, CLI_CIUDAD FROM vxdata.CLIENTES WHERE CLI_CODIGO='000011'" \
        $'Vinoteca El Calado\tNájera' "the customer typed on the form"
    odbc_wrote "Vinoteca El Calado" "the customer's insert"

    if full; then
        # 4. The allowed entry runs for the manager, the form still open: Ficheros, Consultas
        # rápidas (R), Productos bajo mínimo (O), the second of its two rows.
        bar f
        choose r
        shot quick_queries_admin
        [ "$(ink 1 2)" -gt 50 ] || fail "Productos bajo mínimo is not shown enabled to the manager"
        choose o
        answered '^Productos bajo m' "Productos bajo mínimo for the manager"
        grep -q PROMINIMO "$inst/TEMP/ORDEN.TXT" || fail "the manager could not run Productos bajo mínimo"

        # 5. A failing menu action: its alert, then the menus and the timer still work.
        bar a
        shot macros_menu
        choose p # Prueba de fallo
        alert=$(wait_window '^Precauci' 10)
        [ -n "$alert" ] || fail "the failing action showed no alert"
        shot failed_action
        xdotool key Return
        gone '^Precauci' 5 || fail "the alert stays"
        before=$(cat "$inst/TEMP/TICK.TXT" 2>/dev/null)
        sleep 2.5
        [ "$(cat "$inst/TEMP/TICK.TXT" 2>/dev/null)" != "$before" ] || fail "the timer stopped after the failing action"
        bar f
        choose r l # Consultas rápidas, Clientes por provincia
        answered '^Clientes por provincia' "Clientes por provincia after the failing action"
        grep -q CLIPROVIN "$inst/TEMP/ORDEN.TXT" || fail "the menus stopped working after the failing action"
        shot after_failure
    fi

    # 5b. Transacciones > Facturas de venta (Alt+R, F): a sales invoice by keys alone. I starts
    # invoice 3 on its date; Enter, the customer's code and Enter go on to line 1's product; F6
    # opens the product lookup, where Down and Enter choose ACE-0005. A cell kept as it is takes
    # Enter twice (one opens it, one leaves it); a quantity of 0 is refused and 3 typed instead;
    # leaving the price saves the line and the header. Line 2 by its product's code; F9 writes
    # the totals, seals and audits the invoice and starts invoice 4, which its Cancel button (the
    # second of the bar while including) drops.
    bar r
    choose f
    sleep 1.5
    shot invoice
    xdotool key i
    sleep 1
    xdotool key Return
    xdotool type --delay 50 000003
    xdotool key Return
    sleep 0.5
    xdotool key F6
    if [ -n "$(wait_window '^Productos' 10)" ]; then
        shot invoice_products
        xdotool key Down Return
    else
        fail "F6 on the product opened no lookup"
    fi
    sleep 0.5
    xdotool key --delay 100 Return Return
    xdotool type --delay 50 0
    xdotool key Return
    answered 'neas del documento$' "a quantity of 0"
    xdotool type --delay 50 3
    xdotool key Return
    sleep 0.3
    shot invoice_line
    xdotool key --delay 100 Return Return
    sleep 1
    xdotool type --delay 50 PIM-0250
    xdotool key --delay 100 Return Return Return
    xdotool type --delay 50 4
    xdotool key --delay 100 Return Return Return
    sleep 1
    shot invoice_lines
    expect_sql "SELECT LIN_ITEM, LIN_CODPRO, LIN_CANTID, LIN_MONTO FROM vxdata.FACTURAS_LIN WHERE LIN_NUMERO=3 ORDER BY LIN_ITEM" \
        $'1\tACE-0005\t3.00\t94.20\n2\tPIM-0250\t4.00\t9.40' "the invoice's lines typed"
    xdotool key F9
    sleep 1.5
    shot invoice_saved
    expect_sql "SELECT FAC_CODCLI, FAC_NETO, FAC_IVA, FAC_TOTAL FROM vxdata.FACTURAS WHERE FAC_NUMERO=3" \
        $'000003\t103.60\t10.36\t113.96' "the invoice saved by F9"
    odbc_wrote "PIM-0250" "the invoice's line"
    expect_sql "SELECT COUNT(*) FROM vxconfig.VXAUDITORIA WHERE AUD_TABLA='FACTURAS' AND AUD_CLAVE='3' AND AUD_SELLO<>''" 1 \
        "the invoice's audit row with its seal"
    click "$frame" $INVOICE_CANCEL_BUTTON
    sleep 1
    shot invoice_cancelled
    expect_sql "SELECT COUNT(*) FROM vxdata.FACTURAS WHERE FAC_NUMERO=4" 0 "the next invoice cancelled"
    if full; then
        # 5c. Imprimir (the fifth button of the bar in browse) on the invoice shown: the print dialog
        # offers our PDF printer, the machine's only one here, and Enter prints the invoice into TEMP.
        rm -f "$inst"/TEMP/Factura*.pdf
        click "$frame" $INVOICE_PRINT_BUTTON
        if [ -n "$(wait_window '^Imprimir$' 10)" ]; then
            shot invoice_print_dialog
            xdotool key Return
        else
            fail "Imprimir on the invoice asked for no printer"
        fi
        pdf=
        for _ in $(seq 1 50); do
            pdf=$(ls "$inst"/TEMP/Factura*.pdf 2>/dev/null | head -1)
            [ -n "$pdf" ] && break
            sleep 0.2
        done
        if [ -n "$pdf" ]; then
            printed=$(pdftotext -layout "$pdf" - 2>/dev/null)
            for text in "Factura 3" "Hotel Los Arcos de Haro" ACE-0005 PIM-0250 113,96; do
                grep -qF "$text" <<<"$printed" || fail "the printed invoice lacks '$text'"
            done
        else
            fail "the invoice printed no PDF file: $(ls "$inst/TEMP")"
        fi
    fi
    xdotool key ctrl+F4
    sleep 1
    # The customer form, left on its next customer since 3, is given up (its Cancel, asked Sí)
    # and closed: a window left under the next ones would come back as they close.
    drop_form $FORM_CANCEL_BUTTON '^Clientes$'

    # 5d. Ficheros > Productos (Alt+F, P): a product typed on its form after Incluir (the first
    # button of its bar; the form opens 60 by 40 pixels into the frame's client area) is saved
    # by F10. The unit's two letters fill its field, which moves on by itself.
    bar f
    choose p
    sleep 1.5
    shot product_form
    click "$frame" $PRODUCT_INCLUIR_BUTTON
    sleep 1
    xdotool type --delay 20 VIN-0100
    xdotool key Tab
    xdotool type --delay 20 "Vino tinto crianza, botella 75 cl"
    xdotool key Tab
    xdotool type --delay 20 UD
    xdotool type --delay 20 6
    xdotool key Tab
    xdotool type --delay 20 21
    xdotool key Return
    sleep 0.3
    shot product_typed
    xdotool key F10
    sleep 1.5
    expect_sql "SELECT PRO_NOMBRE, PRO_UNIDAD, PRO_PRECIO, PRO_IVA FROM vxdata.PRODUCTOS WHERE PRO_CODIGO='VIN-0100'" \
        $'Vino tinto crianza, botella 75 cl\tUD\t6.00\t21.00' "the product typed on the form"
    odbc_wrote "VIN-0100" "the product's insert"
    xdotool key ctrl+F4
    sleep 1

    if full; then
        # 5e. Informes > Ventas por cliente (Alt+N, V) opens the report's run window at the top left
        # of the client area: Txt [Windows] (Alt+T) and the bar's first button run it into
        # TEMP/VENTAS.TXT, which the text viewer shows (Ctrl+F4 closes it); Previsualización (Alt+P)
        # and the same button show it in the preview, which Esc closes.
        rm -f "$inst/TEMP/VENTAS.TXT"
        bar n
        shot reports_menu
        choose v
        sleep 1.5
        shot report_run
        xdotool key alt+t
        sleep 0.3
        click "$frame" $REPORT_RUN_BUTTON
        for _ in $(seq 1 50); do
            [ -s "$inst/TEMP/VENTAS.TXT" ] && break
            sleep 0.2
        done
        sleep 1
        shot report_text
        report=$(iconv -f cp850 -t utf-8 "$inst/TEMP/VENTAS.TXT" 2>/dev/null)
        for text in "Ventas por cliente y producto" "Cliente: 000003" "PIM-0250" "103,60"; do
            grep -qF "$text" <<<"$report" || fail "the sales report's text file lacks '$text'"
        done
        xdotool key ctrl+F4
        sleep 1
        xdotool key alt+p
        sleep 0.3
        click "$frame" $REPORT_RUN_BUTTON
        if [ -n "$(wait_window '^Vista previa - Ventas' 15)" ]; then
            shot report_preview
            xdotool windowactivate --sync "$(wait_window '^Vista previa - Ventas' 2)" 2>/dev/null
            xdotool key Escape
            gone '^Vista previa' 5 || fail "Esc left the preview open"
        else
            fail "the sales report showed no preview"
        fi
        xdotool windowactivate --sync "$frame" 2>/dev/null
        xdotool key ctrl+F4
        sleep 1

        # Informes > Diseñar ventas por cliente (Alt+N, D): the report in its designer, where Crear
        # writes its program and Grabar stores it in the report's row; Salir closes the designer.
        bar n
        choose d
        sleep 1.5
        shot report_designer
        click "$frame" $DESIGNER_CREATE_BUTTON
        sleep 1.5
        click "$frame" $DESIGNER_SAVE_BUTTON
        sleep 1.5
        shot report_designer_saved
        expect_sql "SELECT REP_FUENTE LIKE '%VXRPTADDGROUP({|| oCursor:FAC_CODCLI}%' FROM vxconfig.ZUVEVAVAZU WHERE REP_CODIGO='VENTAS'" 1 \
            "the program that the designer saved"
        click "$frame" $DESIGNER_EXIT_BUTTON
        sleep 1
    fi

    # 5f. Aplicaciones > Nómina (Alt+P, N), then Procesos > Actualizar nómina (Alt+R, A): the
    # month of the working date, accepted (Alt+A) and confirmed, pays the three workers; Reversar
    # nómina (Alt+R, R) on the same month, confirmed, takes their receipts and history back.
    bar p
    choose n
    sleep 1.5
    shot payroll_module
    bar r
    shot payroll_processes
    choose a
    if [ -n "$(wait_window '^Actualizar n' 10)" ]; then
        shot payroll_period
        xdotool key alt+a
        box=$(wait_window '^Actualizar n' 10)
        sleep 0.5
        xdotool key Left Return # Sí
        sleep 3
        shot payroll_paid
        xdotool key Return
    else
        fail "Actualizar nómina asked for no period"
    fi
    expect_sql "SELECT COUNT(*), COUNT(DISTINCT REC_CODTRA) FROM vxdata.NMRECIBOS" $'3\t3' "the payroll's receipts"
    [ "$(sql "SELECT COUNT(*) > 0 FROM vxdata.NMHISTORICO")" = 1 ] || fail "the payroll wrote no history lines"
    odbc_wrote "NMRECIBOS" "the payroll's receipts"
    sleep 1
    bar r
    choose r
    if [ -n "$(wait_window '^Reversar n' 10)" ]; then
        xdotool key alt+a
        sleep 1.5
        shot payroll_reverse_question
        xdotool key Left Return # Sí
        sleep 3
        shot payroll_reversed
        xdotool key Return
    else
        fail "Reversar nómina asked for no period"
    fi
    expect_sql "SELECT (SELECT COUNT(*) FROM vxdata.NMRECIBOS) + (SELECT COUNT(*) FROM vxdata.NMHISTORICO)" 0 \
        "the reversal's receipts and history"
    # Back to Aplicaciones > Comercial (Alt+P, C), whose button bar the exit below uses.
    bar p
    choose c
    sleep 1.5

    if full; then
        # 5g. Macros > Editor de programas (Alt+A, E): a new script typed in the editor and saved by
        # F2, named in its save dialog and stored by its Grabar, is a row of the script table and a
        # source file; Ctrl+F4 closes the editor.
        bar a
        choose e
        sleep 1.5
        xdotool type --delay 10 'FUNCTION SALUDO()'
        xdotool key Return
        xdotool type --delay 10 'RETURN "Hola"'
        xdotool key Return
        shot script_editor
        xdotool key F2
        dialog=$(wait_window '^Grabar Programa' 10)
        if [ -n "$dialog" ]; then
            shot script_save
            xdotool type --delay 20 SALUDO
            xdotool key Tab
            xdotool type --delay 20 "Saludo de prueba"
            click "$dialog" $SAVE_DIALOG_BUTTON
            gone '^Grabar Programa' 10 || fail "Grabar left the save dialog open"
            sleep 1
        else
            fail "F2 on a new script asked for no name"
        fi
        expect_sql "SELECT PRG_DESCRI, PRG_TEXTO LIKE '%RETURN \"Hola\"%' FROM vxconfig.VXPROGRA WHERE PRG_CODIGO='SALUDO'" \
            $'Saludo de prueba\t1' "the script saved from the editor"
        [ -s "$inst/SCRIPT/SALUDO.SCR" ] || fail "the saved script has no source file"
        shot script_saved
        xdotool key ctrl+F4
        sleep 1
    fi

    # 6. Salir, refused and then accepted: asked once each; OPE_ACTIVO cleared, status 0.
    click "$frame" $SALIR_BUTTON
    box=$(wait_window '^Salir del Sistema$' 10)
    [ -n "$box" ] || fail "Salir asked nothing"
    shot exit_question
    xdotool key Return # No, the default
    gone '^Salir del Sistema$' 5 || fail "declining the exit asked again"
    [ -n "$(xdotool search --onlyvisible --name '^Salir del Sistema$' 2>/dev/null)" ] && xdotool key Return
    kill -0 "$app" 2>/dev/null || fail "declining the exit ended the program"
    expect_sql "SELECT OPE_ACTIVO FROM vxconfig.VXUSUARIOS WHERE OPE_NUMERO='01'" 1 "a declined exit leaves the user active"
    click "$frame" $SALIR_BUTTON
    box=$(wait_window '^Salir del Sistema$' 10)
    [ -n "$box" ] || fail "the program stopped answering after a declined exit"
    xdotool key Left Return # Sí
    if ended 15; then
        [ "$status" = 0 ] || fail "the exit ended with status $status"
    else
        fail "the accepted exit did not end the program"
        while [ -n "$(xdotool search --onlyvisible --name '^Salir del Sistema$' 2>/dev/null)" ]; do
            fail "the exit asked once more"
            xdotool key Return
            sleep 0.5
        done
    fi
    expect_sql "SELECT OPE_ACTIVO FROM vxconfig.VXUSUARIOS WHERE OPE_NUMERO='01'" 0 "the exit clears OPE_ACTIVO"
fi
[ -n "${app:-}" ] && { kill "$app" 2>/dev/null; ended 5; }

if full; then
    # 7. The restricted user: Productos bajo mínimo is out of reach; the window manager's close
    # (Alt+F4) asks through VXFIN and ends the program.
    : >"$inst/TEMP/ORDEN.TXT"
    start
    login MARTA ventas
    frame=$(main_window MARTA)
    if [ -n "$frame" ]; then
        sleep 1
        bar f
        choose r
        shot quick_queries_restricted
        [ "$(ink 1 2)" = 0 ] || fail "Productos bajo mínimo is not shown disabled to the restricted user"
        [ "$(ink 0 2)" -gt 50 ] || fail "Clientes por provincia is not shown enabled to the restricted user"
        choose o
        sleep 1.5
        grep -q PROMINIMO "$inst/TEMP/ORDEN.TXT" && fail "the restricted user ran Productos bajo mínimo"
        xdotool key Escape Escape
        sleep 0.3
        xdotool windowactivate --sync "$frame" 2>/dev/null
        xdotool key alt+F4
        box=$(wait_window '^Salir del Sistema$' 10)
        [ -n "$box" ] || fail "Alt+F4 asked nothing"
        xdotool key Left Return
        if ended 15; then
            [ "$status" = 0 ] || fail "Alt+F4 ended with status $status"
        else
            fail "Alt+F4 accepted did not end the program"
        fi
        expect_sql "SELECT OPE_ACTIVO FROM vxconfig.VXUSUARIOS WHERE OPE_NUMERO='02'" 0 "Alt+F4 clears OPE_ACTIVO"
    else
        fail "MARTA could not log in"
    fi
    [ -n "${app:-}" ] && { kill "$app" 2>/dev/null; ended 5; }

    # 8. A cancelled login ends the program.
    start
    form=$(wait_window '^Seguridad de Acceso  Servidor' 30)
    if [ -n "$form" ]; then
        xdotool windowactivate --sync "$form" 2>/dev/null
        sleep 0.3
        xdotool key Escape
        # The box says the program closes, under the messages' own title.
        box=$(wait_window '^Advertencia$' 10)
        [ -n "$box" ] || fail "a cancelled login said nothing under the title Advertencia"
        shot login_cancelled
        [ -n "$box" ] && xdotool windowactivate --sync "$box" 2>/dev/null
        xdotool key Return
        if ended 15; then
            [ "$status" = 0 ] || fail "a cancelled login ended with status $status"
        else
            fail "a cancelled login did not end the program"
        fi
    else
        fail "no login form for the cancel"
    fi
    [ -n "${app:-}" ] && { kill "$app" 2>/dev/null; ended 5; }

    # 9. The server is gone: the program says so within seconds, offers its connection settings,
    # and ends when they are closed.
    "$server_script" halt "$server" >/dev/null
    start
    said=$(wait_window '^MYSQLSTART$' 30)
    [ -n "$said" ] || fail "an unreachable server was not said within 30 seconds"
    shot server_unreachable
    until=$((SECONDS + 60))
    settings=0
    while kill -0 "$app" 2>/dev/null && [ $SECONDS -lt $until ]; do
        box=$(xdotool search --onlyvisible --name '^(MYSQL|Conexi)' 2>/dev/null | head -1)
        if [ -n "$box" ]; then
            case $(xdotool getwindowname "$box") in Conexi*) settings=1 ;; esac
            xdotool windowactivate --sync "$box" 2>/dev/null
            xdotool key Escape
        fi
        sleep 0.5
    done
    [ $settings = 1 ] || fail "the connection settings were not offered"
    ended 5 || fail "with the server unreachable the program did not end within a minute"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed; the program said:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
echo "drive: all checks passed"
