#!/usr/bin/env bash
# Runs a test program on a private X server with a window manager (lib.sh's), on Qt's xcb
# platform: for tests of what a real X server does with our windows.
source "$(dirname "$0")/lib.sh"
E2E_TRAY=0 e2e_setup
"$@"
