#!/bin/bash
# The demo's form, list and document opened and closed many times in one window runner, on the
# laid-out demo and a MariaDB server of its own (tests/end_to_end/soak/memory.prg):
#   soak_memory.sh PROGRAM LAY-OUT-DEMO SERVER-SCRIPT RUNNER [WHAT [CYCLES]]
# WHAT is any of form, list and document, joined by commas (all three by default); CYCLES 1000.
set -u
. "$(dirname "$0")/runner_arguments.sh"
what=${5:-form,list,document}
cycles=${6:-1000}
. "$(dirname "$0")/demo_on_server.sh"
cd "$cases" && env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/xdg" BRIVANT_SERVER="$work/server" \
    SOAK_WHAT="$what" SOAK_CYCLES="$cycles" "$runner" memory.prg "$work/demo"
