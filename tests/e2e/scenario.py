#!/usr/bin/python3
"""A player's session with the real handbook on a real X display: only what needs one (the window manager, the
tray, the accessibility wiring and the real pointer); the unit tests hold the rest.

    /usr/bin/python3 scenario.py BUILD/Brelk.exe [ARTIFACT_DIR]

Each step below is one function declared with @step; they run in this order, each on its own (see harness.py).
It exits with 0 when every step passed, 1 otherwise; each failed step leaves a screenshot in ARTIFACT_DIR (when
given), and the programs' output is copied there.
"""

import datetime
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import threading
import time

from harness import SCREEN, TWIPS_PER_PIXEL, Failure, check, main, note, step, wait_until

FIVE_SPACES = "     "
GAME_SITE = "https://www.dremmar.example/"


# The zone map ------------------------------------------------------------------------------------------------


class ZoneMap:
    """The map page's controls, with the page shown."""

    def __init__(self, h):
        h.page_tab("Карта Зоны")
        page = h.page("Карта Зоны")
        find, at = h.tree.find, h.tree.at
        self.h = h
        self.picture = find(page, "the map picture", name="Picture_Karta_Zona")
        self.viewport = find(page, "the map viewport", name="Frame5_ForRictureMap")
        self.hscroll = find(page, "the scroll bar HScroll1", at.ROLE_SCROLL_BAR, "HScroll1")
        self.vscroll = find(page, "the scroll bar VScroll2", at.ROLE_SCROLL_BAR, "VScroll2")
        # The readout Label_Koord is named by what it shows: it is the label above the map's viewport.
        top = h.tree.extents(self.viewport)[1]

        def readout():
            above = [label for label in h.tree.find_all(page, at.ROLE_LABEL)
                     if sum(h.tree.extents(label)[1::2]) <= top]
            return above[0] if len(above) == 1 else None
        self.readout = wait_until(readout, "the readout Label_Koord, the one label above the map")

    def point(self, X, Y):
        """The screen point of picture point (X, Y) in twips, scrolling the map until it lies in the viewport."""
        check(X % TWIPS_PER_PIXEL == 0 and Y % TWIPS_PER_PIXEL == 0, "map points are whole pixels")
        extents = self.h.tree.extents
        for _ in range(40):
            px, py, _, _ = extents(self.picture)
            vx, vy, vw, vh = extents(self.viewport)
            x, y = px + X // TWIPS_PER_PIXEL, py + Y // TWIPS_PER_PIXEL
            if y < vy + 2 or y >= vy + vh - 2:
                self.page_by(self.vscroll, forward=y >= vy + vh - 2)
            elif x < vx + 2 or x >= vx + vw - 2:
                self.page_by(self.hscroll, forward=x >= vx + vw - 2)
            else:
                return x, y
        raise Failure(f"map point ({X},{Y}) never came into view")

    def page_by(self, bar, forward):
        """One click in the scroll bar's trough, near its far or near end; the map moves by a page."""
        extents = self.h.tree.extents
        before = extents(self.picture)
        value = bar.queryValue().currentValue
        x, y, w, h = extents(bar)
        if w < h:  # vertical: the arrow buttons are as tall as the bar is wide
            point = (x + w // 2, y + h - w - 4 if forward else y + w + 4)
        else:
            point = (x + w - h - 4 if forward else x + h + 4, y + h // 2)
        self.h.desktop.click(*point)
        wait_until(lambda: extents(self.picture) != before, "the map to scroll")
        # The picture sits at minus the bar's value, in twips.
        now = bar.queryValue().currentValue
        check(now != value, f"{bar.name} kept its value {value}")
        px, py, _, _ = extents(self.picture)
        vx, vy, _, _ = extents(self.viewport)
        offset = (px - vx) if bar is self.hscroll else (py - vy)
        check(offset == round(-now / TWIPS_PER_PIXEL),
              f"{bar.name} at {now:g} puts the picture at {offset} px, not {round(-now / TWIPS_PER_PIXEL)}")

    def hover(self, X, Y, text):
        self.h.hover(*self.point(X, Y), self.readout, text, f"map point ({X},{Y})")


def normal_and_centred(h, size):
    x, y, w, hh = h.outer()
    return (h.tree.extents(h.main)[2:] == size and abs(x - (SCREEN[0] - w) / 2) <= 1
            and abs(y - (SCREEN[1] - hh) / 2) <= 1)


# The steps ---------------------------------------------------------------------------------------------------


@step("the first start shows the main window centred, frame included, and writes Up_Date, Version and Data_Version")
def first_start(h):
    check(not os.path.exists(h.settings_file()), "the home is not empty")
    h.start()
    _, _, w, height = h.tree.extents(h.main)
    # 9180 twips of client area; the menu bar comes on top of the design's 10125.
    check(w == 612 and height > 675, f"the main window opens at {w} x {height}")
    # Centred once the window manager has framed it: the frame, title bar included, is centred on both axes.
    try:
        wait_until(lambda: normal_and_centred(h, (w, height)), "the framed window to be centred", timeout=5)
    except Failure:
        raise Failure(f"the main window lies at {h.tree.extents(h.main)}, framed {h.outer()}: not centred")
    with open(h.settings_file()) as f:
        settings = json.load(f)
    expected = {"Up_Date": datetime.date.today().isoformat(), "Version": "1,3", "Data_Version": "16"}
    check(settings == expected, f"settings after the first start: {settings}, expected {expected}")


def start_again(h):
    """Starts the handbook a second time and waits for that start to end."""
    second = subprocess.Popen([h.program], env=h.env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    h.procs.started.append(second)
    deadline = time.monotonic() + 20
    while second.poll() is None:
        check(not h.desktop.search("--pid", second.pid), "a second start showed a window")
        check(time.monotonic() < deadline, "a second start did not end")
        time.sleep(0.02)
    check(second.returncode == 0, f"a second start ended with status {second.returncode}")
    check(h.app.poll() is None, "the first handbook ended when a second one started")


@step("a second start ends at once with status 0 and no window")
def second_start(h):
    h.ensure_running()
    start_again(h)


@step("the map page enlarges the window to the screen's free area, the tray's panel left clear")
def map_covers_screen(h):
    h.ensure_running()
    zone = ZoneMap(h)
    if zone.readout.name != "Координаты: -22; -22":
        raise Failure(f"before any pointer move the readout shows {zone.readout.name!r}")
    area = h.desktop.work_area()
    check(area[3] < SCREEN[1], f"the tray's panel leaves the work area {area}: it reserves no room")
    try:
        wait_until(lambda: h.outer() == area, "the main window to cover the free area", timeout=5)
    except Failure:
        raise Failure(f"on the map page the main window with its frame lies at {h.outer()}, not {area}")


@step("the main window's class names the program as its menu entry does")
def window_class(h):
    h.ensure_running()
    check(h.desktop.window_class(h.window) == '"brelk", "Brelk"',
          f"the main window's WM_CLASS is {h.desktop.window_class(h.window)}")


@step("map cells, gap strips, cell edges and landmarks give their readouts, with the map scrolled", seconds=90)
def map_readouts(h):
    h.ensure_running()
    zone = ZoneMap(h)
    radioworm = "Радиоактивный червь [1], Гамма-комарик [1]"
    bandits = "Бандит (молодой) [13], Бандит (молодой) [14]"
    # (X, Y) in twips on the map picture, and the readout it gives. Each expected text differs from the one
    # before it, so that a pointer move that changes nothing cannot pass.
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
        zone.hover(X, Y, text)


BATH_HOUSE = "Деревянная банька (-7,-1)"


def open_bath_house(h):
    """Opens the bath house from its landmark on the map; returns its window."""
    h.ensure_running()
    h.desktop.click(*ZoneMap(h).point(8400, 10800), repeat=2)
    return h.tree.window(BATH_HOUSE)


@step("pointer moves in the bath house give the exact Label_Info, and the window closes", seconds=90)
def bath_house(h):
    title = BATH_HOUSE
    window = open_bath_house(h)

    picture = h.tree.find(window, "the bath house picture", name="Picture1")
    frame = h.tree.find(window, "the information frame", h.tree.at.ROLE_PANEL, "Информация")
    info = h.tree.find(frame, "the information label", h.tree.at.ROLE_LABEL)
    # An empty label in a titled frame is read out by the frame's title.
    empty = "Информация"
    check(info.name == empty, f"the bath house opens with {info.name!r}")
    spider = "\n\nЗдоровый паук [5]"  # the label shows CR LF as a plain line break
    px, py, _, _ = h.tree.extents(picture)
    for X, Y, text in [
        (945, 705, "Баня (0,-3)" + spider),    # first move, the column in a dead strip: still 0
        (705, 1005, "Баня (-9,-2)" + spider),
        (945, 705, "Баня (-9,-3)" + spider),   # the dead strip now keeps -9
        (1605, 1605, "Выход на улицу (-7,-1)" + spider),
        (105, 105, "Здесь нельзя пройти"),
    ]:
        h.hover(px + X // TWIPS_PER_PIXEL, py + Y // TWIPS_PER_PIXEL, info, text, f"bath house point ({X},{Y})")
    h.hover(*h.tree.centre(info), info, empty, "the information label")
    h.close_window(window, title)


@step("Поверх всех окон keeps the main window and an open place window above others, and lets them go again")
def stays_on_top(h):
    title = BATH_HOUSE
    on_top = "Поверх всех окон"
    open_bath_house(h)

    def choose():
        h.tree.listen_for_popups()
        try:
            view = h.tree.find(h.main, "the menu Вид", h.tree.at.ROLE_MENU_ITEM, "Вид")
            h.tree.events.clear()
            h.desktop.click(*h.tree.centre(view))
            menu = h.tree.popup_holding(on_top)
            item = next(i for i in menu if i is not None and i.name == on_top)
            h.desktop.click(*h.tree.centre(item))
        finally:
            h.tree.stop_listening()

    # On, off and on again: the second time on is where a window made anew could lose the state.
    for on in (True, False, True):
        choose()
        state = "above others" if on else "no longer above others"
        wait_until(lambda: h.desktop.above_others(h.TITLE) == on, f"the main window {state}", timeout=5)
        wait_until(lambda: h.desktop.above_others(title) == on, f"the bath house {state}", timeout=5)
    choose()
    # The bath house takes the focus on a click, as before the choice changed, and closes with Esc.
    bath = h.desktop.managed_windows(title)[0]
    x, y, width, height = h.desktop.window_rect(bath)
    h.desktop.click(x + width // 2, y + height // 2)
    wait_until(lambda: h.desktop.active_window() == bath, "the bath house to have the focus", timeout=5)
    h.desktop.key("Escape")
    h.tree.window_gone(title)


@step("a monster searched with Ctrl+F and its result taken: the cell centred, marked and read as by the pointer")
def search_a_monster(h):
    h.ensure_running()
    zone = ZoneMap(h)
    page = h.page("Карта Зоны")
    find, at = h.tree.find, h.tree.at
    # Ctrl+F from the page, the monster's name typed, Enter on the first result.
    h.desktop.click(*h.tree.centre(zone.readout))
    h.desktop.key("ctrl+f")
    field = find(page, "the search field", at.ROLE_TEXT, "Поиск")
    wait_until(lambda: field.getState().contains(at.STATE_FOCUSED), "the search field to take the keyboard")
    # xdotool types letters outside the keyboard's layout by remapping a spare key for each, and on a loaded
    # machine the program has been seen to read keys before their new mapping; then the name is entered as an
    # assistive tool enters text, through the field's editable text.
    h.desktop.type("мертвяк")
    try:
        wait_until(lambda: h.tree.text_of(field) == "мертвяк", "the typed name", timeout=3)
    except Failure:
        note(f"the search field read {h.tree.text_of(field)!r} after typing; entering the name as text")
        field.queryEditableText().setTextContents("мертвяк")
        wait_until(lambda: h.tree.text_of(field) == "мертвяк", "the entered name", timeout=3)
    find(page, "the count of results", at.ROLE_LABEL, "Найдено: 12")
    results = find(page, "the results", name="Результаты поиска")
    find(results, "the cemetery's result", name="Кладбище")
    text = "Кладбище (-11,14)" + FIVE_SPACES + "Мертвяк [7]"
    check(zone.readout.name != text, "test order: the readout already names the cemetery's cell")
    # A screen reader is told the readout's new text.
    announced = []

    def on_name(event):
        try:
            if event.source.getRole() == at.ROLE_LABEL:
                announced.append(event.source.name)
        except Exception as error:  # the library would only print it
            announced.append(repr(error))
    kind = "object:property-change:accessible-name"
    at.Registry.registerEventListener(on_name, kind)
    try:
        h.desktop.key("Return")
        try:
            wait_until(lambda: zone.readout.name == text, "the readout", timeout=5)
        except Failure:
            raise Failure(f"after Enter the readout shows {zone.readout.name!r}, expected {text!r}")

        def heard():
            context = h.tree.glib.MainContext.default()
            while context.iteration(False):
                pass
            return text in announced
        try:
            wait_until(heard, "the readout's announcement", timeout=5)
        except Failure:
            raise Failure(f"no name change announced the readout; heard {announced[-5:]!r}")
    finally:
        at.Registry.deregisterEventListener(on_name, kind)

    # The mark is outlined around the cell (-11,14), which lies in the viewport.
    mark = find(page, "the mark", name="Отмечена клетка (-11,14)")
    px, py, _, _ = h.tree.extents(zone.picture)
    cx, cy = px + (13 * 32 + 16), py + (37 * 32 + 16)  # grid column 13, row 37: the cell's centre pixel
    mx, my, mw, mh = h.tree.extents(mark)
    check(mx < cx - 14 and cx + 14 < mx + mw and my < cy - 14 and cy + 14 < my + mh,
          f"the mark lies at {(mx, my, mw, mh)}, not around the cell's centre {(cx, cy)}")
    vx, vy, vw, vh = h.tree.extents(zone.viewport)
    check(vx <= cx < vx + vw and vy <= cy < vy + vh, f"the cell's centre {(cx, cy)} is out of the viewport")
    check(zone.picture.getState().contains(at.STATE_FOCUSED), "the map did not take the keyboard")

    # The pointer at the cell's centre reads the very same text; Esc takes the mark away.
    h.desktop.move(cx, cy)
    time.sleep(0.3)
    check(zone.readout.name == text, f"the pointer at the cell's centre reads {zone.readout.name!r}")
    h.desktop.key("Escape")
    wait_until(lambda: not h.tree.find_all(page, name="Отмечена клетка (-11,14)"), "the mark to go")


@step("leaving the map restores the window's size, centred")
def map_left(h):
    h.ensure_running()
    size = h.normal[2:]
    ZoneMap(h)
    h.page_tab("Профессии")
    try:
        wait_until(lambda: normal_and_centred(h, size), "the main window's normal size", timeout=5)
    except Failure:
        raise Failure(f"back from the map the main window lies at {h.tree.extents(h.main)}, framed "
                      f"{h.outer()}; expected the size {size}, centred")


@step("the tailor's gloves, level 5, mastery 50, give the exact result lines")
def calculator(h):
    h.ensure_running()
    h.page_tab("Профессии")
    page = h.page("Профессии")
    at = h.tree.at
    upgrade = h.tree.find(page, "the upgrade frame", at.ROLE_PANEL, "Улучшение вещей")
    tailor = h.tree.find(upgrade, "the option Портной", at.ROLE_RADIO_BUTTON, "Портной")
    h.desktop.click(*h.tree.centre(tailor))
    wait_until(lambda: tailor.getState().contains(at.STATE_CHECKED), "Портной to be chosen")

    items = h.tree.find(upgrade, "the item list", at.ROLE_COMBO_BOX)
    wait_until(lambda: items.getState().contains(at.STATE_ENABLED), "the item list to be enabled")
    h.desktop.click(*h.tree.centre(items))
    gloves = h.tree.find(items, "the entry Перчатки", at.ROLE_LIST_ITEM, "Перчатки")
    h.desktop.click(*h.tree.centre(gloves))
    wait_until(lambda: gloves.getState().contains(at.STATE_SELECTED), "Перчатки to be chosen")

    fields = h.tree.find_all(upgrade, at.ROLE_TEXT)
    level = next((f for f in fields if f.name == "Уровень вещи"), None)
    mastery = next((f for f in fields if f.name != "Уровень вещи"), None)
    check(level is not None and mastery is not None, "the mastery and level fields")
    # The mastery field comes last: it has no tooltip that could open over the button clicked next.
    for field, value in ((level, "5"), (mastery, "50")):
        h.desktop.click(*h.tree.centre(field))
        h.desktop.key("ctrl+a")
        h.desktop.type(value)
        wait_until(lambda: h.tree.text_of(field) == value, f"the field to read {value}")

    calculate = h.tree.find(upgrade, "the button Расчитать", at.ROLE_PUSH_BUTTON, "Расчитать")
    h.desktop.click(*h.tree.centre(calculate))
    lines = ["Вероятность улучшить эту вещь составляет 5,6%",
             "Ресурсы: Железо, Медь, Кожа в количестве 3 единиц",
             "Эффект: улучшаемая характеристика увеличится на 1"]

    def results():
        shown = [label for label in h.tree.find_all(page, at.ROLE_LABEL) if label.name in lines]
        return len(shown) == 3 and shown

    try:
        shown = wait_until(results, "the result lines", timeout=5)
    except Failure:
        names = [label.name for label in h.tree.find_all(page, at.ROLE_LABEL)]
        raise Failure(f"the result lines are not {lines}; the page shows {names}")
    order = [label.name for label in sorted(shown, key=lambda label: h.tree.extents(label)[1])]
    check(order == lines, f"the result lines stand in the order {order}")
    h.tree.find(page, "the button Копировать", at.ROLE_PUSH_BUTTON, "Копировать", timeout=5)


@step("a clan emblem hands its encyclopedia address to the browser")
def clan_emblem(h):
    h.ensure_running()
    h.page_tab("Энциклопедия кланов")
    page = h.page("Энциклопедия кланов")
    emblem = h.tree.find(page, "the emblem of the Elites", name="Image_Elites")
    if os.path.exists(h.opened):
        os.remove(h.opened)
    h.desktop.click(*h.tree.centre(emblem))
    expected = GAME_SITE + "clanenc.php?name=elites"

    def opened():
        try:
            with open(h.opened) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return None
    addresses = wait_until(opened, "the browser to be asked for a page")
    check(addresses == [expected], f"the browser was asked for {addresses}, expected [{expected!r}]")


# The tray ------------------------------------------------------------------------------------------------------


def minimise(h):
    """Minimises the main window; returns the tray icon's X window."""
    h.desktop.xdotool("windowminimize", h.window)
    wait_until(lambda: not h.tree.showing(h.main) and not h.desktop.viewable(h.window), "the main window to hide")
    return wait_until(lambda: h.desktop.tray_windows(h.app.pid), "the icon in the tray")[0]


@step("minimising hides the window behind an icon in the tray, and a click on the icon brings it back")
def tray_icon(h):
    h.ensure_running()
    icon = minimise(h)
    h.desktop.click(*h.desktop.window_centre(icon))
    wait_until(lambda: h.tree.showing(h.main) and h.desktop.viewable(h.window),
               "the window to come back from the tray")
    wait_until(lambda: not h.desktop.tray_windows(h.app.pid), "the tray icon to go")


@step("starting the handbook again while it sits in the tray brings the running one back, active")
def second_start_from_tray(h):
    h.ensure_running()
    minimise(h)
    start_again(h)
    wait_until(lambda: h.tree.showing(h.main) and h.desktop.viewable(h.window),
               "a second start to bring the window back from the tray")
    wait_until(lambda: not h.desktop.tray_windows(h.app.pid), "the tray icon to go")
    wait_until(lambda: h.desktop.active_window() == h.window, "the window brought back to be active")


@step("Выход in the tray menu ends the handbook with status 0")
def tray_exit(h):
    h.ensure_running()
    h.tree.listen_for_popups()
    try:
        icon = minimise(h)
        status = None
        # The menu's place on the screen is read as it opens; a window manager that moves it a moment later makes
        # the click miss, and the menu closes. A second opening reads the place it settled at.
        for attempt in range(2):
            h.tree.events.clear()
            h.desktop.click(*h.desktop.window_centre(icon), button=3)
            menu = h.tree.popup("mnu_Tray")
            captions = [item.name for item in menu if item is not None]
            check(captions == ["Развернуть", "Открыть", "", "Выход"], f"the tray menu holds {captions}")
            time.sleep(0.3)
            leave = next(item for item in menu if item is not None and item.name == "Выход")
            h.desktop.click(*h.tree.centre(leave))
            try:
                status = h.app.wait(timeout=5 if attempt == 0 else 10)
                break
            except subprocess.TimeoutExpired:
                continue
        if status is None:
            raise Failure("Выход did not end the handbook")
        check(status == 0, f"the handbook ended with status {status}")
    finally:
        h.tree.stop_listening()


# Updates -------------------------------------------------------------------------------------------------------
# The handbook built for these steps (tests/e2e/updateprogram.cpp) asks a server on this machine for updates and
# trusts a release key made for the build tree; the session serves releases signed with it.


class UpdateServer:
    """Serves a folder over HTTP on the loopback at the port the test build asks."""

    def __init__(self, root, port):
        handler = functools.partial(_QuietHandler, directory=root)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def publish(folder, key, version, data, program, readme, changed_byte=False):
    """Writes a signed release as the server holds it; changed_byte alters the program after signing."""
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    with open(os.path.join(folder, "update.txt"), "w", encoding="utf-8", newline="") as f:
        f.write(f'"Версия",{version},{data}\r\n"Размер",2100,"КБ"\r\n"Изменения","новые окна","бункер"\r\n'
                '"Пауза",0,0\r\n')
    with open(os.path.join(folder, "program.exe"), "wb") as f:
        f.write(program)
    with open(os.path.join(folder, "Readme.txt"), "wb") as f:
        f.write(readme)
    expires = (datetime.date.today() + datetime.timedelta(days=30)).isoformat()
    for name in ("update.txt", "program.exe", "Readme.txt"):
        path = os.path.join(folder, name)
        comment = f"timestamp:{int(time.time())}\tfile:{name}\tversion:{version}\tdata:{data}\texpires:{expires}"
        subprocess.run(["minisign", "-S", "-s", key, "-m", path, "-x", path + ".minisig", "-t", comment],
                       check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=30)
    if changed_byte:
        with open(os.path.join(folder, "program.exe"), "r+b") as f:
            f.seek(len(program) // 2)
            b = f.read(1)
            f.seek(len(program) // 2)
            f.write(bytes([b[0] ^ 1]))


def read(path):
    with open(path, "rb") as f:
        return f.read()


class UpdateSetup:
    """A program directory holding the test build as Brelk.exe, and the server with its releases."""

    def __init__(self, h):
        self.program = os.environ.get("BRELK_E2E_UPDATE_PROGRAM")
        self.key = os.environ.get("BRELK_E2E_UPDATE_KEY")
        check(self.program and self.key, "the test build for updates was not made (minisign missing at configure)")
        self.dir = os.path.join(h.root, "update-program")
        self.serve_root = os.path.join(h.root, "update-server")
        self.folder = os.path.join(self.serve_root, "projects", "brelk", "sprav")
        self.port = int(os.environ["BRELK_E2E_UPDATE_PORT"])
        self.readme = os.environ.get("BRELK_E2E_README")


def stop(h):
    if h.running():
        h.procs._stop_group(h.app)


def update_from_menu(h, expect_text):
    """Обновление → Проверить обновление, then Обновить; returns once a box with expect_text in it shows, and
    closes that box."""
    at = h.tree.at
    item = h.tree.find(h.main, "the menu Обновление", name="Обновление")
    h.desktop.click(*h.tree.centre(item))
    # "Проверить обновление" is the menu's only item.
    time.sleep(0.3)
    h.desktop.key("Down")
    h.desktop.key("Return")
    window = h.tree.window("Обновление", timeout=20)
    button = h.tree.find(window, "the button Обновить", at.ROLE_PUSH_BUTTON, "Обновить")
    wait_until(lambda: button.getState().contains(at.STATE_ENABLED), "Обновить to be enabled")
    h.desktop.click(*h.tree.centre(button))

    def box():
        app = h.tree.application()
        for frame in app or []:
            try:
                if frame is not None and h.tree.showing(frame) and any(
                        expect_text in (n.name or "") for n in h.tree.find_all(frame, at.ROLE_LABEL)):
                    return frame
            except h.tree.vanished:
                continue
        return None
    frame = wait_until(box, f"a message saying {expect_text!r}", timeout=60)
    ok = h.tree.find(frame, "the box's button", at.ROLE_PUSH_BUTTON)
    h.desktop.click(*h.tree.centre(ok))


@step("a signed release on the loopback server replaces the program, and the next start runs the new one",
      seconds=180)
def signed_update(h):
    u = UpdateSetup(h)
    stop(h)
    os.makedirs(u.dir, exist_ok=True)
    shutil.copy(u.program, os.path.join(u.dir, "Brelk.exe"))
    with open(os.path.join(u.dir, "Readme.txt"), "wb") as f:
        f.write(b"old readme\n")
    old = read(os.path.join(u.dir, "Brelk.exe"))
    # The new program is the same build with a mark of its own after the end of the file.
    new = old + b"\0brelk e2e release 1.4\0"
    publish(u.folder, u.key, "1.4", "16", new, read(u.readme))
    server = UpdateServer(u.serve_root, u.port)
    program = h.program
    try:
        h.program = os.path.join(u.dir, "Brelk.exe")
        h.start()
        # Two seconds after the start the reminder clears any Brelk.exe.temp; the update comes after it.
        time.sleep(2.5)
        update_from_menu(h, "Обновлено!")
        check(read(os.path.join(u.dir, "Brelk.exe")) == new, "Brelk.exe is not the program the server sent")
        check(read(os.path.join(u.dir, "Brelk.exe.temp")) == old, "Brelk.exe.temp is not the previous program")
        check(read(os.path.join(u.dir, "Readme.txt")) == read(u.readme), "the readme was not replaced")
        # The new readme opens after the message, as the menu item "ReadMe - файл" opens it.
        wait_until(lambda: os.path.exists(h.opened) and "update-program/Readme.txt" in open(h.opened).read(),
                   "the readme to be opened")
        with open(h.settings_file()) as f:
            settings = json.load(f)
        check(settings.get("Version") == "1,4" and settings.get("Data_Version") == "16",
              f"settings after the update: {settings}")
        stop(h)
        h.start()
        exe = os.readlink(f"/proc/{h.app.pid}/exe")
        check(exe == os.path.join(u.dir, "Brelk.exe"), f"the handbook runs {exe}")
        check(read(f"/proc/{h.app.pid}/exe") == new, "the handbook that started is not the new program")
    finally:
        server.stop()
        h.program = program


@step("a release with one byte changed is refused and the program stays as it was", seconds=180)
def tampered_update(h):
    u = UpdateSetup(h)
    program_file = os.path.join(u.dir, "Brelk.exe")
    check(os.path.exists(program_file), "no program from the step before")
    if not h.running() or os.readlink(f"/proc/{h.app.pid}/exe") != program_file:
        stop(h)
        program = h.program
        h.program = program_file
        try:
            h.start()
        finally:
            h.program = program
    # Two seconds after a start the reminder clears away the program the last update replaced.
    wait_until(lambda: not os.path.exists(os.path.join(u.dir, "Brelk.exe.temp")), "Brelk.exe.temp to be cleared")
    before = {name: read(os.path.join(u.dir, name)) for name in os.listdir(u.dir)}
    publish(u.folder, u.key, "1.5", "16", read(program_file) + b"\0brelk e2e release 1.5\0", b"readme 1.5\n",
            changed_byte=True)
    server = UpdateServer(u.serve_root, u.port)
    try:
        update_from_menu(h, "Подпись файла не прошла проверку")
        after = {name: read(os.path.join(u.dir, name)) for name in os.listdir(u.dir)}
        check(after == before, f"the program directory changed: {sorted(before)} -> {sorted(after)}")
        with open(h.settings_file()) as f:
            check(json.load(f).get("Version") == "1,4", "the refused release changed the stored version")
    finally:
        server.stop()
        stop(h)


if __name__ == "__main__":
    sys.exit(main(__doc__))
