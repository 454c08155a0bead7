"""The page's own commands, as a user reaches them: Ctrl+plus, Ctrl+= and the
keypad's plus make the page larger with the focus in the page, Ctrl+minus
and Ctrl+0 bring it back, and the zoom is there again after a restart; a
right click shows the program's menu, read over the accessibility bus; the
panel menu lists print and PDF; Ctrl+P asks which, and the PDF is saved
under the path typed into the save box."""

import glob
import os

import pyatspi

import screen
from kelvorwindow import KelvorWindow
from screen import ScenarioFailure, wait_until

FOLDER = "C++ 程序设计"
GUIDE = "C++ 程序设计：学习路线与内容导读"


def open_guide(ctx):
    w = KelvorWindow(ctx)
    w.open_page("中心", "技术中心")
    w.open_in_tree(FOLDER, GUIDE)
    wait_until("the guide's text", lambda: "内存管理与智能指针" in w.page_text())
    return w


def text_nodes(w):
    page = w.page()
    if page is None:
        return []
    return [n for n in screen.walk(page, into_rows=True)
            if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and n.name]


def measured(w):
    """The page's first line of text as it lies on screen: (name, width, height)."""
    def probe():
        for node in text_nodes(w):
            x, y, width, height = screen.extents(node)
            if width > 0 and height > 0:
                return node.name, width, height
        return None
    return wait_until("a line of the page's text placed on screen", probe, timeout=20)


def width_of(w, name):
    for node in text_nodes(w):
        if node.name == name:
            return screen.extents(node)[2]
    return None


def wait_for_width(w, name, predicate, what):
    return wait_until(what, lambda: (lambda width: width if width and predicate(width) else None)(width_of(w, name)),
                      timeout=15)


def click_into_page(ctx, w):
    """A click on the page's top margin, clear of its links: the keys go to the page from then on."""
    x, y, width, height = screen.extents(w.page())
    ctx.input.click(x + width - 40, y + 6)
    wait_until("the keyboard focus in the page",
               lambda: w.page() is not None and any(screen.is_focused(n) for n in [w.page(), *screen.walk(w.page())]),
               timeout=10)


def run(ctx):
    ctx.start_program()
    w = open_guide(ctx)
    name, natural, _ = measured(w)
    click_into_page(ctx, w)

    ctx.input.key("ctrl+plus")
    grown = wait_for_width(w, name, lambda width: width > natural * 1.05, "Ctrl+plus to make the page's text wider")
    ctx.input.key("ctrl+equal")
    wait_for_width(w, name, lambda width: width > grown * 1.05, "Ctrl+= to make it wider still")
    ctx.input.key("ctrl+minus", "ctrl+minus", "ctrl+minus")
    wait_for_width(w, name, lambda width: width < natural * 0.95, "Ctrl+minus three times to make it narrower than at first")
    ctx.input.key("ctrl+0")
    wait_for_width(w, name, lambda width: abs(width - natural) <= 2, "Ctrl+0 to bring the natural size back")
    ctx.input.key("ctrl+KP_Add", "ctrl+plus")
    zoomed = wait_for_width(w, name, lambda width: width > grown * 1.05,
                            "the keypad's plus and Ctrl+plus to make the text wider than one step")
    w.assert_no_message()

    # The program's menu on a right click in the page, named with its entries.
    x, y, width, height = screen.extents(w.page())
    ctx.input.click(x + width - 40, y + 6, button=3)
    menu = w.control("页面菜单", timeout=10)
    entries = [item.name for item in screen.children(menu)]
    for expected in ("复制", "全选"):
        if expected not in entries:
            raise ScenarioFailure(f"the page's menu has no {expected!r}: {entries}")
    ctx.input.key("Escape")
    wait_until("the page's menu to close", lambda: w.maybe("页面菜单") is None, timeout=10)

    # The panel menu offers both, by their names.
    ctx.input.key("alt+p")
    button = w.control("面板")
    panel = wait_until("the panel menu to open",
                       lambda: next((c for c in screen.children(button) if screen.is_showing(c)), None), timeout=10)
    listed = [item.name for item in screen.children(panel)]
    for expected in ("打印…", "另存为 PDF…"):
        if expected not in listed:
            raise ScenarioFailure(f"the panel menu has no {expected!r}: {listed}")
    ctx.input.key("Escape")
    wait_until("the panel menu to close", lambda: not screen.is_showing(panel), timeout=10)

    # Ctrl+P: the choice, then the save box answered by typing a path.
    ctx.input.key("ctrl+p")
    choice = screen.dialog(ctx.app)
    buttons = [b.name for b in screen.find_all(choice, role=pyatspi.ROLE_PUSH_BUTTON)]
    if "打印…" not in buttons or "另存为 PDF…" not in buttons:
        raise ScenarioFailure(f"Ctrl+P offers {buttons}")
    ctx.input.click_on(screen.find(choice, role=pyatspi.ROLE_PUSH_BUTTON, name="另存为 PDF…"))
    save_box = wait_until("the save box", lambda: next(
        (f for f in screen.children(ctx.app) if f.getRole() == pyatspi.ROLE_DIALOG and screen.is_showing(f)
         and f.name == "另存为 PDF"), None), timeout=20)
    target = os.path.join(ctx.reports, "saved-page.pdf")
    ctx.input.key("ctrl+a")
    ctx.input.type(target)
    ctx.input.key("Return")
    wait_until("the save box to close", lambda: not screen.is_showing(save_box), timeout=10)
    w.answer_message("已另存为 PDF 文件")
    with open(target, "rb") as saved:
        if not saved.read(5).startswith(b"%PDF"):
            raise ScenarioFailure(f"{target} is no PDF document")

    status = ctx.close_window()
    if status != 0:
        raise ScenarioFailure(f"the program ended with {status} when its window was closed")
    kept = glob.glob(os.path.join(ctx.desktop.env["XDG_CONFIG_HOME"], "**", "documentzoom.ini"), recursive=True)
    if not kept:
        raise ScenarioFailure("no documentzoom.ini in the user's settings folder")

    ctx.start_program()
    w = open_guide(ctx)
    wait_for_width(w, name, lambda width: abs(width - zoomed) <= 3,
                   f"the zoomed width {zoomed} after the restart (natural {natural})")
    if ctx.program.exit_code() is not None:
        raise ScenarioFailure(f"the program ended with {ctx.program.exit_code()}")
