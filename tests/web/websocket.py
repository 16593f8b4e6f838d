# websocket.py: the client side of a WebSocket (RFC 6455), as much as a browser's remote
# protocol needs: the opening handshake, masked text frames sent whole, text frames received
# whole or in fragments, the pings answered, and the closing handshake. Python's standard
# library has none.
import base64
import hashlib
import os
import select
import socket
import struct
import time
import urllib.parse

GUID = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
CONTINUATION, TEXT, BINARY, CLOSE, PING, PONG = 0x0, 0x1, 0x2, 0x8, 0x9, 0xA


class WebSocketError(RuntimeError):
    pass


class WebSocket:
    def __init__(self, url, timeout=30):
        parts = urllib.parse.urlsplit(url)
        if parts.scheme != "ws":
            raise WebSocketError("only ws:// addresses: " + url)
        self.sock = socket.create_connection((parts.hostname, parts.port or 80), timeout=timeout)
        self.buffer = b""
        self.closed = False
        key = base64.b64encode(os.urandom(16))
        path = parts.path or "/"
        if parts.query:
            path += "?" + parts.query
        self.sock.sendall(("GET %s HTTP/1.1\r\nHost: %s\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n"
                           % (path, parts.netloc, key.decode())).encode())
        while b"\r\n\r\n" not in self.buffer:
            self._fill(time.monotonic() + timeout)
        head, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        lines = head.decode("latin-1").split("\r\n")
        if lines[0].split(" ")[1:2] != ["101"]:
            raise WebSocketError("the server refused the handshake: " + lines[0])
        fields = {k.strip().lower(): v.strip() for k, v in (l.split(":", 1) for l in lines[1:] if ":" in l)}
        accept = base64.b64encode(hashlib.sha1(key + GUID).digest()).decode()
        if fields.get("sec-websocket-accept") != accept:
            raise WebSocketError("the server's handshake does not answer our key")

    def _fill(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([self.sock], [], [], left)[0]:
            raise TimeoutError("the WebSocket's server did not answer")
        chunk = self.sock.recv(1 << 20)
        if not chunk:
            raise WebSocketError("the WebSocket's server went away")
        self.buffer += chunk

    def _take(self, n, deadline):
        while len(self.buffer) < n:
            self._fill(deadline)
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def _send_frame(self, opcode, payload):
        # A client masks every frame it sends, with a fresh key each time.
        mask = os.urandom(4)
        n = len(payload)
        if n < 126:
            head = struct.pack("!BB", 0x80 | opcode, 0x80 | n)
        elif n < 1 << 16:
            head = struct.pack("!BBH", 0x80 | opcode, 0x80 | 126, n)
        else:
            head = struct.pack("!BBQ", 0x80 | opcode, 0x80 | 127, n)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(head + mask + masked)

    def _frame(self, deadline):
        first, second = self._take(2, deadline)
        fin, opcode, n = first & 0x80, first & 0x0F, second & 0x7F
        if n == 126:
            n = struct.unpack("!H", self._take(2, deadline))[0]
        elif n == 127:
            n = struct.unpack("!Q", self._take(8, deadline))[0]
        mask = self._take(4, deadline) if second & 0x80 else None
        payload = self._take(n, deadline)
        if mask:
            payload = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        return bool(fin), opcode, payload

    def send(self, text):
        self._send_frame(TEXT, text.encode("utf-8"))

    def receive(self, timeout=30):
        """The next whole text message, its fragments joined; None once the server closed."""
        deadline = time.monotonic() + timeout
        parts = []
        while True:
            fin, opcode, payload = self._frame(deadline)
            if opcode == PING:
                self._send_frame(PONG, payload)
                continue
            if opcode == PONG:
                continue
            if opcode == CLOSE:
                if not self.closed:
                    self._send_frame(CLOSE, payload[:2])
                    self.closed = True
                return None
            if opcode in (TEXT, BINARY) and parts:
                raise WebSocketError("a new message began inside a fragmented one")
            if opcode == CONTINUATION and not parts:
                raise WebSocketError("a continuation with no message to continue")
            parts.append(payload)
            if fin:
                return b"".join(parts).decode("utf-8")

    def close(self, timeout=5):
        try:
            if not self.closed:
                self._send_frame(CLOSE, struct.pack("!H", 1000))
                self.closed = True
                deadline = time.monotonic() + timeout
                while True:
                    _, opcode, _ = self._frame(deadline)
                    if opcode == CLOSE:
                        break
        except (OSError, TimeoutError, WebSocketError, ValueError):
            pass
        finally:
            self.sock.close()
