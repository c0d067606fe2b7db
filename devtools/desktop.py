"""Looks at the host's windows and works the pointer, as a user would."""

import subprocess
import time

PAGE_COLOUR = (20, 32, 43)
OVERLAY_COLOUR = (22, 22, 22)


def wait_for(condition, what, seconds=60):
    """The condition's first true result. No healthy run comes near the limit."""
    deadline = time.monotonic() + seconds

    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(0.02)

    return result


def xdotool(*arguments):
    # A search fails noisily when any window goes away under it, and is then simply repeated.
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


class Window:
    def __init__(self, title):
        self.id = wait_for(lambda: xdotool("search", "--onlyvisible", "--limit", 1, "--name", f"^{title}$"), f"the window {title}")

    def point_at(self, x, y):
        xdotool("mousemove", "--window", self.id, round(x), round(y))

    def click(self, x, y):
        self.point_at(x, y)
        xdotool("click", 1)

    def close(self):
        subprocess.run(["wmctrl", "-i", "-c", self.id], check=True)

    def capture(self, *options, to="rgb:-"):
        command = ["import", "-silent", "-screen", "-window", self.id, "-depth", "8", *options, to]
        return subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout

    def wait_for_background(self, colour):
        """Waits until the colour is really on the screen, in two opposite corners of the editor."""
        def shows_colour():
            pixels = self.capture("-crop", "940x650+5+5")
            return tuple(pixels[:3]) == tuple(pixels[-3:]) == colour

        wait_for(shows_colour, f"the background {colour}")
