"""Runs the module that ships in the development host, and drives the page in its real browser.

The page is the example page, at the real address, with one script added that runs what a test sends.
Each test has a sandbox to itself, which CTest provides.
"""

import json
import os
import queue
import subprocess
import threading
import unittest
from pathlib import Path

import desktop
import server
from desktop import wait_for

ORIGIN = f"https://{os.environ['WEB_APP_HOST']}"
HOME = Path.home()
LIBRARY = HOME / "Music/Pellimor/Selvane User Library"

DRIVER = b"""<script type="module">
import * as plugin from "/bridge.js";
const call = (name, ...params) => plugin.call(name, params, 120);
let reply = {};

for (;;) {
  const code = await (await fetch("/driver", { method: "POST", body: JSON.stringify(reply) })).text();
  try { reply = { value: (await eval(code)) ?? null }; } catch (error) { reply = { error: String(error) }; }
}
</script>"""


class Handler(server.Handler):
    def do_GET(self):
        test = self.server.test
        test.requests.append(self.path)

        if self.path == server.PAGE_PATH and test.redirect_page:
            self.send_response(302)
            self.send_header("Location", "/elsewhere")
            self.end_headers()
        elif self.path == server.PAGE_PATH:
            self.send("text/html; charset=utf-8", (server.PAGE_FOLDER / "index.html").read_bytes() + DRIVER)
        elif self.path == "/stall":
            self.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Length: 200000\r\n\r\n" + bytes(100000))
            test.resume.wait()
            self.wfile.write(bytes(100000))
        elif self.path == "/silence":
            test.resume.wait()
        else:
            super().do_GET()

    def do_POST(self):
        test = self.server.test
        reply = json.loads(self.rfile.read(int(self.headers["Content-Length"])))

        # A page that has just loaded gets a new queue, so that no code goes to one that is gone.
        if not reply:
            test.commands = queue.Queue()

        commands = test.commands
        test.replies.put(reply)
        self.send("text/plain; charset=utf-8", commands.get().encode())


class BrowserTest(unittest.TestCase):
    def setUp(self):
        self.requests = []
        self.replies = queue.Queue()
        self.resume = threading.Event()
        self.redirect_page = False

    def start_server(self, certificate=None):
        self.server = server.Server(Handler, certificate)
        self.server.test = self

    def start_host(self):
        with open(HOME / "host.log", "wb") as log:
            self.host = subprocess.Popen([os.environ["SELVANE_HOST"]], stdout=log, stderr=log)

        self.addCleanup(lambda: print(self.output()))
        self.addCleanup(self.quit_host)
        self.wait_for_output("host: opened")
        self.track = desktop.Window("Host")
        self.editor = desktop.Window("Selvane")

    def quit_host(self):
        """Every test ends by checking that the host is alive and can shut down."""
        if self.host.returncode is None:
            self.track.close()
            self.assertEqual(self.host.wait(20), 0)

    def start(self):
        self.start_server()
        self.start_host()
        self.wait_for_page()

    def wait_for_page(self):
        self.assertEqual(self.replies.get(timeout=60), {})

    def run_in_page(self, code):
        self.commands.put(code)
        reply = self.replies.get(timeout=60)
        self.assertIn("value", reply)
        return reply["value"]

    def call(self, name, *arguments):
        return self.run_in_page(f"call(...{json.dumps([name, *arguments])})")

    def begin_call(self, label, name, *arguments):
        """Makes a call without waiting. The promise of its answer is left in window[label]."""
        self.run_in_page(f"void (window.{label} = call(...{json.dumps([name, *arguments])}))")

    def is_answered(self, label):
        """Whether a begun call has been answered by the time that a later one has."""
        return self.run_in_page(f"Promise.race([{label}.then(() => true), call('getPluginVersion').then(() => false)])")

    def centre_of(self, selector):
        """Where an element is, once it is shown."""
        code = f"document.querySelector({json.dumps(selector)})?.getBoundingClientRect()"
        box = wait_for(lambda: (found := self.run_in_page(code)) and found["width"] and found, selector)
        return box["x"] + box["width"] / 2, box["y"] + box["height"] / 2

    def output(self):
        return (HOME / "host.log").read_text(errors="replace")

    def wait_for_output(self, text, count=1, seconds=60):
        wait_for(lambda: self.output().count(text) >= count, f"the host to print {text!r}", seconds)

    def press_editor_button(self, expected):
        count = self.output().count(expected)
        self.track.click(140, 25)

        # Well below the 30 seconds after which a connection would have given up by itself.
        self.wait_for_output(expected, count + 1, seconds=15)

    def close_editor(self):
        self.press_editor_button("host: closed")

    def open_editor(self):
        self.press_editor_button("host: opened")
        self.editor = desktop.Window("Selvane")
        self.wait_for_page()


def library_content():
    return sorted(str(path.relative_to(LIBRARY)) for path in LIBRARY.rglob("*"))


def sound_url(name):
    return f"{ORIGIN}/sounds/{name}.wav"


def make_large_file(size):
    path = HOME / "large"
    path.write_bytes(os.urandom(size))
    return str(path)
