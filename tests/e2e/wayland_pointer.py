#!/usr/bin/python3
"""A pointer for a headless wlroots compositor, which has no input devices: speaks the Wayland wire
protocol to create a virtual pointer (zwlr_virtual_pointer_v1) and plays the given actions.

    wayland_pointer.py WIDTH HEIGHT ACTION...
    ACTION: move:X,Y  press:left|right  release:left|right  click:left|right  wait:MS

The pointer stays while the program runs; the compositor drops it when the program ends, so
every script runs its whole gesture in one call."""
import os
import socket
import struct
import sys
import time

BUTTONS = {"left": 0x110, "right": 0x111}


class Wayland:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2
        self.buffer = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b""):
        self.sock.sendall(struct.pack("<II", obj, ((8 + len(payload)) << 16) | opcode) + payload)

    @staticmethod
    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    def roundtrip(self, on_event=lambda obj, opcode, body: None):
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        while True:
            while len(self.buffer) < 8:
                chunk = self.sock.recv(4096)
                if not chunk:
                    sys.exit("the compositor closed the connection")
                self.buffer += chunk
            obj, word = struct.unpack("<II", self.buffer[:8])
            size = word >> 16
            while len(self.buffer) < size:
                self.buffer += self.sock.recv(4096)
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if obj == 1 and (word & 0xFFFF) == 0:  # wl_display.error
                sys.exit("protocol error: %r" % body)
            if obj == callback:
                return
            on_event(obj, word & 0xFFFF, body)


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    wl = Wayland()
    registry = wl.new_id()
    wl.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
    globals_ = {}

    def on_global(obj, opcode, body):
        if obj == registry and opcode == 0:
            name, length = struct.unpack("<II", body[:8])
            interface = body[8:8 + length - 1].decode()
            version = struct.unpack("<I", body[8 + length + (-length % 4):][:4])[0]
            globals_[interface] = (name, version)

    wl.roundtrip(on_global)
    for needed in ("wl_seat", "zwlr_virtual_pointer_manager_v1"):
        if needed not in globals_:
            sys.exit("the compositor offers no " + needed)

    def bind(interface, version):
        obj = wl.new_id()
        name = globals_[interface][0]
        wl.send(registry, 0, struct.pack("<I", name) + wl.string(interface) + struct.pack("<II", version, obj))
        return obj

    seat = bind("wl_seat", 1)
    manager = bind("zwlr_virtual_pointer_manager_v1", 1)
    pointer = wl.new_id()
    wl.send(manager, 0, struct.pack("<II", seat, pointer))  # create_virtual_pointer
    wl.roundtrip()
    time.sleep(0.3)  # clients bind the seat's new pointer

    def stamp():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    for action in sys.argv[3:]:
        verb, _, arg = action.partition(":")
        if verb == "move":
            x, y = (int(v) for v in arg.split(","))
            wl.send(pointer, 1, struct.pack("<IIIII", stamp(), x, y, width, height))  # motion_absolute
        elif verb in ("press", "release", "click"):
            for state in ((1,) if verb == "press" else (0,) if verb == "release" else (1, 0)):
                wl.send(pointer, 2, struct.pack("<III", stamp(), BUTTONS[arg], state))  # button
                wl.send(pointer, 4)  # frame
                wl.roundtrip()
                time.sleep(0.05)
            continue
        elif verb == "wait":
            time.sleep(int(arg) / 1000)
            continue
        else:
            sys.exit("unknown action " + action)
        wl.send(pointer, 4)  # frame
        wl.roundtrip()
        time.sleep(0.05)
    time.sleep(0.3)


if __name__ == "__main__":
    main()
