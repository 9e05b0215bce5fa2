#!/usr/bin/python3
"""What a player's session with the real handbook needs around it: its own X server (Xvfb), session bus,
accessibility bus, window manager (openbox) and tray host (trayer); the X pointer and keyboard (xdotool); the
program's accessibility tree (AT-SPI), read the way a screen reader reads it; and the runner of the steps that
scenario.py declares.

Every control is found in the tree by its name, role or geometry; screen points are computed from the extents
the tree reports. Each step runs on its own: a failed step is reported and the next one still runs (the program
is started again if it ended), and the session fails if any step failed.
"""

import importlib.util
import json
import os
import select
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import traceback

SCREEN = (1280, 1024)
TWIPS_PER_PIXEL = 15
SYSTEM_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(probe, what, timeout=10.0, interval=0.05):
    """Polls probe() until it returns a true value, which is returned; fails with `what` after the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def note(text):
    print(f"e2e: {text}", flush=True)


# ---------------------------------------------------------------------------------------------------------------
# Processes: every one gets its own process group and carries a marker in its environment, so that the clean-up
# also finds what the buses start on their own (the accessibility registry, activated services).


class Processes:
    def __init__(self, root):
        self.root = root
        self.marker = "BRELK_E2E_RUN=" + root
        self.started = []

    def env(self, **extra):
        env = {"PATH": SYSTEM_PATH, "LANG": "C.UTF-8", "BRELK_E2E_RUN": self.root}
        env.update({k: v for k, v in extra.items() if v is not None})
        return env

    def start(self, name, argv, env, stdout=None):
        log = open(os.path.join(self.root, name + ".log"), "ab")
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=stdout or log,
                                   stderr=log, start_new_session=True, cwd=self.root)
        log.close()
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            self._stop_group(process)
        # Whatever a bus started for us lives outside those groups; the marker finds it.
        for pid in self._marked():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    @staticmethod
    def _stop_group(process):
        for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 3.0)):
            try:
                os.killpg(process.pid, sig)
            except (ProcessLookupError, PermissionError):
                pass
            try:
                process.wait(timeout=grace)
                break
            except subprocess.TimeoutExpired:
                continue
        # The group may outlive its leader.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass

    def _marked(self):
        me = os.getpid()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == me:
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if self.marker.encode() in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                pass
        return found


def run(argv, env, timeout=10, check_status=True):
    result = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            timeout=timeout)
    if check_status and result.returncode != 0:
        raise Failure(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr.strip()}")
    return result


# ---------------------------------------------------------------------------------------------------------------
# The desktop: X server, buses, window manager, tray host.


class Desktop:
    def __init__(self, procs):
        self.procs = procs
        self.display = None
        self.env = None

    def start(self):
        self._start_x()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_window_manager()
        self._start_tray()

    def _start_x(self):
        for number in range(110, 200):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            server = self.procs.start(f"xvfb-{number}", [
                "Xvfb", f":{number}", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp",
                "-noreset"], self.procs.env())
            if self._x_ready(number, server):
                self.display = f":{number}"
                self.env = self.procs.env(DISPLAY=self.display, HOME=os.path.join(self.procs.root, "desktop"),
                                          XDG_RUNTIME_DIR=self._private_dir("desktop-run"))
                os.makedirs(self.env["HOME"], exist_ok=True)
                note(f"X server on {self.display}")
                return
        raise Failure("no free X display from :110 upward")

    @staticmethod
    def _x_ready(number, server):
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if server.poll() is not None:
                return False  # another server took the number first
            try:
                with open(f"/tmp/.X{number}-lock") as f:
                    owner = int(f.read().strip() or 0)
            except (OSError, ValueError):
                owner = 0
            if owner == server.pid:
                probe = subprocess.run(["xdotool", "getdisplaygeometry"], env={
                    "PATH": SYSTEM_PATH, "DISPLAY": f":{number}"}, capture_output=True)
                if probe.returncode == 0:
                    return True
            time.sleep(0.05)
        return False

    def _private_dir(self, name):
        path = os.path.join(self.procs.root, name)
        os.makedirs(path, exist_ok=True)
        os.chmod(path, stat.S_IRWXU)
        return path

    def _start_session_bus(self):
        bus = self.procs.start("session-bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                               "--print-address=1"], self.env, stdout=subprocess.PIPE)
        ready, _, _ = select.select([bus.stdout], [], [], 10)
        check(ready, "the session bus did not report its address")
        address = bus.stdout.readline().decode().strip()
        check(address, "the session bus gave an empty address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_accessibility_bus(self):
        self.procs.start("a11y-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], self.env)

        def address():
            r = run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                     "org.a11y.Bus.GetAddress"], self.env, check_status=False)
            return r.returncode == 0 and "unix:" in r.stdout

        wait_until(address, "the accessibility bus", timeout=15, interval=0.1)

    def _start_window_manager(self):
        self.procs.start("openbox", ["openbox", "--sm-disable"], self.env)

        def managed():
            r = run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env, check_status=False)
            return "window id" in r.stdout

        wait_until(managed, "the window manager", timeout=15, interval=0.1)

    def _start_tray(self):
        tray = self.procs.start("trayer", ["trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                                           "request", "--height", "32", "--SetDockType", "true", "--SetPartialStrut",
                                           "true", "--transparent", "false"], self.env)

        def shown():
            check(tray.poll() is None, f"the tray host ended with status {tray.returncode}")
            return self.search("--onlyvisible", "--class", "trayer")
        try:
            wait_until(shown, "the tray host", timeout=20)
        except Failure as failure:
            tree = run(["xwininfo", "-root", "-tree"], self.env, check_status=False).stdout
            raise Failure(f"{failure}; the X windows: {tree}")

    # X helpers ---------------------------------------------------------------------------------------------

    def xdotool(self, *args):
        return run(["xdotool", *map(str, args)], self.env).stdout

    def search(self, *args):
        r = run(["xdotool", "search", *map(str, args)], self.env, check_status=False)
        return [int(w) for w in r.stdout.split()]

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def click(self, x, y, button=1, repeat=1):
        self.move(x, y)
        self.xdotool("click", "--repeat", repeat, "--delay", 120, button)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)

    def active_window(self):
        r = run(["xdotool", "getactivewindow"], self.env, check_status=False)
        return int(r.stdout) if r.returncode == 0 and r.stdout.strip().isdigit() else None

    def viewable(self, window):
        r = run(["xwininfo", "-id", str(window)], self.env, check_status=False)
        return "IsViewable" in r.stdout

    def tray_windows(self, pid):
        """The program's windows that sit inside the tray host."""
        inside = set()
        for tray in self.search("--class", "trayer"):
            tree = run(["xwininfo", "-tree", "-id", str(tray)], self.env, check_status=False).stdout
            for line in tree.splitlines():
                word = line.strip().split(" ", 1)[0]
                if word.startswith("0x"):
                    inside.add(int(word, 16))
        return [w for w in self.search("--onlyvisible", "--pid", pid) if w in inside]

    def window_rect(self, window):
        info = run(["xwininfo", "-id", str(window)], self.env).stdout
        fields = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                               "Height"))

    def frame_extents(self, window):
        """Left, right, top and bottom of what the window manager draws around the window."""
        r = run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], self.env, check_status=False)
        _, _, numbers = r.stdout.partition("=")
        values = [int(n) for n in numbers.replace(",", " ").split()]
        return tuple(values) if len(values) == 4 else (0, 0, 0, 0)

    def work_area(self):
        """The part of the screen that panels and docks leave free, as the window manager reports it."""
        r = run(["xprop", "-root", "_NET_WORKAREA"], self.env, check_status=False)
        _, _, numbers = r.stdout.partition("=")
        values = [int(n) for n in numbers.replace(",", " ").split()]
        return tuple(values[:4]) if len(values) >= 4 else (0, 0) + SCREEN

    def managed_windows(self, title):
        """The windows the window manager lists (_NET_CLIENT_LIST) under that title."""
        r = run(["xprop", "-root", "_NET_CLIENT_LIST"], self.env, check_status=False)
        found = []
        for word in r.stdout.partition("#")[2].replace(",", " ").split():
            name = run(["xprop", "-id", word, "_NET_WM_NAME"], self.env, check_status=False).stdout
            if name.partition("=")[2].strip() == json.dumps(title, ensure_ascii=False):
                found.append(int(word, 16))
        return found

    def above_others(self, title):
        """Whether the window manager keeps the window of that title above others (_NET_WM_STATE_ABOVE)."""
        windows = self.managed_windows(title)
        if len(windows) != 1:
            raise Failure(f"the window manager lists {len(windows)} windows titled {title}")
        r = run(["xprop", "-id", str(windows[0]), "_NET_WM_STATE"], self.env, check_status=False)
        return "_NET_WM_STATE_ABOVE" in r.stdout

    def window_class(self, window):
        r = run(["xprop", "-id", str(window), "WM_CLASS"], self.env, check_status=False)
        return r.stdout.partition("=")[2].strip()

    def window_centre(self, window):
        x, y, w, h = self.window_rect(window)
        return (x + w // 2, y + h // 2)

    def screenshot(self, path):
        if shutil.which("import"):
            run(["import", "-window", "root", path], self.env, timeout=20, check_status=False)


# ---------------------------------------------------------------------------------------------------------------
# The accessibility tree.


class Tree:
    def __init__(self, desktop, pid):
        # The library finds the accessibility bus through these, so it is loaded only now.
        os.environ["DISPLAY"] = desktop.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)  # a desktop's own accessibility bus is not ours
        import pyatspi
        from gi.repository import GLib
        self.at = pyatspi
        self.glib = GLib
        # What the library raises for a control or application that went away while we looked at it.
        self.vanished = GLib.GError
        self.pid = pid
        self.events = []
        self.event_errors = []

    def application(self):
        for app in self.at.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except self.vanished:
                continue  # an application that ended while we looked
        return None

    def walk(self, root):
        stack = [root]
        while stack:
            node = stack.pop()
            yield node
            try:
                children = [c for c in node if c is not None]
            except self.vanished:
                continue  # a control that went away while we looked
            stack.extend(reversed(children))

    def find_all(self, root, role=None, name=None, showing=True):
        found = []
        for node in self.walk(root):
            try:
                if role is not None and node.getRole() != role:
                    continue
                if name is not None and node.name != name:
                    continue
                if showing and not self.showing(node):
                    continue
            except self.vanished:
                continue
            found.append(node)
        return found

    def find(self, root, what, role=None, name=None, timeout=10.0):
        return wait_until(lambda: (self.find_all(root() if callable(root) else root, role, name) or [None])[0],
                          what, timeout)

    def showing(self, node):
        states = node.getState()
        return states.contains(self.at.STATE_SHOWING) and states.contains(self.at.STATE_VISIBLE)

    def extents(self, node):
        e = node.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def centre(self, node):
        x, y, w, h = self.extents(node)
        return (x + w // 2, y + h // 2)

    def window(self, title, timeout=10.0):
        def probe():
            app = self.application()
            if app is None:
                return None
            for frame in app:
                try:
                    if frame is not None and frame.name == title and self.showing(frame):
                        return frame
                except self.vanished:
                    continue
            return None
        return wait_until(probe, f"the window \u201c{title}\u201d", timeout)

    def window_gone(self, title, timeout=10.0):
        def probe():
            app = self.application()
            if app is None:
                return True
            return not any(f is not None and f.name == title and self.showing(f) for f in app)
        wait_until(probe, f"the window \u201c{title}\u201d to go", timeout)

    def text_of(self, field):
        t = field.queryText()
        return t.getText(0, t.characterCount)

    # Pop-up menus are windows of their own that the tree lists only while they are announced, so they are
    # caught from the events the program sends when one shows.

    def listen_for_popups(self):
        self.events = []
        self.at.Registry.registerEventListener(self._on_event, "object:state-changed:showing")

    def stop_listening(self):
        self.at.Registry.deregisterEventListener(self._on_event, "object:state-changed:showing")

    def _on_event(self, event):
        # The library calls this from its own loop, which would only print an error; it is kept for popup().
        try:
            if event.detail1 == 1 and event.source.getRole() == self.at.ROLE_POPUP_MENU:
                self.events.append(event.source)
        except self.vanished:
            pass  # a menu that closed before we looked is not the one asked for
        except Exception as error:
            self.event_errors.append(error)

    def popup(self, name, timeout=10.0):
        """The pop-up menu of that name shown since listen_for_popups()."""
        return self._popup_where(lambda menu: menu.name == name, f"the pop-up menu {name}", timeout)

    def popup_holding(self, item, timeout=10.0):
        """The pop-up menu shown since listen_for_popups() that holds an item of that name."""
        def holds(menu):
            try:
                return any(i is not None and i.name == item for i in menu)
            except self.vanished:
                return False
        return self._popup_where(holds, f"the pop-up menu with {item}", timeout)

    def _popup_where(self, match, what, timeout):
        def probe():
            context = self.glib.MainContext.default()
            while context.iteration(False):
                pass
            if self.event_errors:
                raise Failure(f"reading a pop-up menu's event failed: {self.event_errors[0]!r}")
            return next((m for m in self.events if match(m)), None)
        return wait_until(probe, what, timeout, interval=0.02)


# ---------------------------------------------------------------------------------------------------------------
# The handbook: started with an empty home of its own, on the desktop above.


class Handbook:
    TITLE = "Справочник Дреммарской зоны"

    # The main window's X window as the window manager lists it now: Qt makes the X window anew, at its next
    # showing, after "Поверх всех окон" has changed. While the window is hidden, the one last found.
    @property
    def window(self):
        listed = self.desktop.managed_windows(self.TITLE) if self._window is not None else []
        if len(listed) == 1:
            self._window = listed[0]
        return self._window

    @window.setter
    def window(self, value):
        self._window = value

    def __init__(self, program, procs, desktop):
        self.program = os.path.abspath(program)
        self.procs = procs
        self.desktop = desktop
        self.root = procs.root
        self.home = os.path.join(self.root, "home")
        self.opened = os.path.join(self.root, "opened.txt")
        self.app = None
        self.tree = None
        self.main = None
        self.window = None
        self.normal = None
        self.starts = 0
        self._prepare_home()

    def env(self):
        d = self.desktop.env
        return self.procs.env(
            DISPLAY=d["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=d["DBUS_SESSION_BUS_ADDRESS"],
            HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_RUNTIME_DIR=os.path.join(self.root, "run"), PATH=os.path.join(self.root, "bin") + ":" + SYSTEM_PATH,
            QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            # A Russian player's desktop: numbers with a decimal comma.
            LANG="ru_RU.UTF-8")

    def _prepare_home(self):
        os.makedirs(self.home)
        os.makedirs(os.path.join(self.root, "run"), mode=0o700)
        bin_dir = os.path.join(self.root, "bin")
        os.makedirs(bin_dir)
        # Qt hands web addresses to xdg-open; this one only writes down what it was given.
        opener = os.path.join(bin_dir, "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + self.opened + "'\n")
        os.chmod(opener, 0o755)

    def settings_file(self):
        return os.path.join(self.home, ".config", "Vossik", "Brelk.json")

    def running(self):
        return self.app is not None and self.app.poll() is None

    def start(self):
        """Starts the handbook and waits for its main window."""
        self.starts += 1
        self.app = self.procs.start(f"brelk-{self.starts}", [self.program], self.env())
        self.tree = Tree(self.desktop, self.app.pid)
        self.main = self.tree.window(self.TITLE, timeout=30)
        self.normal = self.tree.extents(self.main)
        self.window = self.x_window(self.main)

    def ensure_running(self):
        """For a step that needs the handbook: starts it again when an earlier step ended it."""
        if not self.running():
            if self.app is not None:
                note(f"the handbook had ended (status {self.app.returncode}); starting it again")
            self.start()

    # Windows and pages -----------------------------------------------------------------------------------

    def outer(self):
        """The main window with the frame the window manager draws around it."""
        x, y, w, h = self.tree.extents(self.main)
        left, right, top, bottom = self.desktop.frame_extents(self.window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def x_window(self, frame):
        """The X window that lies where the tree puts a window, once the window manager has framed it."""
        def probe():
            where = self.tree.extents(frame)
            windows = self.desktop.search("--onlyvisible", "--pid", self.app.pid)
            return next((w for w in windows if self.desktop.window_rect(w) == where and
                         self.desktop.frame_extents(w) != (0, 0, 0, 0)), None)
        return wait_until(probe, f"the X window of {frame.name}", timeout=10, interval=0.1)

    def page_tab(self, caption):
        tab = self.tree.find(self.main, f"the tab \u201c{caption}\u201d", self.tree.at.ROLE_PAGE_TAB, caption)
        self.desktop.click(*self.tree.centre(tab))
        # The tab strip is named after its current tab.
        strip = tab.parent
        wait_until(lambda: strip.name == caption, f"the page {caption}")

    def page(self, caption):
        """The page a tab shows: the showing filler beside the tab strip."""
        tabs = self.tree.find(self.main, "the tab control", name="SSTab1", timeout=5)
        return wait_until(lambda: next((p for p in tabs if p is not None and p.getRole() ==
                                        self.tree.at.ROLE_FILLER and self.tree.showing(p)), None),
                          f"the page {caption}")

    def hover(self, x, y, label, text, where):
        """Moves the pointer to (x, y) and waits for the label to read `text`."""
        check(label.name != text, f"test order: {where} would show the text already shown")
        self.desktop.move(x, y)
        try:
            wait_until(lambda: label.name == text, "the readout", timeout=5)
        except Failure:
            raise Failure(f"{where}: shows {label.name!r}, expected {text!r}")

    def close_window(self, window, title):
        """Closes a window from the keyboard through the window manager, as with the close box."""
        x, y, _, _ = self.tree.extents(window)
        x_window = self.x_window(window)
        self.desktop.click(x + 7, y + 7)
        wait_until(lambda: self.desktop.active_window() == x_window, f"the window {title} to have the focus")
        # On a loaded machine the window manager has been seen to drop the first key press; a second one is
        # still a close request from the keyboard, and a window that stays open after it fails the step.
        for attempt in (1, 2):
            self.desktop.key("alt+F4")
            try:
                self.tree.window_gone(title, timeout=5 if attempt == 1 else 10)
                return
            except Failure:
                if attempt == 2:
                    raise
                note(f"the window {title} stayed open after Alt+F4; pressing it again")


# ---------------------------------------------------------------------------------------------------------------
# Steps and their runner.

STEPS = []


def step(title, seconds=60):
    """Declares a step of the session: a function of the Handbook, run in the order of declaration, on its own.

    It passes when it returns, and fails on a Failure (a wrong result) or any other exception (a broken step); a
    step that takes longer than `seconds` fails too. Steps start from where the previous one left the handbook and
    bring it to the state they need themselves."""
    def declare(function):
        STEPS.append((title, function, seconds))
        return function
    return declare


class Overdue(Failure):
    pass


def keep_evidence(artifacts, desktop, index, message):
    if not artifacts:
        return
    os.makedirs(artifacts, exist_ok=True)
    with open(os.path.join(artifacts, "failures.txt"), "a") as f:
        f.write(f"step {index}: {message}\n")
    if desktop.display:
        shot = os.path.join(artifacts, f"failure-{index}.png")
        desktop.screenshot(shot)
        if os.path.exists(shot):
            note(f"screenshot at {shot}")


def run_steps(handbook, artifacts):
    """Runs every declared step; returns the titles of the failed ones."""
    failed = []

    def overdue(signum, frame):
        raise Overdue("the step took too long")
    signal.signal(signal.SIGALRM, overdue)
    for index, (title, function, seconds) in enumerate(STEPS, 1):
        started = time.monotonic()
        signal.alarm(seconds)
        try:
            function(handbook)
            message = None
        except Failure as failure:
            message = str(failure)
        except Exception:
            message = traceback.format_exc().rstrip() + "\nthe step broke off"
        finally:
            signal.alarm(0)
        took = time.monotonic() - started
        if message is None:
            note(f"PASS {index}. {title} ({took:.1f} s)")
        else:
            note(f"FAIL {index}. {title} ({took:.1f} s): {message}")
            keep_evidence(artifacts, handbook.desktop, index, f"{title}: {message}")
            failed.append(title)
    return failed


def main(usage):
    if len(sys.argv) not in (2, 3):
        print(usage)
        return 2
    program, artifacts = sys.argv[1], (sys.argv[2] if len(sys.argv) == 3 else None)
    if not os.access(program, os.X_OK):
        print(f"e2e: FAILED: no program at {program}")
        return 1
    if not importlib.util.find_spec("pyatspi"):
        print("e2e: FAILED: no accessibility bindings: install python3-pyatspi and run this with Debian's "
              "/usr/bin/python3")
        return 1
    missing = [tool for tool in ("Xvfb", "xdotool", "xprop", "xwininfo", "dbus-daemon", "dbus-send", "openbox",
                                 "trayer") if not shutil.which(tool, path=SYSTEM_PATH)]
    if missing:
        print(f"e2e: FAILED: not installed: {', '.join(missing)}")
        return 1

    procs = Processes(tempfile.mkdtemp(prefix="brelk-e2e-"))
    desktop = Desktop(procs)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(1))
    started = time.monotonic()
    try:
        try:
            desktop.start()
        except Failure as failure:
            print(f"e2e: FAILED: the desktop did not start: {failure}", flush=True)
            keep_evidence(artifacts, desktop, 0, str(failure))
            failed = ["the desktop"]
        else:
            failed = run_steps(Handbook(program, procs, desktop), artifacts)
        if failed:
            print(f"e2e: FAILED {len(failed)} of {len(STEPS)} steps: {'; '.join(failed)}", flush=True)
            if artifacts:
                os.makedirs(artifacts, exist_ok=True)
                for name in os.listdir(procs.root):
                    if name.endswith(".log"):
                        shutil.copy(os.path.join(procs.root, name), artifacts)
                note(f"logs in {artifacts}")
            return 1
        print(f"e2e: passed {len(STEPS)} steps in {time.monotonic() - started:.1f} s", flush=True)
        return 0
    finally:
        procs.stop_all()
        shutil.rmtree(procs.root, ignore_errors=True)
