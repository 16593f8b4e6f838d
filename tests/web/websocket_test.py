#!/usr/bin/python3
# websocket_test.py: the WebSocket client of the engine tests against a server of the test's
# own on 127.0.0.1 that does what Firefox may do but seldom does: answers in fragments, with the
# long lengths, and pings in between; and checks that what the client sends is masked.
import base64
import hashlib
import os
import socket
import struct
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from websocket import GUID, WebSocket  # noqa: E402


def frame(opcode, payload, fin=True):
    n = len(payload)
    head = bytes([(0x80 if fin else 0) | opcode])
    if n < 126:
        head += bytes([n])
    elif n < 1 << 16:
        head += bytes([126]) + struct.pack("!H", n)
    else:
        head += bytes([127]) + struct.pack("!Q", n)
    return head + payload


def read_frame(conn):
    """A frame from the client: its opcode, whether it was masked, and its payload."""
    def take(n):
        data = b""
        while len(data) < n:
            chunk = conn.recv(n - len(data))
            if not chunk:
                raise EOFError
            data += chunk
        return data
    first, second = take(2)
    n = second & 0x7F
    if n == 126:
        n = struct.unpack("!H", take(2))[0]
    elif n == 127:
        n = struct.unpack("!Q", take(8))[0]
    mask = take(4) if second & 0x80 else None
    payload = take(n)
    if mask:
        payload = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
    return first & 0x0F, mask is not None, payload


class WebSocketClient(unittest.TestCase):
    def test_fragments_pings_long_messages_and_the_close(self):
        listener = socket.create_server(("127.0.0.1", 0))
        self.addCleanup(listener.close)
        long_text = "Đurđica " * 10000  # past 65535 bytes: the 64-bit length
        heard = {}

        def serve():
            conn, _ = listener.accept()
            with conn:
                request = b""
                while b"\r\n\r\n" not in request:
                    request += conn.recv(4096)
                key = [line.split(b":", 1)[1].strip() for line in request.split(b"\r\n")
                       if line.lower().startswith(b"sec-websocket-key")][0]
                accept = base64.b64encode(hashlib.sha1(key + GUID).digest())
                conn.sendall(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             b"Sec-WebSocket-Accept: " + accept + b"\r\n\r\n")
                heard["sent"] = read_frame(conn)
                data = long_text.encode()
                third = len(data) // 3
                conn.sendall(frame(0x1, data[:third], fin=False) + frame(0x9, b"are you there")
                             + frame(0x0, data[third:2 * third], fin=False) + frame(0x0, data[2 * third:])
                             + frame(0x1, "Željka".encode()) + frame(0x8, struct.pack("!H", 1000)))
                heard["pong"] = read_frame(conn)
                heard["close"] = read_frame(conn)

        server = threading.Thread(target=serve)
        server.start()
        ws = WebSocket("ws://127.0.0.1:%d/session" % listener.getsockname()[1], timeout=10)
        ws.send('{"id": 1, "method": "session.new"}')
        self.assertEqual(long_text, ws.receive(10))
        self.assertEqual("Željka", ws.receive(10))
        self.assertIsNone(ws.receive(10))  # the server closed
        ws.close()
        server.join(10)
        self.assertEqual((0x1, True, b'{"id": 1, "method": "session.new"}'), heard["sent"])
        self.assertEqual((0xA, True, b"are you there"), heard["pong"])
        self.assertEqual((0x8, True, struct.pack("!H", 1000)), heard["close"])


if __name__ == "__main__":
    unittest.main()
