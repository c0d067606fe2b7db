"""Closing the window must never hang the host, or leave anything behind in it."""

import os
import signal
import unittest
from pathlib import Path

from desktop import wait_for
from harness import ORIGIN, BrowserTest, library_content, make_large_file, sound_url


def processes():
    """All that run in the sandbox, which are all ours."""
    return {int(name) for name in os.listdir("/proc") if name.isdigit()}


class Test(BrowserTest):
    def browser_process(self):
        (child,) = Path(f"/proc/{self.host.pid}/task/{self.host.pid}/children").read_text().split()
        return int(child)

    def test_closing_does_not_wait_for_work_in_progress(self):
        self.start()

        for path in ["/stall", "/silence"]:
            self.begin_call("download", "downloadFile", ORIGIN + path, "id", "x.wav")
            wait_for(lambda: path in self.requests, path)
            self.close_editor()
            self.assertEqual(library_content(), ["selvane-files.db"])
            self.open_editor()

        # Each read overtakes the last, so one is under way whenever the click lands.
        self.run_in_page(f"setInterval(() => call('getFileBinaryFromPath', '{make_large_file(4_000_000)}'), 20)")
        self.close_editor()

    def test_reopening_leaks_no_descriptor_and_no_process(self):
        before_the_host = processes()
        self.start()

        def use_and_close():
            self.assertTrue(self.call("downloadFile", sound_url("kick"), "kick", "kick.wav"))
            self.assertTrue(self.call("getFileBinary", "kick"))
            self.close_editor()
            wait_for(lambda: processes() - before_the_host == {self.host.pid}, "the browser's processes to end")
            return len(os.listdir(f"/proc/{self.host.pid}/fd"))

        descriptors = use_and_close()

        for _ in range(5):
            self.open_editor()
            self.assertEqual(use_and_close(), descriptors)

    def test_the_host_outlives_a_browser_that_dies_or_freezes(self):
        self.start()

        for how in [signal.SIGKILL, signal.SIGSTOP]:
            self.begin_call("download", "downloadFile", f"{ORIGIN}/stall", "id", "x.wav")
            wait_for(lambda: "/stall" in self.requests, "the download to start")
            os.kill(self.browser_process(), how)
            self.close_editor()
            self.requests.clear()
            self.open_editor()

    def test_the_browser_ends_when_the_host_is_killed(self):
        before_the_host = processes()
        self.start()
        self.host.kill()
        self.host.wait()
        wait_for(lambda: processes() <= before_the_host, "the browser's processes to end", seconds=20)


if __name__ == "__main__":
    unittest.main()
