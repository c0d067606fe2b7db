"""What scripts/run starts in the sandbox: the server and the host."""

import argparse
import subprocess
import sys
import time

import desktop
from server import Server

parser = argparse.ArgumentParser()
parser.add_argument("host")
parser.add_argument("--offline", action="store_true", help="start no server")
parser.add_argument("--screenshot", help="save a picture of the plug-in's window, then end")
options = parser.parse_args()

if not options.offline:
    Server()

host = subprocess.Popen([options.host])

if not options.screenshot:
    try:
        sys.exit(host.wait())
    except KeyboardInterrupt:
        sys.exit(130)

editor = desktop.Window("Selvane")
editor.wait_for_background(desktop.OVERLAY_COLOUR if options.offline else desktop.PAGE_COLOUR)


def has_settled():
    before = editor.capture()
    time.sleep(0.5)
    return editor.capture() == before


desktop.wait_for(has_settled, "the picture to settle")
editor.capture(to=f"png:{options.screenshot}")
host.terminate()
print(f"There is no local display, so here is a screenshot: {options.screenshot}")
