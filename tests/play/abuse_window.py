"""Starts the real game and the gallery under abuse, in a real window: killed while a message box is up, started
twice on one player's folder, one after the other and at once, and with pipes for files. Run it on a screen of its
own (with_display.py), with the paths of the game and the gallery. With TALLIS_FRAMES set it saves the screen of
each case there."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 60  # Seconds for one step; the sanitized game on a busy machine is slow.


def wait_for(condition, seconds=PATIENCE):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


def running(pid):
    """A process that has ended but is not yet reaped is no longer running."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()[0] != "Z"
    except FileNotFoundError:
        return False


def is_a_fork(child, parent):
    try:
        return os.readlink(f"/proc/{child}/exe") == os.readlink(f"/proc/{parent}/exe")
    except OSError:
        return False


def children(pid):
    found = []
    for task in Path(f"/proc/{pid}/task").glob("*"):
        try:
            found += [int(child) for child in (task / "children").read_text().split()]
        except FileNotFoundError:
            pass
    return found


def window_of(name):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                          capture_output=True, text=True, check=False).stdout.split()


def snap(case):
    folder = os.environ.get("TALLIS_FRAMES")
    if not folder:
        return
    from PIL import ImageGrab  # Only where frames are wanted.
    ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).save(Path(folder, f"abuse-{case}.png"))


SCENES = []  # Those of the case that runs, which are ended after it whatever became of it.


class Scene:
    """A copy of a program's folder, and a player's folder, of their own."""

    def __init__(self, program, root, arguments=("-nologo",)):
        self.arguments = list(arguments)
        self.root = Path(tempfile.mkdtemp(dir=root))
        self.folder = self.root / "program"
        # Linked, not copied: the game's folder is large.
        shutil.copytree(Path(program).parent, self.folder, copy_function=os.link)
        self.program = self.folder / Path(program).name
        self.home = self.root / "home"
        self.home.mkdir()
        self.processes = []
        self.boxes = []
        SCENES.append(self)

    def replace(self, name, content=None):
        """Puts a damaged file, or a pipe when `content` is None, in place of one of the program's."""
        path = self.folder / name
        path.unlink(missing_ok=True)
        if content is None:
            os.mkfifo(path)
        else:
            path.write_bytes(content)

    def start(self, runtime="a", **more):
        runtime_folder = self.root / f"runtime-{runtime}"
        runtime_folder.mkdir(mode=0o700, exist_ok=True)
        environment = os.environ | {"HOME": str(self.home), "XDG_DATA_HOME": str(self.home),
                                    "XDG_RUNTIME_DIR": str(runtime_folder), "SDL_VIDEODRIVER": "x11",
                                    "SDL_AUDIODRIVER": "dummy"} | more
        # What each copy prints is kept, to be shown when its case fails.
        with open(self.root / f"output-{len(self.processes)}.txt", "wb") as output:
            process = subprocess.Popen([str(self.program), *self.arguments], env=environment, cwd=self.root,
                                       stdout=output, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def outputs(self):
        """The last lines that each copy printed, and those of the logs in the player's folder."""
        files = sorted(self.root.glob("output-*.txt")) + sorted(self.home.rglob("*.log")) + \
            sorted(self.home.rglob("*.txt"))
        text = ""
        for file in files:
            lines = file.read_text(errors="replace").splitlines()[-15:]
            text += f"--- {file.relative_to(self.root)}\n" + "".join(f"    {line}\n" for line in lines)
        return text

    def end(self):
        """Also the boxes, which may have outlived their game."""
        for process in self.processes:
            self.boxes += children(process.pid)
            process.kill()
            process.wait()
        for box in self.boxes:
            if running(box):
                os.kill(box, signal.SIGKILL)
        self.processes, self.boxes = [], []

    def box_of(self, process):
        """The process that shows its message box, once there is one: a fork of the program that lives on. Helpers
        that a sanitized program starts run other programs, or end at once."""
        found = []

        def look():
            found[:] = [child for child in children(process.pid) if is_a_fork(child, process.pid) and running(child)]
            return found or process.poll() is not None
        wait_for(look)
        self.boxes += found
        return found[0] if found else None


def start_with_a_fatal_box(game, root):
    """A game whose archive is damaged, and the process of its message box (None when none came up)."""
    scene = Scene(game, root)
    scene.replace("main.pak", b"no archive")
    first = scene.start()
    return scene, first, scene.box_of(first)


def fatal_box_goes_with_a_killed_game(game, gallery, root):
    scene, first, box = start_with_a_fatal_box(game, root)
    if not box:
        return "no message box came up"
    snap("fatal-box")
    first.send_signal(signal.SIGKILL)
    first.wait()
    if not wait_for(lambda: not running(box), 5):
        return "the box lives on after the game was killed"
    (scene.folder / "main.pak").unlink()
    os.link(Path(game).parent / "main.pak", scene.folder / "main.pak")
    scene.start()
    if not wait_for(lambda: window_of("Tallis 2")):
        return "the next start shows no window"
    scene.end()
    return None


def terminated_during_a_box(game, gallery, root):
    _, first, box = start_with_a_fatal_box(game, root)
    if not box:
        return "no message box came up"
    first.send_signal(signal.SIGTERM)
    if not wait_for(lambda: first.poll() is not None, 5):
        return "SIGTERM did not end the game"
    if not wait_for(lambda: not running(box), 5):
        return "the box lives on after the game ended"
    return None


def another_copy_without_a_window_is_told(program, name, damage, root, arguments, lock):
    scene = Scene(program, root, arguments)
    scene.replace(*damage)
    first = scene.start()
    if not scene.box_of(first):
        return "the first copy shows no message box"
    # So the second copy's box can only be the one that tells of the first.
    lock = scene.home / lock
    def holds_lock():
        return lock.exists() and lock.read_text().split()[:1] == [str(first.pid)]

    # A slow build may show the box a moment before the lock file names its holder.
    if not wait_for(holds_lock, 10):
        return "the first copy holds no lock"
    second = scene.start(runtime="b")
    notice = scene.box_of(second)
    if not notice:
        return "the second copy said nothing"
    time.sleep(1)
    snap(f"{name}-another-copy")
    # The box stays until it is closed; whatever else the copy started has ended by now.
    notice = scene.box_of(second)
    if not notice:
        return "the second copy's box went away by itself"
    os.kill(notice, signal.SIGKILL)
    second.wait(PATIENCE)
    first_alive = first.poll() is None
    scene.end()
    return None if first_alive else "the first copy ended"


def another_game_copy_is_told(game, gallery, root):
    return another_copy_without_a_window_is_told(game, "game", ("main.pak", b"no archive"), root, ["-nologo"],
                                                 "Lark/Tallis2/Tallis2.lock")


def another_gallery_copy_is_told(game, gallery, root):
    return another_copy_without_a_window_is_told(gallery, "gallery", ("resources.xml", b"<ResourceManifest"), root,
                                                 [], "Lark/Gallery/Gallery.lock")


def one_copy_for_a_players_folder(game, gallery, root):
    scene = Scene(game, root)
    first = scene.start(runtime="a")
    if not wait_for(lambda: window_of("Tallis 2")):
        return "the first copy shows no window"
    second = scene.start(runtime="b")
    try:
        status = second.wait(PATIENCE)
    except subprocess.TimeoutExpired:
        return "the second copy runs beside the first"
    alive = first.poll() is None
    scene.end()
    if status != 0:
        return f"the second copy ended with status {status}"
    return None if alive else "the first copy ended"


def two_copies_started_at_once(game, gallery, root):
    """Whichever copy comes second waits for the first one's window, wakes it and ends, without a word."""
    for attempt in range(3):
        scene = Scene(game, root)
        copies = [scene.start(runtime="a"), scene.start(runtime="b")]
        # A copy that tells of the other in a box stays until the box is closed, so it never ends by itself. A child
        # process alone proves no box: a sanitized game starts short-lived helpers of its own.
        if not wait_for(lambda: any(copy.poll() is not None for copy in copies)):
            if any(children(copy.pid) for copy in copies):
                snap("two-at-once")
                return f"round {attempt}: a copy told of another without a window"
            return "both copies run"
        time.sleep(0.5)  # The other copy, had it ended too, has done so by now.
        ended = [copy for copy in copies if copy.poll() is not None]
        if len(ended) != 1 or ended[0].returncode != 0:
            return f"round {attempt}: the copies ended with {[copy.returncode for copy in copies]}"
        if not wait_for(lambda: window_of("Tallis 2")):
            return f"round {attempt}: the first copy shows no window"
        scene.end()
    return None


def pipes_for_files_hold_nothing(game, gallery, root):
    scene = Scene(game, root)
    scene.replace("main.pak")
    first = scene.start()
    if not scene.box_of(first):
        return "a pipe for the archive held the start"
    scene.end()

    scene = Scene(game, root)
    settings = scene.home / "Lark/Tallis2/settings.ini"
    settings.parent.mkdir(parents=True)
    os.mkfifo(settings)
    scene.start()
    shown = wait_for(lambda: window_of("Tallis 2"))
    scene.end()
    return None if shown else "a pipe for the settings held the start"


CASES = [fatal_box_goes_with_a_killed_game, terminated_during_a_box, another_game_copy_is_told,
         another_gallery_copy_is_told, one_copy_for_a_players_folder, two_copies_started_at_once,
         pipes_for_files_hold_nothing]


def main():
    game, gallery = map(os.path.abspath, sys.argv[1:3])
    failures = 0
    with tempfile.TemporaryDirectory(dir=Path(game).parent.parent) as root:
        for case in CASES:
            try:
                problem = case(game, gallery, root)
            except (OSError, subprocess.SubprocessError) as error:
                problem = f"failed: {error}"
            for scene in SCENES:
                scene.end()
            print(f"{case.__name__:40} {problem or 'ok'}", flush=True)
            if problem:
                for scene in SCENES:
                    print(scene.outputs(), end="", flush=True)
            SCENES.clear()
            failures += problem is not None
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
