"""The window keeps showing the game's picture: the client presents a picture
only when a painting frame stored a new one, so after the window was hidden
and shown again (its contents lost) the client must show the stored picture
again at once, without waiting for the next painting frame. Checked on the
OpenGL path and on the window-surface path."""

import os
import time

from harness import LOGIN_SKIES, Checks, login_screen_client, on_both_present_paths, parse_args, xdotool

# Several hide-and-show rounds: a painting frame comes every half second, so
# a client that waited for it would show a black window in most rounds.
ROUNDS = 4
# Time the client gets to answer the expose (several frames of 33 ms).
SETTLE_SECONDS = 0.25


def sky_shown(client, shot):
    return client.pixel(shot, 5, 5) in LOGIN_SKIES


def exposed_window(args, checks, label, env):
    client = login_screen_client(args.client, env)
    folder = client.folder
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "%s: window appears" % label)
        if window is None:
            return
        shot = os.path.join(args.artifacts or folder.path, "present-%s.png" % label)
        shown = False
        for _ in range(40):
            time.sleep(0.25)
            if sky_shown(client, client.screenshot(shot)):
                shown = True
                break
        checks.expect(shown, "%s: the login backdrop is shown" % label)
        if not shown:
            return
        for round_number in range(ROUNDS):
            xdotool("windowunmap", "--sync", window)
            xdotool("windowmap", "--sync", window)
            time.sleep(SETTLE_SECONDS)
            client.screenshot(shot)
            colour = client.pixel(shot, 5, 5)
            checks.expect(colour in LOGIN_SKIES, "%s: round %d: shown again at once after an expose (got %s)"
                          % (label, round_number + 1, colour))
        client.close_and_check_exit(checks, label)
    finally:
        client.kill()
        folder.remove()


def main():
    args = parse_args()
    checks = Checks("present")
    on_both_present_paths(lambda label, env: exposed_window(args, checks, label, env))
    checks.finish()


main()
