"""The watchdog on the first-run picture download: a client without its
picture package starts on the download screen. When the download server
never answers, the screen ends up waiting for a touch that a bot never
gives, so the watchdog ends the process (exit code 0) and the launcher can
start it again. A download that moves, however slowly (the scripted server
announcing a group of pictures, then trickling one byte a second into a
picture message), is never ended: once pictures arrive the screen has no
time-out, so it neither asks again nor waits for a touch."""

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
# Past the moment (about 51 s) at which a download still waiting for its
# first answer would have been ended: two 15-second time-outs, then twenty
# stalled seconds waiting for a touch.
TRICKLE_SECONDS = 55
PICTURE_MESSAGE = 0xD9  # -39, a named picture; its length has four bytes
GROUP_MESSAGE = -41  # a group of pictures starts: UTF name, short count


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
    # A group of one picture, whose message's header announces far more
    # than will arrive; then one byte a second.
    group = {"command": GROUP_MESSAGE, "payload": "0002" + b"bg".hex() + "0001"}
    header = "%02x%08x" % (PICTURE_MESSAGE, 1 << 20)
    trickle = [group, {"raw": header}] + [{"sleep_ms": 1000, "raw": "00"} for _ in range(TRICKLE_SECONDS + 10)]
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
        checks.expect(len(asked) == 1, "trickle: the picture package was asked for once (got %d)" % len(asked))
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
