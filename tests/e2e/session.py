#!/usr/bin/python3
"""A player's session with the real handbook on a real X display.

The script starts its own X server (Xvfb), session bus, accessibility bus, window manager (openbox) and tray host
(trayer), runs the built program with an empty home, drives it with the X pointer and keyboard (xdotool) and reads
what the program shows through its accessibility tree (AT-SPI), the way a screen reader reads it. Every control is
found in that tree by its name, role or geometry; screen points are computed from the extents the tree reports.

    /usr/bin/python3 session.py BUILD/Brelk.exe [ARTIFACT_DIR]

It exits with 0 when the whole session went as expected, 1 with the failing step otherwise. On a failure a
screenshot and the program's output are left in ARTIFACT_DIR (when given). Needs Debian's python3-pyatspi, xvfb,
xdotool, x11-utils, dbus, at-spi2-core, openbox and trayer.
"""

import datetime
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
FIVE_SPACES = "     "
GAME_SITE = "https://www.dremmar.example/"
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


def step(text):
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
                step(f"X server on {self.display}")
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
                                           "request", "--height", "32", "--SetDockType", "true", "--transparent",
                                           "false"], self.env)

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
        self.pid = pid
        self.events = []

    def application(self):
        for app in self.at.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                pass
        return None

    def walk(self, root):
        stack = [root]
        while stack:
            node = stack.pop()
            yield node
            try:
                children = [c for c in node if c is not None]
            except Exception:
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
            except Exception:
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
                except Exception:
                    pass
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
        try:
            if event.detail1 == 1 and event.source.getRole() == self.at.ROLE_POPUP_MENU:
                self.events.append(event.source)
        except Exception:
            pass

    def popup(self, name, timeout=10.0):
        def probe():
            context = self.glib.MainContext.default()
            while context.iteration(False):
                pass
            return next((m for m in self.events if m.name == name), None)
        return wait_until(probe, f"the pop-up menu {name}", timeout, interval=0.02)


# ---------------------------------------------------------------------------------------------------------------
# The session.


class Session:
    def __init__(self, program, artifacts):
        self.program = os.path.abspath(program)
        self.artifacts = artifacts
        self.root = tempfile.mkdtemp(prefix="brelk-e2e-")
        self.procs = Processes(self.root)
        self.desktop = Desktop(self.procs)
        self.app = None
        self.tree = None
        self.home = os.path.join(self.root, "home")
        self.opened = os.path.join(self.root, "opened.txt")

    # Setting up -------------------------------------------------------------------------------------------

    def program_env(self):
        d = self.desktop.env
        bin_dir = os.path.join(self.root, "bin")
        return self.procs.env(
            DISPLAY=d["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=d["DBUS_SESSION_BUS_ADDRESS"],
            HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_RUNTIME_DIR=os.path.join(self.root, "run"), PATH=bin_dir + ":" + SYSTEM_PATH,
            QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            # A Russian player's desktop: numbers with a decimal comma.
            LANG="ru_RU.UTF-8")

    def prepare_home(self):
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

    # Steps ------------------------------------------------------------------------------------------------

    def run(self):
        check(os.access(self.program, os.X_OK), f"no program at {self.program}")
        check(importlib.util.find_spec("pyatspi"), "no accessibility bindings: install python3-pyatspi and run "
              "this with Debian's /usr/bin/python3")
        for tool in ("Xvfb", "xdotool", "xprop", "xwininfo", "dbus-daemon", "dbus-send", "openbox", "trayer"):
            check(shutil.which(tool, path=SYSTEM_PATH), f"{tool} is not installed")
        self.desktop.start()
        self.prepare_home()
        self.first_start()
        self.second_start()
        self.map_page()
        self.bath_house()
        self.calculator()
        self.clan_emblem()
        self.tray()

    def first_start(self):
        check(not os.path.exists(self.settings_file()), "the home is not empty")
        self.app = self.procs.start("brelk", [self.program], self.program_env())
        self.tree = Tree(self.desktop, self.app.pid)
        self.main = self.tree.window("Справочник Дреммарской зоны", timeout=30)
        self.window = self.main_window_id()
        self.normal = self.tree.extents(self.main)
        x, _, w, h = self.normal
        # 9180 twips of client area; the menu bar comes on top of the design's 10125.
        check(w == 612 and h > 675, f"the main window opens at {w} x {h}")
        check(abs(x + w / 2 - SCREEN[0] / 2) <= 2, f"the main window opens at x = {x}, not centred")
        step("first start shows the main window, centred")

        with open(self.settings_file()) as f:
            settings = json.load(f)
        expected = {"Up_Date": datetime.date.today().isoformat(), "Version": "1,3", "Data_Version": "16"}
        check(settings == expected, f"settings after the first start: {settings}, expected {expected}")
        step("first start wrote Up_Date, Version and Data_Version")

    def second_start(self):
        second = subprocess.Popen([self.program], env=self.program_env(), stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.procs.started.append(second)
        deadline = time.monotonic() + 20
        while second.poll() is None:
            check(not self.desktop.search("--pid", second.pid), "a second start showed a window")
            check(time.monotonic() < deadline, "a second start did not end")
            time.sleep(0.02)
        check(second.returncode == 0, f"a second start ended with status {second.returncode}")
        check(self.app.poll() is None, "the first handbook ended when a second one started")
        step("a second start ends at once with status 0 and no window")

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

    # The zone map ----------------------------------------------------------------------------------------

    def map_page(self):
        self.page_tab("Карта Зоны")

        screen = (0, 0) + SCREEN
        try:
            wait_until(lambda: self.outer() == screen, "the main window to cover the screen", timeout=5)
        except Failure:
            raise Failure(f"on the map page the main window with its frame lies at {self.outer()}, not {screen}")
        step("the map page enlarges the window to the screen")

        page = self.page("Карта Зоны")
        self.readout = self.tree.find(page, "the readout Label_Koord", self.tree.at.ROLE_LABEL,
                                      "Координаты: -22; -22")
        self.picture = self.tree.find(page, "the map picture", name="Picture_Karta_Zona")
        self.viewport = self.tree.find(page, "the map viewport", name="Frame5_ForRictureMap")
        self.hscroll = self.tree.find(page, "the scroll bar HScroll1", self.tree.at.ROLE_SCROLL_BAR, "HScroll1")
        self.vscroll = self.tree.find(page, "the scroll bar VScroll2", self.tree.at.ROLE_SCROLL_BAR, "VScroll2")

        radioworm = "Радиоактивный червь [1], Гамма-комарик [1]"
        bandits = "Бандит (молодой) [13], Бандит (молодой) [14]"
        # (X, Y) in twips on the map picture, and the readout it gives. Each expected text differs from the one
        # before it, so a readout that did not change is never taken for a right one.
        for X, Y, text in [
            (465, 465, "Зона (0,0)" + FIVE_SPACES),                     # first move, a gap strip on both axes
            (12105, 11595, "Зона (1,1)" + FIVE_SPACES + radioworm),
            (11025, 10860, "Зона (1,-1)" + FIVE_SPACES + radioworm),    # column gap: the column stays 1
            (10275, 12945, "Зона (-3,-1)" + FIVE_SPACES + "Мутокрыс [2]"),  # row gap: the row stays -1
            (12480, 12105, "Зона (-3,2)" + FIVE_SPACES + radioworm),    # exactly on a cell's edge
            (1545, 10155, "Зона (-21,-2)"),                             # Image23 above Image15
            (2940, 9660, "Зона (-18,-3)" + FIVE_SPACES + bandits),      # Image15, its own cell
            (12105, 11595, "Зона (1,1)" + FIVE_SPACES + radioworm),
            (1905, 9660, "Зона (1,-3)" + FIVE_SPACES + bandits),        # Image15's gap keeps the map's column
            (11760, 11280, "Город (0,0)" + FIVE_SPACES + radioworm),    # Image1, the town
            (5310, 16395, "Кладбище (-13,11)" + FIVE_SPACES + "Мертвяк [7]"),  # below the first view
            (28005, 105, "Зона (34,-23)" + FIVE_SPACES),                # far right, back at the top
            (22005, 26010, "Зона (21,31)" + FIVE_SPACES + "Маленький стубор [10]"),
            (8400, 10800, "Деревянная банька (-7,-1)"),                 # Image17, the bath house
        ]:
            self.hover_map(X, Y, text)
        step("map cells, gap strips, cell edges and landmarks give their readouts, with the map scrolled")

    def on_map(self, X, Y):
        """The screen point of picture point (X, Y) in twips, scrolling the map until it lies in the viewport."""
        check(X % TWIPS_PER_PIXEL == 0 and Y % TWIPS_PER_PIXEL == 0, "map points are whole pixels")
        for _ in range(40):
            px, py, _, _ = self.tree.extents(self.picture)
            vx, vy, vw, vh = self.tree.extents(self.viewport)
            x, y = px + X // TWIPS_PER_PIXEL, py + Y // TWIPS_PER_PIXEL
            if y < vy + 2 or y >= vy + vh - 2:
                self.page_map(self.vscroll, forward=y >= vy + vh - 2)
            elif x < vx + 2 or x >= vx + vw - 2:
                self.page_map(self.hscroll, forward=x >= vx + vw - 2)
            else:
                return x, y
        raise Failure(f"map point ({X},{Y}) never came into view")

    def page_map(self, bar, forward):
        """One click in the scroll bar's trough, near its far or near end; the map moves by a page."""
        before = self.tree.extents(self.picture)
        value = bar.queryValue().currentValue
        x, y, w, h = self.tree.extents(bar)
        if w < h:  # vertical: the arrow buttons are as tall as the bar is wide
            point = (x + w // 2, y + h - w - 4 if forward else y + w + 4)
        else:
            point = (x + w - h - 4 if forward else x + h + 4, y + h // 2)
        self.desktop.click(*point)
        wait_until(lambda: self.tree.extents(self.picture) != before, "the map to scroll")
        # The picture sits at minus the bar's value, in twips.
        now = bar.queryValue().currentValue
        check(now != value, f"{bar.name} kept its value {value}")
        px, py, _, _ = self.tree.extents(self.picture)
        vx, vy, _, _ = self.tree.extents(self.viewport)
        offset = (px - vx) if bar is self.hscroll else (py - vy)
        check(offset == round(-now / TWIPS_PER_PIXEL),
              f"{bar.name} at {now:g} puts the picture at {offset} px, not {round(-now / TWIPS_PER_PIXEL)}")

    def hover_map(self, X, Y, text):
        x, y = self.on_map(X, Y)
        self.hover(x, y, self.readout, text, f"map point ({X},{Y})")

    def hover(self, x, y, label, text, where):
        check(label.name != text, f"test order: {where} would show the text already shown")
        self.desktop.move(x, y)
        try:
            wait_until(lambda: label.name == text, "the readout", timeout=5)
        except Failure:
            raise Failure(f"{where}: shows {label.name!r}, expected {text!r}")

    # The bath house --------------------------------------------------------------------------------------

    def bath_house(self):
        x, y = self.on_map(8400, 10800)
        self.desktop.click(x, y, repeat=2)
        window = self.tree.window("Деревянная банька (-7,-1)")
        step("a double-click on the bath house opens its window")

        picture = self.tree.find(window, "the bath house picture", name="Picture1")
        frame = self.tree.find(window, "the information frame", self.tree.at.ROLE_PANEL, "Информация")
        info = self.tree.find(frame, "the information label", self.tree.at.ROLE_LABEL)
        # An empty label in a titled frame is read out by the frame's title.
        empty = "Информация"
        check(info.name == empty, f"the bath house opens with {info.name!r}")
        spider = "\n\nЗдоровый паук [5]"  # the label shows CR LF as a plain line break
        px, py, _, _ = self.tree.extents(picture)
        for X, Y, text in [
            (945, 705, "Баня (0,-3)" + spider),    # first move, the column in a dead strip: still 0
            (705, 1005, "Баня (-9,-2)" + spider),
            (945, 705, "Баня (-9,-3)" + spider),   # the dead strip now keeps -9
            (1605, 1605, "Выход на улицу (-7,-1)" + spider),
            (105, 105, "Здесь нельзя пройти"),
        ]:
            self.hover(px + X // TWIPS_PER_PIXEL, py + Y // TWIPS_PER_PIXEL, info, text,
                       f"bath house point ({X},{Y})")
        self.hover(*self.tree.centre(info), info, empty, "the information label")
        step("pointer moves in the bath house give the exact Label_Info")

        # Closed through the window manager, as with the close box, once the window has the focus.
        self.desktop.click(px + 7, py + 7)
        bath_house = self.x_window(window)
        wait_until(lambda: self.desktop.active_window() == bath_house, "the bath house to have the focus")
        # On a loaded machine the window manager has been seen to drop the first key press; a second one is
        # still a close request from the keyboard, and a window that stays open after it fails the step.
        for attempt in (1, 2):
            self.desktop.key("alt+F4")
            try:
                self.tree.window_gone("Деревянная банька (-7,-1)", timeout=5 if attempt == 1 else 10)
                break
            except Failure:
                if attempt == 2:
                    raise
                step("note: the bath house stayed open after Alt+F4; pressing it again")
        step("the bath house window closes")

    # The calculator --------------------------------------------------------------------------------------

    def calculator(self):
        self.page_tab("Профессии")

        def normal_and_centred():
            x, y, w, h = self.outer()
            return (self.tree.extents(self.main)[2:] == self.normal[2:] and abs(x - (SCREEN[0] - w) / 2) <= 1
                    and abs(y - (SCREEN[1] - h) / 2) <= 1)
        try:
            wait_until(normal_and_centred, "the main window's normal size", timeout=5)
        except Failure:
            raise Failure(f"back from the map the main window lies at {self.tree.extents(self.main)}, framed "
                          f"{self.outer()}; expected the size {self.normal[2:]}, centred")
        step("leaving the map restores the window's size, centred")

        page = self.page("Профессии")
        at = self.tree.at
        upgrade = self.tree.find(page, "the upgrade frame", at.ROLE_PANEL, "Улучшение вещей")
        tailor = self.tree.find(upgrade, "the option Портной", at.ROLE_RADIO_BUTTON, "Портной")
        self.desktop.click(*self.tree.centre(tailor))
        wait_until(lambda: tailor.getState().contains(at.STATE_CHECKED), "Портной to be chosen")

        items = self.tree.find(upgrade, "the item list", at.ROLE_COMBO_BOX)
        wait_until(lambda: items.getState().contains(at.STATE_ENABLED), "the item list to be enabled")
        self.desktop.click(*self.tree.centre(items))
        gloves = self.tree.find(items, "the entry Перчатки", at.ROLE_LIST_ITEM, "Перчатки")
        self.desktop.click(*self.tree.centre(gloves))
        wait_until(lambda: gloves.getState().contains(at.STATE_SELECTED), "Перчатки to be chosen")

        fields = self.tree.find_all(upgrade, at.ROLE_TEXT)
        level = next((f for f in fields if f.name == "Уровень вещи"), None)
        mastery = next((f for f in fields if f.name != "Уровень вещи"), None)
        check(level is not None and mastery is not None, "the mastery and level fields")
        # The mastery field comes last: it has no tooltip that could open over the button clicked next.
        for field, value in ((level, "5"), (mastery, "50")):
            self.desktop.click(*self.tree.centre(field))
            self.desktop.key("ctrl+a")
            self.desktop.type(value)
            wait_until(lambda: self.tree.text_of(field) == value, f"the field to read {value}")

        calculate = self.tree.find(upgrade, "the button Расчитать", at.ROLE_PUSH_BUTTON, "Расчитать")
        self.desktop.click(*self.tree.centre(calculate))
        lines = ["Вероятность улучшить эту вещь составляет 5,6%",
                 "Ресурсы: Железо, Медь, Кожа в количестве 3 единиц",
                 "Эффект: улучшаемая характеристика увеличится на 1"]

        def results():
            shown = [label for label in self.tree.find_all(page, at.ROLE_LABEL) if label.name in lines]
            return len(shown) == 3 and shown

        try:
            shown = wait_until(results, "the result lines", timeout=5)
        except Failure:
            names = [label.name for label in self.tree.find_all(page, at.ROLE_LABEL)]
            raise Failure(f"the result lines are not {lines}; the page shows {names}")
        order = [label.name for label in sorted(shown, key=lambda label: self.tree.extents(label)[1])]
        check(order == lines, f"the result lines stand in the order {order}")
        self.tree.find(page, "the button Копировать", at.ROLE_PUSH_BUTTON, "Копировать", timeout=5)
        step("the tailor's gloves, level 5, mastery 50, give the exact result lines")

    # The clan page ---------------------------------------------------------------------------------------

    def clan_emblem(self):
        self.page_tab("Энциклопедия кланов")
        page = self.page("Энциклопедия кланов")
        emblem = self.tree.find(page, "the emblem of the Elites", name="Image_Elites")
        self.desktop.click(*self.tree.centre(emblem))
        expected = GAME_SITE + "clanenc.php?name=elites"

        def opened():
            try:
                with open(self.opened) as f:
                    return f.read().splitlines()
            except OSError:
                return None
        addresses = wait_until(opened, "the browser to be asked for a page")
        check(addresses == [expected], f"the browser was asked for {addresses}, expected [{expected!r}]")
        step("a clan emblem hands its encyclopedia address to the browser")

    # The tray --------------------------------------------------------------------------------------------

    def outer(self):
        """The main window with the frame the window manager draws around it."""
        x, y, w, h = self.tree.extents(self.main)
        left, right, top, bottom = self.desktop.frame_extents(self.window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def main_window_id(self):
        return self.x_window(self.main)

    def x_window(self, frame):
        """The X window that lies where the tree puts a window, once the window manager has framed it."""
        def probe():
            where = self.tree.extents(frame)
            windows = self.desktop.search("--onlyvisible", "--pid", self.app.pid)
            return next((w for w in windows if self.desktop.window_rect(w) == where and
                         self.desktop.frame_extents(w) != (0, 0, 0, 0)), None)
        return wait_until(probe, f"the X window of {frame.name}", timeout=10, interval=0.1)

    def minimise(self):
        self.desktop.xdotool("windowminimize", self.window)
        wait_until(lambda: not self.tree.showing(self.main) and not self.desktop.viewable(self.window),
                   "the main window to hide")
        return wait_until(lambda: self.desktop.tray_windows(self.app.pid), "the icon in the tray")[0]

    def tray(self):
        self.tree.listen_for_popups()
        try:
            self.tray_session()
        finally:
            self.tree.stop_listening()

    def tray_session(self):
        icon = self.minimise()
        step("minimising hides the window behind an icon in the tray")
        self.desktop.click(*self.desktop.window_centre(icon))
        wait_until(lambda: self.tree.showing(self.main) and self.desktop.viewable(self.window),
                   "the window to come back from the tray")
        wait_until(lambda: not self.desktop.tray_windows(self.app.pid), "the tray icon to go")
        step("a click on the tray icon brings the window back")

        # Starting the handbook again while it sits in the tray brings the running one back, active.
        self.minimise()
        self.second_start()
        wait_until(lambda: self.tree.showing(self.main) and self.desktop.viewable(self.window),
                   "a second start to bring the window back from the tray")
        wait_until(lambda: not self.desktop.tray_windows(self.app.pid), "the tray icon to go")
        wait_until(lambda: self.desktop.active_window() == self.window, "the window brought back to be active")
        step("a second start brings the window back from the tray, active")

        icon = self.minimise()
        self.desktop.click(*self.desktop.window_centre(icon), button=3)
        menu = self.tree.popup("mnu_Tray")
        captions = [item.name for item in menu if item is not None]
        check(captions == ["Развернуть", "Открыть", "", "Выход"], f"the tray menu holds {captions}")
        leave = next(item for item in menu if item is not None and item.name == "Выход")
        self.desktop.click(*self.tree.centre(leave))
        try:
            status = self.app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("Выход did not end the handbook")
        check(status == 0, f"the handbook ended with status {status}")
        step("Выход in the tray menu ends the handbook with status 0")

    # Clean-up --------------------------------------------------------------------------------------------

    def keep_evidence(self, message):
        if not self.artifacts:
            return
        os.makedirs(self.artifacts, exist_ok=True)
        with open(os.path.join(self.artifacts, "failure.txt"), "w") as f:
            f.write(message + "\n")
        if self.desktop.display:
            shot = os.path.join(self.artifacts, "failure.png")
            self.desktop.screenshot(shot)
            if os.path.exists(shot):
                print(f"e2e: screenshot at {shot}")
        for name in os.listdir(self.root):
            if name.endswith(".log"):
                shutil.copy(os.path.join(self.root, name), self.artifacts)
        print(f"e2e: logs in {self.artifacts}")

    def close(self):
        self.procs.stop_all()
        shutil.rmtree(self.root, ignore_errors=True)


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    session = Session(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None)

    def overdue(signum, frame):
        raise Failure("the session took longer than 240 s")
    signal.signal(signal.SIGALRM, overdue)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(1))
    signal.alarm(240)
    started = time.monotonic()
    try:
        session.run()
        print(f"e2e: passed in {time.monotonic() - started:.1f} s", flush=True)
        return 0
    except Failure as failure:
        print(f"e2e: FAILED: {failure}", flush=True)
        session.keep_evidence(str(failure))
        return 1
    except Exception:
        broken = traceback.format_exc()
        print(broken + "e2e: FAILED: the session broke off", flush=True)
        session.keep_evidence(broken)
        return 1
    finally:
        signal.alarm(0)
        session.close()


if __name__ == "__main__":
    sys.exit(main())
