"""What the user sees and does with the pointer."""

import subprocess
import unittest

from desktop import OVERLAY_COLOUR, PAGE_COLOUR, wait_for, xdotool
from harness import HOME, LIBRARY, ORIGIN, BrowserTest, sound_url
from server import PAGE_PATH, render_sound

RETRY_BUTTON = (475, 350)


class Test(BrowserTest):
    def drag_into_host(self, selector):
        """Gives the path that the host received."""
        drags, drops = self.output().count("Drag started"), self.output().count("host: dropped")
        x, y = self.centre_of(selector)
        x -= 100 * drags  # A second press in the same place could count as a double click.

        self.editor.point_at(x, y)
        xdotool("mousedown", 1)

        for step in range(1, 6):
            self.editor.point_at(x + 10 * step, y)

        self.wait_for_output("Drag started", drags + 1)
        entries = self.output().count("host: drag entered")

        def has_entered(offsets=iter(range(10_000))):
            self.track.point_at(100 + next(offsets) % 50, 170)
            return self.output().count("host: drag entered") > entries

        wait_for(has_entered, "the drag to reach the host", seconds=20)
        xdotool("mouseup", 1)

        self.wait_for_output("host: dropped", drops + 1)
        return self.output().split("host: dropped ")[-1].splitlines()[0]

    def wait_for_status(self, text):
        wait_for(lambda: text in self.run_in_page("document.querySelector('#status').textContent"), f"the page to say {text!r}")

    def test_a_newcomer_downloads_plays_drags_and_deletes(self):
        self.start()
        file = LIBRARY / "Keys/Café chord.wav"

        self.editor.click(*self.centre_of("#chord .download"))
        self.editor.click(*self.centre_of("#chord .play"))
        self.wait_for_status("Playing Café chord, 2.0 s")

        self.editor.click(*self.centre_of("#play-path"))
        self.wait_for_status("Playing the file, 2.0 s")

        self.assertEqual(self.drag_into_host("#chord .name"), str(file))
        self.assertEqual(file.read_bytes(), render_sound("chord"))

        self.editor.click(*self.centre_of("#chord .delete"))
        self.wait_for_status("Deleted Café chord")
        self.assertFalse(file.exists())

    def test_a_drag_carries_the_recorded_path_whatever_it_is(self):
        self.start()
        path = self.call("downloadFile", sound_url("kick"), "kick", "a b/#1 100%41+é.wav")
        self.run_in_page("document.querySelector('#kick').draggable = true")
        self.assertEqual(self.drag_into_host("#kick .name"), path)

        self.call("deleteFile", "kick")
        self.assertEqual(self.drag_into_host("#kick .name"), path)

        for payload, file_id in [("{ fileId: 'zz' }", "zz"), ("{ fileId: 42 }", "42"), ("'no object'", "")]:
            self.run_in_page(f"__JUCE__.backend.emitEvent('dragStart', {payload})")
            self.wait_for_output(f"Drag started on file id: {file_id}\nKey not found\n"
                                 f"ERROR: trying to drag a non existing file id {file_id}\n")

        # Asked for after the button was let go, a drag must not stick to the pointer and take the next click.
        self.run_in_page("plugin.startDrag('kick'), call('getPluginVersion')")
        self.close_editor()
        self.assertEqual(self.output().count("host: dropped"), 2)

    def test_the_overlay_shows_until_a_retry_succeeds(self):
        self.start_host()
        self.editor.wait_for_background(OVERLAY_COLOUR)

        self.start_server()
        self.editor.click(*RETRY_BUTTON)
        self.wait_for_page()
        self.editor.wait_for_background(PAGE_COLOUR)
        self.assertEqual(self.call("getPluginVersion"), "0.8.6")

    def test_an_untrusted_certificate_gives_the_overlay(self):
        certificate = HOME / "untrusted.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-noenc", "-subj", "/CN=other",
                        "-addext", f"subjectAltName=DNS:{ORIGIN.removeprefix('https://')}",
                        "-keyout", certificate, "-out", certificate], check=True, capture_output=True)

        self.start_server(certificate)
        self.start_host()
        self.editor.wait_for_background(OVERLAY_COLOUR)
        self.assertEqual(self.requests, [])

    def test_the_page_cannot_go_anywhere_else(self):
        self.start()
        self.run_in_page("window.samePage = true")

        # The second call is answered only after the plug-in has given its verdict on the navigation.
        for code in ["location.href = '/elsewhere'", f"location.href = '{PAGE_PATH}?elsewhere'", "open('/elsewhere')"]:
            self.run_in_page(f"{code}, call('getPluginVersion').then(() => call('getPluginVersion'))")

        # Nor can the server send it away, and being refused is no network error.
        self.redirect_page = True

        # WebKit fails every fetch while a navigation is pending, so the page can only report once that has ended.
        self.commands.put(f"""location.reload(), call('downloadFile', '{ORIGIN}/stall', 'id', 'x.wav').then(async (path) => {{
            const isNavigating = () => fetch('/app.js').then(() => false, () => true);
            while (await isNavigating()) await new Promise((resolve) => setTimeout(resolve, 20));
            return path;
        }})""")
        wait_for(lambda: self.requests.count(PAGE_PATH) == 2, "the reload")
        self.resume.set()

        self.assertEqual(self.replies.get(timeout=60), {"value": str(LIBRARY / "x.wav")})
        self.editor.wait_for_background(PAGE_COLOUR)
        self.assertTrue(self.run_in_page("window.samePage"))
        self.assertEqual([path for path in self.requests if "elsewhere" in path], [])


if __name__ == "__main__":
    unittest.main()
