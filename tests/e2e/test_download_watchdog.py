"""The watchdog on the first-run picture download: a client without its
picture package starts on the download screen. When the download server
never answers, the screen ends up waiting for a touch that a bot never
gives, so the watchdog ends the process (exit code 0) and the launcher can
start it again. A download that moves, however slowly (the scripted server
trickling one byte a second into a picture message), is never ended."""

import os
import socket
import sys
import time

from harness import Checks, Client, DataFolder, parse_args

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

# Twenty stalled seconds, the warm-up and a start on a busy machine.
STALLED_END_SECONDS = 45
# Past the watchdog's twenty seconds, and before the screen's second
# unanswered request (after twice 15 s) makes it wait for a touch: the
# trickle never completes a message that would end the waiting.
TRICKLE_SECONDS = 27
PICTURE_MESSAGE = 0xD9  # -39, a named picture; its length has four bytes


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def download_folder(port):
    """A data folder without the picture package, its download endpoints at
    127.0.0.1:port."""
    folder = DataFolder()
    folder.write("Data/client.ini", "account_key=E2eKey123456\ndownload.0.even=127.0.0.1:%d\n"
                 "download.0.odd=127.0.0.1:%d\n" % (port, port))
    folder.write_account(7)
    return folder


def silent_download_server(args, checks):
    # Nothing listens on this port: every attempt fails at once.
    folder = download_folder(free_port())
    client = Client(args.client, folder, ["7|Bot"])
    try:
        checks.expect(client.wait_window("Bot7") is not None, "silent: window appears")
        started = time.time()
        try:
            code = client.wait(timeout=STALLED_END_SECONDS)
        except Exception:
            code = None
        checks.expect(code == 0, "silent: the watchdog ends the stuck download within %d s with 0 (got %s after %.0f s)"
                      % (STALLED_END_SECONDS, code, time.time() - started))
    finally:
        client.kill()
        folder.remove()


def trickle_scenario():
    # The picture message's header announces far more than will arrive;
    # then one byte a second.
    header = "%02x%08x" % (PICTURE_MESSAGE, 1 << 20)
    trickle = [{"raw": header}] + [{"sleep_ms": 1000, "raw": "00"} for _ in range(TRICKLE_SECONDS + 10)]
    return {"key": [9, 18, 27], "steps": [{"when": -38, "send": trickle, "times": 1}]}


def trickling_download(args, checks):
    server = GameServer(trickle_scenario())
    port = server.start()
    folder = download_folder(port)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        checks.expect(client.wait_window("Bot7") is not None, "trickle: window appears")
        time.sleep(TRICKLE_SECONDS)
        asked = [f for f in server.frames() if f["command"] == -38]
        checks.expect(len(asked) >= 1, "trickle: the picture package was asked for")
        checks.expect(client.process.poll() is None,
                      "trickle: a download that keeps moving is not ended after %d s" % TRICKLE_SECONDS)
        if client.process.poll() is None:
            client.close_and_check_exit(checks, "trickle")
    finally:
        client.kill()
        server.stop()
        folder.remove()


def main():
    args = parse_args()
    checks = Checks("download watchdog")
    silent_download_server(args, checks)
    trickling_download(args, checks)
    checks.finish()


main()
