"""The game canvas in the running client: it exists from the tenth frame on,
shows the login screen over its backdrop (the automatic login starts at
once), and receives the keyboard and the mouse through the window.

The canvas's own key and pointer state is read from outside, from the
client's static variables (harness.ProcessMemory)."""

import os

from harness import (Checks, Client, ClientImage, DataFolder, ProcessMemory, mark_pictures_present, parse_args, png,
                     wait_for, xdotool)


GAME_KEY_SIX = 26      # digit keys 0 to 9 are game keys 20 to 29
IDLE_FRAMES = 4500     # the idle countdown after every key or pointer press


def shade(value):
    """A fill colour 0xRRGGBB as drawn: every channel becomes c * 255 // 256."""
    return tuple(((value >> shift) & 0xFF) * 255 // 256 for shift in (16, 8, 0))


# The login backdrop's sky by day and by night.
SKIES = (shade(0x9DD2FF), shade(0x467078))


# Plain backdrop pictures, the same for both looks: the back coast green, the
# front coast blue, the sea's two frames yellow over white.
BACK_COAST = (64, 160, 64)
FRONT_COAST = (48, 80, 192)
SEA = ((255, 255, 0), (255, 255, 255))


def backdrop_pictures(folder):
    def bg(name, width, height, colour_at):
        path = folder.file("Resources/res/x1/bg/%s.png" % name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png(width, height, colour_at))

    for back in ("login1", "login3"):
        bg(back, 96, 30, lambda x, y: BACK_COAST)
    for front in ("login0", "login2"):
        bg(front, 48, 60, lambda x, y: FRONT_COAST)
    for sea in ("sea0", "sea3"):
        bg(sea, 24, 48, lambda x, y: SEA[0] if y < 24 else SEA[1])


def started_client(args, folder):
    folder.write("Data/Size.ini", "300|250")
    folder.write_account(7)
    mark_pictures_present(folder)
    backdrop_pictures(folder)
    return Client(args.client, folder, ["7|Bot"])


def canvas_and_input(args, checks):
    folder = DataFolder()
    client = started_client(args, folder)
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        memory = ProcessMemory(ClientImage(args.client), client.process.pid)
        checks.expect("GameCanvas::instance" in memory.symbols, "the client is built with the game canvas")
        if "GameCanvas::instance" not in memory.symbols:
            return
        checks.expect(wait_for(lambda: memory.static_pointer("GameCanvas::instance") != 0),
                      "the game canvas is made once the warm-up frames are over")
        first = memory.static_int32("GameCanvas::canvasFrameCounter")
        checks.expect(wait_for(lambda: memory.static_int32("GameCanvas::canvasFrameCounter") > first + 5),
                      "the canvas is updated every frame")

        def login_current():
            login = memory.static_pointer("GameCanvas::loginScreen")
            return login != 0 and memory.static_pointer("GameCanvas::currentScreen") == login

        checks.expect(wait_for(login_current), "the automatic login shows the login screen")
        checks.expect(memory.static_pointer("GameCanvas::fristLoginScreen") != 0, "the first-login screen is made")

        # A digit key stays pressed for the screen after its release: only the
        # hold ends with the key, the press waits for whoever consumes it.
        xdotool("key", "--window", window, "6")
        checks.expect(wait_for(lambda: memory.static_flag("GameCanvas::pressedKeys", GAME_KEY_SIX)),
                      "a key press through the window reaches the screen's key state")
        idle = memory.static_int32("GameCanvas::idleCountdown")
        checks.expect(IDLE_FRAMES - 300 < idle <= IDLE_FRAMES, "the key counts as activity (idle %d)" % idle)
        checks.expect(wait_for(lambda: not memory.static_flag("GameCanvas::holdKeys", GAME_KEY_SIX)),
                      "releasing the key ends its hold")

        # A click releases the pointer, which ends every key press.
        xdotool("mousemove", "--window", window, 150, 125)
        xdotool("click", "--window", window, 1)
        checks.expect(wait_for(lambda: memory.static_flag("GameCanvas::pointerReleased")),
                      "a click through the window reaches the canvas pointer")
        checks.expect(not memory.static_flag("GameCanvas::pressedKeys", GAME_KEY_SIX),
                      "the pointer release ends the pending key press")

        if args.artifacts:
            shot = client.screenshot(os.path.join(args.artifacts, "canvas.png"))
            corner = client.pixel(shot, 5, 5)
            checks.expect(corner in SKIES, "the login backdrop's sky is drawn (got %s)" % (corner,))
            # Left of the login panel: the back coast from 250 - 239, the sea
            # from 250 - 191 over the front coast.
            coast = [client.pixel(shot, 10, y) for y in (30, 70, 100)]
            checks.expect(coast[0] == BACK_COAST and coast[1] in SEA and coast[2] == FRONT_COAST,
                          "the login backdrop's coast and sea rows are drawn (got %s)" % (coast,))
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()


def input_during_warm_up(args, checks):
    """Keys and clicks from the first moment the window exists: whatever
    arrives before the canvas is dropped, and the client runs on."""
    folder = DataFolder()
    client = started_client(args, folder)
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "warm-up: window appears")
        if window is None:
            return
        for _ in range(5):
            xdotool("key", "--window", window, "Return", "Up", "a", "Escape")
            xdotool("click", "--window", window, 1)
        memory = ProcessMemory(ClientImage(args.client), client.process.pid)
        if "GameCanvas::canvasFrameCounter" not in memory.symbols:
            checks.expect(False, "warm-up: the client is built with the game canvas")
            return
        checks.expect(wait_for(lambda: memory.static_int32("GameCanvas::canvasFrameCounter") > 30),
                      "warm-up: the canvas runs after early input")
        checks.expect(client.process.poll() is None, "warm-up: the client is still running")
        client.close_and_check_exit(checks, "warm-up")
    finally:
        client.kill()
        folder.remove()


def main():
    args = parse_args()
    checks = Checks("canvas")
    canvas_and_input(args, checks)
    input_during_warm_up(args, checks)
    checks.finish()


main()
