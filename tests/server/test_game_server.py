"""The scripted server's timed actions: they run later without holding up
the reading of frames, keep their order, and end with the connection; and
its steps' counts.

Run: python3 -m unittest test_game_server (from this folder)."""

import socket
import struct
import time
import unittest

from game_server import Cipher, GameServer, effective_key, signed8

KEY = [9, 200, 31]


class Client:
    """The client's side of the protocol, just enough to talk to the server."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=20)
        self.incoming = Cipher()
        self.outgoing = Cipher()
        self.sock.sendall(bytes([0xE5, 0, 0]))  # the plain key request
        command, payload = self.read()
        assert command == -27, command
        key = effective_key(list(payload[1:1 + payload[0]]))
        self.incoming.key = key
        self.outgoing.key = key

    def recv_exact(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise EOFError()
            data += chunk
        return data

    def read(self):
        header = self.incoming.apply(self.recv_exact(3))
        length = struct.unpack(">H", header[1:3])[0]
        return signed8(header[0]), self.incoming.apply(self.recv_exact(length))

    def send(self, command, payload=b""):
        self.sock.sendall(self.outgoing.apply(bytes([command & 0xFF]) + struct.pack(">H", len(payload)) + payload))

    def close(self):
        self.sock.close()


class ServerCase(unittest.TestCase):
    def start(self, steps):
        self.server = GameServer({"key": KEY, "steps": steps})
        self.addCleanup(self.server.stop)
        client = Client(self.server.start())
        self.addCleanup(client.close)
        return client


class TimedActions(ServerCase):
    def test_a_timed_action_does_not_stop_the_reading_of_frames(self):
        client = self.start([
            {"when": 5, "send": [{"after_ms": 1500, "command": 7, "payload": "01"}]},
            {"when": 6, "send": [{"command": 8, "payload": "02"}]},
        ])
        sent = time.monotonic()
        client.send(5)
        client.send(6)
        self.assertEqual(client.read(), (8, b"\x02"), "the frame after the trigger is answered first")
        self.assertEqual(client.read(), (7, b"\x01"))
        self.assertGreaterEqual(time.monotonic() - sent, 1.5)
        self.assertEqual([f["command"] for f in self.server.frames()], [-27, 5, 6])

    def test_timed_actions_run_by_due_time_then_in_the_order_given(self):
        client = self.start([
            {"when": 5, "send": [{"after_ms": 300, "command": 10}, {"after_ms": 300, "command": 11},
                                 {"after_ms": 100, "command": 12}, {"command": 13}]},
        ])
        client.send(5)
        self.assertEqual([client.read()[0] for _ in range(4)], [13, 12, 10, 11])

    def test_a_closed_connection_drops_what_is_still_due(self):
        client = self.start([
            {"when": 5, "send": [{"after_ms": 100, "close": True}, {"after_ms": 400, "command": 14}]},
        ])
        client.send(5)
        with self.assertRaises(EOFError):
            client.read()
        time.sleep(0.5)
        closed = [e for e in self.server.entries if e["event"] == "closed"]
        self.assertEqual([e["by"] for e in closed], ["server"])

    def test_a_repeated_action_runs_at_once_then_every_period_until_the_connection_ends(self):
        client = self.start([
            {"when": 5, "times": 1, "send": [{"every_ms": 200, "command": 15},
                                             {"after_ms": 100, "every_ms": 200, "command": 16}]},
        ])
        sent = time.monotonic()
        client.send(5)
        self.assertEqual([client.read()[0] for _ in range(6)], [15, 16, 15, 16, 15, 16])
        self.assertGreaterEqual(time.monotonic() - sent, 0.5)
        client.close()
        connection = self.server.connections[0]
        connection.timer_thread.join(timeout=2)
        self.assertFalse(connection.timer_thread.is_alive(), "the repeats end with the connection")


class Steps(ServerCase):
    def test_skip_lets_the_first_frames_pass_then_answers_its_times(self):
        client = self.start([
            {"when": 5, "times": 1, "send": [{"command": 20}]},
            {"when": 5, "skip": 1, "times": 2, "send": [{"command": 21}]},
            {"when": 6, "send": [{"command": 22}]},
        ])
        for _ in range(4):
            client.send(5)
        client.send(6)
        self.assertEqual([client.read()[0] for _ in range(4)], [20, 21, 21, 22], "the fourth 5 is not answered")


if __name__ == "__main__":
    unittest.main()
