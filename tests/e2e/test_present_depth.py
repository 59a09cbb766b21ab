"""The window on X servers of lower depth, each the client's own:
- depth 16 (a fleet's plain way to save memory), on both present paths:
  the login backdrop's sky is read back from the window in its colour,
  within the rounding of 16-bit colour (a picture copied into the window
  as 32-bit rows shows other colours there, in stripes twice as wide);
- depth 8, where GLX makes no OpenGL window: the OpenGL start falls back
  to a plain window on the window-surface path, which appears, and the
  client still ends with 0 when it is closed."""

import os
import time

from harness import LOGIN_SKIES, Checks, login_screen_client, near, on_both_present_paths, own_display, parse_args

# Five bits of red and blue, six of green.
ROUNDING = 8


def sky_shown(colour):
    return any(near(colour, sky, ROUNDING) for sky in LOGIN_SKIES)


def at_depth(args, checks, depth, label, env, inspect):
    """The client on its own X server of `depth`; inspect(client, shot) once
    its window appears; then the window is closed."""
    display, name = own_display(depth=depth)
    # xdotool and the screenshots look at the client's server too.
    os.environ["DISPLAY"] = name
    client = login_screen_client(args.client, env)
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "%s: window appears" % label)
        if window is None:
            return
        inspect(client, os.path.join(args.artifacts or client.folder.path, "present-%s.png" % label))
        client.close_and_check_exit(checks, label)
        checks.expect(not client.stderr, "%s: nothing on standard error (got %r)" % (label, client.stderr))
    finally:
        client.kill()
        client.folder.remove()
        display.kill()
        display.wait()


def main():
    args = parse_args()
    checks = Checks("present at lower depths")

    def sky(label):
        def inspect(client, shot):
            colour = None
            for _ in range(40):
                time.sleep(0.25)
                colour = client.pixel(client.screenshot(shot), 5, 5)
                if sky_shown(colour):
                    break
            checks.expect(sky_shown(colour), "%s: the sky is shown in its colour (got %s)" % (label, colour))
        return inspect

    on_both_present_paths(lambda path, env: at_depth(args, checks, 16, "depth-16-" + path, env,
                                                     sky("depth-16-" + path)))
    at_depth(args, checks, 8, "depth-8-opengl", None, lambda client, shot: None)
    checks.finish()


main()
