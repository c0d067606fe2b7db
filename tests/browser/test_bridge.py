"""The native functions, called from the page."""

import array
import os
import unittest

from desktop import wait_for
from harness import HOME, LIBRARY, ORIGIN, BrowserTest, library_content, make_large_file, sound_url
from server import render_sound


class Test(BrowserTest):
    def test_download_list_read_and_delete(self):
        self.start()
        self.assertEqual(self.call("getPluginVersion", "ignored"), "0.8.6")
        self.assertEqual(self.call("getFilesOnDisk"), [])

        file_id, file = "clé '鼓' \\ 🥁", LIBRARY / "~/Größe/鼓 1.wav"
        numbers = array.array("b", render_sound("kick")).tolist()

        self.assertEqual(self.call("downloadFile", sound_url("kick"), file_id, "~/Größe\\鼓 1.wav"), str(file))
        self.assertEqual(self.call("downloadFile", sound_url("snare"), 42, "x.wav"), str(LIBRARY / "x.wav"))
        self.assertEqual(self.call("downloadFile", sound_url("missing"), file_id, "~/Größe/鼓 1.wav"), "")
        self.assertEqual(file.read_bytes(), render_sound("kick"))
        self.assertEqual(self.call("getFilesOnDisk"), [file_id, "42"])
        self.assertTrue(self.call("getFileBinary", file_id) == numbers)

        (HOME / "é").write_bytes(b"\x00\x7f\x80\xff")
        self.assertEqual(self.call("getFileBinaryFromPath", str(HOME / "é")), [0, 127, -128, -1])

        self.assertIsNone(self.call("deleteFile", file_id))
        self.assertFalse(file.exists())
        self.assertEqual(self.call("getFilesOnDisk"), ["42"])
        self.assertEqual(self.call("getFileBinary", file_id), [])

    def test_calls_with_nothing_to_work_on(self):
        self.start()
        os.mkfifo(HOME / "pipe")

        for arguments, answer in [(["getFileBinary"], []),
                                  (["getFileBinary", "unknown"], []),
                                  (["getFileBinaryFromPath"], []),
                                  (["getFileBinaryFromPath", str(HOME / "pipe")], []),
                                  (["deleteFile"], None)]:
            self.assertEqual(self.call(*arguments), answer, arguments)

        for count, arguments in enumerate([[], [sound_url("kick"), "id", "loops/"]], start=1):
            self.begin_call("download", "downloadFile", *arguments)
            self.wait_for_output("Download task could not be created\n", count)
            self.assertFalse(self.is_answered("download"))

        self.assertEqual(library_content(), ["loops", "selvane-files.db"])

    def test_a_refused_path_creates_nothing_and_disturbs_nothing(self):
        self.start()
        self.begin_call("running", "downloadFile", f"{ORIGIN}/stall", "running", "running.wav")
        wait_for(lambda: "/stall" in self.requests, "the download to start")

        for path in ["../x.wav", "a\\..\\..\\x.wav", str(HOME / "x.wav"), "./SELVANE-files.db.", "selvane-files.db", "kits/NUL.wav"]:
            self.assertEqual(self.call("downloadFile", sound_url("kick"), "id", path), "", path)

        self.resume.set()
        self.assertEqual(self.run_in_page("running"), str(LIBRARY / "running.wav"))
        self.assertEqual(self.call("getFilesOnDisk"), ["running"])
        self.assertEqual(library_content(), ["running.wav", "selvane-files.db"])
        self.assertEqual(list(HOME.rglob("x.wav")), [])

    def test_a_download_overtakes_the_one_before(self):
        self.start()
        self.begin_call("first", "downloadFile", f"{ORIGIN}/stall", "first", "first.wav")
        wait_for(lambda: any(part.stat().st_size for part in LIBRARY.glob("*.part")), "the body to arrive")

        self.assertEqual(self.call("downloadFile", sound_url("kick"), "second", "second.wav"), str(LIBRARY / "second.wav"))
        self.assertEqual(self.run_in_page("first"), "")
        self.assertEqual(self.call("getFilesOnDisk"), ["second"])
        self.assertEqual(library_content(), ["second.wav", "selvane-files.db"])

    def test_overtaken_reads_are_answered_whole_or_empty(self):
        self.start()
        self.call("downloadFile", sound_url("kick"), "kick", "kick.wav")
        size = 2_000_000

        *overtaken, last = self.run_in_page(f"""
            Promise.all([...Array.from({{ length: 10 }}, () => call("getFileBinaryFromPath", "{make_large_file(size)}")),
                         call("getFileBinary", "kick")]).then((answers) => answers.map((bytes) => bytes.length))""")

        self.assertEqual(set(overtaken) - {size}, {0})
        self.assertEqual(last, len(render_sound("kick")))

    def test_links_reach_the_system_as_data(self):
        opened, marker, opener = HOME / "opened", HOME / "ran", HOME / "bin/xdg-open"
        opened.touch()
        opener.parent.mkdir()
        opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$*" >>"{opened}"\n')
        opener.chmod(0o755)
        os.environ["PATH"] = f"{opener.parent}:{os.environ['PATH']}"
        self.start()

        hostile = f'https://example.com/$(touch {marker})`touch {marker}`";touch {marker};"'
        expected = []

        for link, launched in [(str(opener), None),
                               ("file:///etc/passwd", None),
                               ("https://example.com/a?b=c", "https://example.com/a?b=c"),
                               ("a@example.com", "mailto:a@example.com"),
                               ("share/x#@.exe", "mailto:share/x#%40.exe"),
                               (hostile, hostile)]:
            self.begin_call("link", "openLinkInBrowser", link, "https://example.com/ignored")
            self.assertFalse(self.is_answered("link"))
            expected += [launched] if launched else []
            wait_for(lambda: opened.read_text().count("\n") >= len(expected), link)

        self.assertEqual(opened.read_text().splitlines(), expected)
        self.assertFalse(marker.exists())


if __name__ == "__main__":
    unittest.main()
