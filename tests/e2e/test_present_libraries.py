"""What each present path loads into the process, read from /proc once the
login backdrop is shown (the window has been presented to):
- OpenGL: the software rasteriser runs one thread of its own, unless the
  environment asks for another count (an operator's LP_NUM_THREADS wins);
- window surface (GAME_CLIENT_SOFTWARE_SURFACE=1): no GL library, driver
  or shader compiler is mapped and no rasteriser thread runs, while the
  picture is still shown.
The OpenGL runs also show that the driver is found in the map when it is
loaded, so the window-surface check cannot pass by looking for the wrong
names."""

import os
import re
import time

from harness import LOGIN_SKIES, Checks, login_screen_client, parse_args

# Mapped files that belong to OpenGL: the dispatch libraries, the Mesa
# driver and the compiler library it generates its code with.
GL_FILES = re.compile(r"/(libGL[A-Za-z_]*\.so|libglapi\.so|libEGL[A-Za-z_]*\.so|[a-z0-9_]+_dri\.so|libLLVM|"
                      r"libgallium)[^/]*$")
RASTERISER_THREAD = re.compile(r"^llvmpipe-\d+$")


def gl_files(pid):
    with open("/proc/%d/maps" % pid) as maps:
        names = {line.split()[-1] for line in maps if "/" in line}
    return sorted(name for name in names if GL_FILES.search(name))


def rasteriser_threads(pid):
    count = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/comm" % (pid, task)) as comm:
                count += bool(RASTERISER_THREAD.match(comm.read().strip()))
        except OSError:
            pass
    return count


def shown_client(args, checks, label, env):
    """The client on the login screen with its backdrop shown, or None."""
    client = login_screen_client(args.client, env)
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "%s: window appears" % label)
    if window is None:
        return client
    shot = os.path.join(args.artifacts or client.folder.path, "present-libraries-%s.png" % label)
    for _ in range(40):
        time.sleep(0.25)
        if client.pixel(client.screenshot(shot), 5, 5) in LOGIN_SKIES:
            return client
    checks.expect(False, "%s: the login backdrop is shown" % label)
    return client


def check_path(args, checks, label, env, expect):
    client = shown_client(args, checks, label, env)
    try:
        if client.window_id is not None and client.process.poll() is None:
            expect(client.process.pid)
            client.close_and_check_exit(checks, label)
    finally:
        client.kill()
        client.folder.remove()


def main():
    args = parse_args()
    checks = Checks("present libraries")
    # The runs below set the count themselves where they want one.
    os.environ.pop("LP_NUM_THREADS", None)

    def opengl(label, threads):
        def expect(pid):
            checks.expect(gl_files(pid), "%s: the GL driver is mapped" % label)
            count = rasteriser_threads(pid)
            checks.expect(count == threads, "%s: %d rasteriser thread(s) (got %d)" % (label, threads, count))
        return expect

    def software(pid):
        files = gl_files(pid)
        checks.expect(not files, "software: no GL library is mapped (got %s)" % files)
        count = rasteriser_threads(pid)
        checks.expect(count == 0, "software: no rasteriser thread (got %d)" % count)

    check_path(args, checks, "opengl", None, opengl("opengl", 1))
    check_path(args, checks, "opengl-operator-threads", {"LP_NUM_THREADS": "3"},
               opengl("opengl-operator-threads", 3))
    check_path(args, checks, "software", {"GAME_CLIENT_SOFTWARE_SURFACE": "1"}, software)
    checks.finish()


main()
