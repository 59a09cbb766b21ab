#!/usr/bin/env python3
"""Scripted game server for the client's tests.

Speaks the game protocol over TCP on 127.0.0.1: the client opens with the
plain key request (command -27, no payload); the server answers with the key
message -27 (a count byte, then that many raw key bytes) and from then on
both directions XOR every byte with the effective key, each direction with
its own position. The effective key is the running XOR of the raw bytes:
effective[i] = raw[0] ^ ... ^ raw[i].

Frames: one command byte (signed), a length, the payload.
  client -> server: two-byte big-endian length, always.
  server -> client, keyed: four-byte big-endian length for commands -39,
  -101, -93 and 76, two bytes otherwise.
  server -> client, before the key: -39 has a four-byte little-endian
  length, every other command two bytes big-endian.

Every frame received is logged, in order, as one JSON line. The scenario
says what to send and when; see README.md.

Standard library only. Use as a module (GameServer) or from the command
line (python3 game_server.py --scenario s.json --port-file p --log l.jsonl).
"""

import argparse
import heapq
import itertools
import json
import os
import random
import signal
import socket
import struct
import sys
import threading
import time

KEY_COMMAND = -27
LONG_LENGTH_COMMANDS = {-39, -101, -93, 76}


def signed8(value):
    return value - 256 if value >= 128 else value


def effective_key(raw):
    key = list(raw)
    for i in range(1, len(key)):
        key[i] ^= key[i - 1]
    return [b & 0xFF for b in key]


class Cipher:
    """One direction of the XOR stream."""

    def __init__(self):
        self.key = None
        self.index = 0

    def apply(self, data):
        if not self.key:
            return bytes(data)
        out = bytearray()
        for b in data:
            out.append(b ^ self.key[self.index])
            self.index = (self.index + 1) % len(self.key)
        return bytes(out)


class Closed(Exception):
    pass


class Connection:
    def __init__(self, server, sock, number):
        self.server = server
        self.sock = sock
        self.number = number
        self.accepted = time.monotonic()
        self.incoming = Cipher()
        self.outgoing = Cipher()
        self.keyed = False
        self.write_lock = threading.Lock()
        self.closed = threading.Event()
        self.step_counts = {}
        # Actions never interleave, whether a frame or a timer runs them.
        self.action_lock = threading.RLock()
        # Timed actions: (due, order, action), served by one thread.
        self.timed = []
        self.timed_order = itertools.count()
        self.timed_changed = threading.Condition()
        self.timer_thread = None

    # -- wire -------------------------------------------------------------

    def recv_exact(self, count):
        data = bytearray()
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise Closed()
            data.extend(chunk)
        return bytes(data)

    def read_frame(self):
        header = self.incoming.apply(self.recv_exact(3))
        command = signed8(header[0])
        length = (header[1] << 8) | header[2]
        payload = self.incoming.apply(self.recv_exact(length))
        return command, payload

    def frame(self, command, payload, length=None, length_bytes=None):
        """The bytes of one server frame in the current key state."""
        if length is None:
            length = len(payload)
        if length_bytes is None:
            length_bytes = 4 if (self.keyed and command in LONG_LENGTH_COMMANDS) or \
                (not self.keyed and command == -39) else 2
        if length_bytes == 4:
            order = ">i" if self.keyed else "<i"
            length_field = struct.pack(order, length)
        else:
            length_field = struct.pack(">H", length & 0xFFFF)
        return bytes([command & 0xFF]) + length_field + bytes(payload)

    def write(self, data, xor=True):
        with self.write_lock:
            if xor:
                data = self.outgoing.apply(data)
            self.sock.sendall(data)

    # -- scenario ---------------------------------------------------------

    def run_actions(self, actions):
        with self.action_lock:
            for action in actions:
                self.run_action(action)

    def run_action(self, action):
        if "after_ms" in action:
            rest = {k: v for k, v in action.items() if k != "after_ms"}
            self.schedule(action["after_ms"], rest)
            return
        if "every_ms" in action:
            self.run_action({k: v for k, v in action.items() if k != "every_ms"})
            self.schedule(action["every_ms"], action)
            return
        if "sleep_ms" in action:
            time.sleep(action["sleep_ms"] / 1000.0)
        if "raw" in action:
            self.write(bytes.fromhex(action["raw"]), xor=action.get("xor", self.keyed))
        if "command" in action:
            payload = bytes.fromhex(action.get("payload", ""))
            data = self.frame(action["command"], payload, action.get("length"), action.get("length_bytes"))
            self.write(data)
        if action.get("key"):
            self.send_key()
        if action.get("close"):
            self.close()

    def schedule(self, after_ms, action):
        """Runs the action after_ms from now on the timer thread, while
        frames go on being read. Equal times keep the order given."""
        with self.timed_changed:
            heapq.heappush(self.timed, (time.monotonic() + after_ms / 1000.0, next(self.timed_order), action))
            if self.timer_thread is None:
                self.timer_thread = threading.Thread(target=self.serve_timed, daemon=True)
                self.timer_thread.start()
            self.timed_changed.notify()

    def serve_timed(self):
        while True:
            with self.timed_changed:
                while not self.closed.is_set():
                    wait = self.timed[0][0] - time.monotonic() if self.timed else None
                    if wait is not None and wait <= 0:
                        break
                    self.timed_changed.wait(wait)
                if self.closed.is_set():
                    return
                _, _, action = heapq.heappop(self.timed)
            try:
                self.run_actions([action])
            except OSError:
                return

    def send_key(self):
        scenario = self.server.scenario
        raw = scenario.get("key")
        if raw is None:
            raw = [random.randrange(1, 256) for _ in range(random.randrange(4, 17))]
        count = scenario.get("key_count", len(raw))
        payload = bytes([count & 0xFF]) + bytes(b & 0xFF for b in raw)
        self.write(self.frame(KEY_COMMAND, payload, length_bytes=2))
        if count >= 1 and len(raw) >= count:
            key = effective_key(raw[:count])
            self.incoming.key = key
            self.outgoing.key = key
            self.keyed = True
        self.server.log(self, {"event": "key", "raw": list(raw)})

    def on_frame(self, command, payload):
        with self.action_lock:
            self.answer_frame(command, payload)

    def answer_frame(self, command, payload):
        scenario = self.server.scenario
        if command == KEY_COMMAND and not self.keyed and scenario.get("send_key", True):
            delay = scenario.get("key_delay_ms", 0)
            if delay:
                time.sleep(delay / 1000.0)
            self.send_key()
            self.run_actions(scenario.get("after_key", []))
        for step in scenario.get("steps", []):
            if step.get("when") != command:
                continue
            if "when_payload" in step and step["when_payload"].lower() != payload.hex():
                continue
            seen = self.step_counts.get(id(step), 0)
            self.step_counts[id(step)] = seen + 1
            skip = step.get("skip", 0)
            if seen < skip or seen >= skip + step.get("times", 1 << 30):
                continue
            self.run_actions(step.get("send", []))

    def close(self):
        if self.closed.is_set():
            return
        self.closed.set()
        with self.timed_changed:
            self.timed_changed.notify()
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()

    def serve(self):
        scenario = self.server.scenario
        close_after = scenario.get("close_after_ms")
        if close_after is not None:
            timer = threading.Timer(close_after / 1000.0, self.close_by_timer)
            timer.daemon = True
            timer.start()
        try:
            self.run_actions(scenario.get("on_connect", []))
            while not self.closed.is_set():
                command, payload = self.read_frame()
                self.server.log(self, {"event": "frame", "command": command,
                                       "payload": payload.hex(), "keyed": self.keyed})
                self.on_frame(command, payload)
            by = "server"
        except (Closed, ConnectionError):
            by = "server" if self.closed.is_set() else "client"
        except OSError:
            by = "server" if self.closed.is_set() else "client"
        self.server.log(self, {"event": "closed", "by": by})
        self.close()

    def close_by_timer(self):
        self.server.log(self, {"event": "close_timer"})
        self.close()


class GameServer:
    """The scripted server. start() returns the port; frames() the log."""

    def __init__(self, scenario=None, log_path=None, host="127.0.0.1", port=0):
        self.scenario = scenario or {}
        self.log_path = log_path
        self.entries = []
        self.entries_lock = threading.Lock()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind((host, port))
        self.port = self.listener.getsockname()[1]
        self.connections = []
        self.stopping = threading.Event()
        self.thread = None

    def log(self, connection, entry):
        entry = dict(entry, conn=connection.number,
                     ms=int((time.monotonic() - connection.accepted) * 1000))
        with self.entries_lock:
            self.entries.append(entry)
            if self.log_path:
                with open(self.log_path, "a", encoding="utf-8") as f:
                    f.write(json.dumps(entry) + "\n")

    def frames(self):
        with self.entries_lock:
            return [e for e in self.entries if e["event"] == "frame"]

    def start(self):
        self.listener.listen(16)
        self.thread = threading.Thread(target=self.accept_loop, daemon=True)
        self.thread.start()
        return self.port

    def accept_loop(self):
        number = 0
        while not self.stopping.is_set():
            try:
                sock, _ = self.listener.accept()
            except OSError:
                return
            connection = Connection(self, sock, number)
            number += 1
            self.connections.append(connection)
            self.log(connection, {"event": "accept"})
            threading.Thread(target=connection.serve, daemon=True).start()

    def stop(self):
        self.stopping.set()
        try:
            self.listener.close()
        except OSError:
            pass
        for connection in self.connections:
            connection.close()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scenario", help="scenario JSON file (default: answer the key only)")
    parser.add_argument("--log", help="JSON-lines file that receives every event, frames included")
    parser.add_argument("--port-file", help="file that receives the listening port once ready")
    parser.add_argument("--port", type=int, default=0, help="port to listen on (default: a free one)")
    args = parser.parse_args(argv)

    scenario = {}
    if args.scenario:
        with open(args.scenario, encoding="utf-8") as f:
            scenario = json.load(f)
    server = GameServer(scenario, args.log, port=args.port)
    port = server.start()
    if args.port_file:
        temporary = args.port_file + ".tmp"
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(str(port))
        os.replace(temporary, args.port_file)
    print("PORT %d" % port, flush=True)

    # The handler only sets a flag: it runs between two steps of the main
    # thread, and anything taking a lock there (threading.Event.set) can
    # find that lock already held by the very wait it interrupted.
    stopped = []
    signal.signal(signal.SIGTERM, lambda *_: stopped.append(True))
    signal.signal(signal.SIGINT, lambda *_: stopped.append(True))
    deadline = time.monotonic() + scenario.get("lifetime_s", 120)
    while not stopped and time.monotonic() < deadline:
        time.sleep(0.1)
    server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
