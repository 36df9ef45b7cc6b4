#!/usr/bin/env bash
# The WebAssembly morvanel-cli's benchmark under node must end well and print the engine's
# signature, the node count of the native build.
# usage: check_bench.sh NODE [NODE_OPTION...] MORVANEL_CLI_JS
set -euo pipefail
output=$("$@" bench) || { echo "FAIL: morvanel-cli bench ended with status $?: $output" >&2; exit 1; }
echo "$output"
grep -qx 'Nodes searched: 98411828' <<<"$output" || { echo "FAIL: not the engine's signature" >&2; exit 1; }
