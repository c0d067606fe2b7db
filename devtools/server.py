"""Stands in for our web server. It needs the name and certificate that devtools/sandbox provides."""

import functools
import http.server
import io
import math
import os
import random
import ssl
import struct
import threading
import wave
from pathlib import Path

PAGE_PATH = "/plugin/k7rm2xv8p"
PAGE_FOLDER = Path(__file__).parent / "page"
SAMPLE_RATE = 44100

# For each sound: its length in seconds, and its value at a time.
SOUNDS = {
    "kick": (0.5, lambda t: math.sin(math.tau * (48 * t - 4 * math.exp(-30 * t))) * math.exp(-8 * t)),
    "snare": (0.3, lambda t: (random.uniform(-0.6, 0.6) + 0.4 * math.sin(math.tau * 190 * t)) * math.exp(-18 * t)),
    "bell": (1.5, lambda t: math.sin(math.tau * 660 * t + 2 * math.sin(math.tau * 924 * t) * math.exp(-3 * t)) * math.exp(-4 * t)),
    "chord": (2.0, lambda t: sum(math.sin(math.tau * f * t) for f in (220, 261.63, 329.63)) / 3 * math.sin(math.pi * t / 2)),
}


@functools.cache
def render_sound(name):
    seconds, value_at = SOUNDS[name]
    samples = [int(24000 * value_at(i / SAMPLE_RATE)) for i in range(int(seconds * SAMPLE_RATE))]
    file = io.BytesIO()

    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(samples)}h", *samples))

    return file.getvalue()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        sound = self.path.removeprefix("/sounds/").removesuffix(".wav")

        if self.path == PAGE_PATH:
            self.send("text/html; charset=utf-8", (PAGE_FOLDER / "index.html").read_bytes())
        elif self.path in ("/app.js", "/bridge.js"):
            self.send("text/javascript; charset=utf-8", (PAGE_FOLDER / self.path[1:]).read_bytes())
        elif sound in SOUNDS:
            self.send("audio/wav", render_sound(sound))
        else:
            self.send_error(404)

    def send(self, content_type, body):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


class Server(http.server.ThreadingHTTPServer):
    """Serves HTTPS on loopback from construction until the program ends."""

    request_queue_size = 64

    def __init__(self, handler=Handler, certificate=None):
        super().__init__(("127.0.0.1", 443), handler)
        self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.tls.load_cert_chain(certificate or os.environ["WEB_APP_CERTIFICATE"])
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def finish_request(self, request, client_address):
        try:
            with self.tls.wrap_socket(request, server_side=True) as connection:
                super().finish_request(connection, client_address)
        except (ssl.SSLError, ConnectionError):
            pass  # A client may distrust the certificate, or hang up at any time.
