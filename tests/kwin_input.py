# SPDX-License-Identifier: GPL-3.0-or-later
"""Types keys and clicks the pointer under KWin, as a person's keyboard and mouse would, through
KWin's fake-input protocol (org_kde_kwin_fake_input), which KWin offers any client when
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. The Wayland wire protocol is spoken here directly, so that
nothing but Python is needed. Reaches the compositor at $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY.
    kwin_input.py ACTION...
      key:NAME       press and release a key: a digit, Tab, Return, Escape
      move:X,Y       the pointer to that point of the screen (logical pixels)
      click          press and release the left button
      sleep:SECONDS
Exits 0 once KWin has taken every request, 1 with a message when it cannot."""

import os
import socket
import struct
import sys
import time

# Linux's input event codes, which the protocol's keys are.
KEYS = {"Tab": 15, "Return": 28, "Escape": 1, "0": 11}
KEYS.update({str(digit): 1 + digit for digit in range(1, 10)})
BUTTON_LEFT = 0x110

# The requests' numbers: their order in the protocol's description.
DISPLAY_SYNC, DISPLAY_GET_REGISTRY = 0, 1
REGISTRY_BIND = 0
FAKE_AUTHENTICATE, FAKE_BUTTON, FAKE_MOTION_ABSOLUTE, FAKE_KEY = 0, 2, 9, 10


class Connection:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.last_id = 1  # the display
        self.received = b""

    def new_id(self):
        self.last_id += 1
        return self.last_id

    def send(self, target, opcode, arguments=b""):
        header = struct.pack("<II", target, (8 + len(arguments)) << 16 | opcode)
        self.socket.sendall(header + arguments)

    def events(self):
        """(object, event number, arguments) as they come."""
        while True:
            while len(self.received) >= 8:
                target, word = struct.unpack_from("<II", self.received)
                size = word >> 16
                if len(self.received) < size:
                    break
                arguments = self.received[8:size]
                self.received = self.received[size:]
                if target == 1 and word & 0xFFFF == 0:
                    sys.exit("kwin_input: the compositor reports a protocol error")
                yield target, word & 0xFFFF, arguments
            data = self.socket.recv(65536)
            if not data:
                sys.exit("kwin_input: the compositor closed the connection")
            self.received += data

    def round_trip(self, on_event=lambda *event: None):
        callback = self.new_id()
        self.send(1, DISPLAY_SYNC, struct.pack("<I", callback))
        for event in self.events():
            if event[0] == callback:
                return
            on_event(*event)


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def fixed(value):
    return struct.pack("<i", round(value * 256))


def main():
    wayland = Connection()
    registry = wayland.new_id()
    wayland.send(1, DISPLAY_GET_REGISTRY, struct.pack("<I", registry))
    found = {}

    def on_global(target, opcode, arguments):
        if target != registry or opcode != 0:
            return
        name, length = struct.unpack_from("<II", arguments)
        interface = arguments[8 : 8 + length - 1].decode()
        version = struct.unpack_from("<I", arguments, 8 + length + (-length % 4))[0]
        found[interface] = (name, version)

    wayland.round_trip(on_global)
    if "org_kde_kwin_fake_input" not in found:
        sys.exit("kwin_input: the compositor offers no org_kde_kwin_fake_input")
    name, version = found["org_kde_kwin_fake_input"]
    if version < 4:
        sys.exit(f"kwin_input: org_kde_kwin_fake_input version {version} has no keys")
    fake = wayland.new_id()
    wayland.send(registry, REGISTRY_BIND,
                 struct.pack("<I", name) + string("org_kde_kwin_fake_input")
                 + struct.pack("<II", 4, fake))
    wayland.send(fake, FAKE_AUTHENTICATE, string("Zodra's tests") + string("a person's input"))
    for action in sys.argv[1:]:
        kind, _, value = action.partition(":")
        if kind == "key" and value in KEYS:
            for pressed in (1, 0):
                wayland.send(fake, FAKE_KEY, struct.pack("<II", KEYS[value], pressed))
                wayland.round_trip()
                time.sleep(0.03)
        elif kind == "move":
            x, y = (float(part) for part in value.split(","))
            wayland.send(fake, FAKE_MOTION_ABSOLUTE, fixed(x) + fixed(y))
        elif kind == "click":
            for pressed in (1, 0):
                wayland.send(fake, FAKE_BUTTON, struct.pack("<II", BUTTON_LEFT, pressed))
                wayland.round_trip()
                time.sleep(0.03)
        elif kind == "sleep":
            time.sleep(float(value))
        else:
            sys.exit(f"kwin_input: no such action: {action}")
    wayland.round_trip()


main()
