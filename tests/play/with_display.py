"""Runs a command with a virtual screen of its own. The X server picks a free display number itself, so any
number of these may start at once, from any number of builds. The server keeps running as it is when its last
client leaves: one that reset itself then would refuse a program that connects during the reset, as the tests'
programs come and go."""

import os
import subprocess
import sys


def main():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                               "-noreset"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    try:
        if not number:
            print("the virtual screen did not start", file=sys.stderr)
            return 1
        return subprocess.run(sys.argv[1:], env=os.environ | {"DISPLAY": f":{number}"}, check=False).returncode
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
