"""The quick search reached from outside the window, as an editor key or a
link reaches it: `kelvor --search TERM` and `kelvor://search/TERM` started
beside a running window end at once, and that window shows the quick search
on the term with its ranked lines; Esc closes the box. A link
`kelvor://open/CODE` to a record deep in another centre's catalogue ends as
quickly, and the window switches to that centre, opens the folders down to
the record, selects its row and shows its document."""

import os
import time

import pyatspi

import screen
from kelvorwindow import KelvorWindow
from screen import ScenarioFailure, wait_until

# Under "C++ 程序设计" › "内存管理与智能指针" in the technology centre.
RECORD = "C++ 智能指针 unique_ptr 的用法"
TECHNOLOGY_PREFIX = "101210"
# A second start hands its request over and ends; it shows no window of its own.
HANDOVER_SECONDS = 10


def field_text(w):
    field = screen.find(w.frame, role=pyatspi.ROLE_TEXT, name="快速查找")
    return screen.text_of(field) if field is not None else None


def record_code(library, title, prefix):
    """The code of the record whose document is titled `title`: a document is
    kept as <code>.htm, in the Chinese code page, titled as its record."""
    wanted = b"<title>" + title.encode("gbk") + b"</title>"
    for folder, _, names in os.walk(os.path.join(library, "kelvor")):
        for name in names:
            code, extension = os.path.splitext(name)
            if extension != ".htm" or not code.startswith(prefix) or not code.isdigit():
                continue
            with open(os.path.join(folder, name), "rb") as f:
                if wanted in f.read():
                    return code
    raise ScenarioFailure(f"no document of the library is titled {title!r}")


def hand_over(ctx, *arguments):
    """Starts the program a second time beside the window and checks that it
    ends, successfully and soon, leaving the window running."""
    started = time.monotonic()
    second = ctx.program.run_to_end("--data-root", ctx.library, *arguments, timeout=60)
    took = time.monotonic() - started
    if second.returncode != 0:
        raise ScenarioFailure(f"kelvor {' '.join(arguments)} beside the window ended with {second.returncode}")
    if took > HANDOVER_SECONDS:
        raise ScenarioFailure(f"kelvor {' '.join(arguments)} took {took:.1f} s to hand its request over")
    if ctx.program.exit_code() is not None:
        raise ScenarioFailure("the running window ended when a request was handed to it")
    print(f"kelvor {' '.join(arguments)} handed its request over and ended in {took:.2f} s")


def selected(node):
    return node.getState().contains(pyatspi.STATE_SELECTED)


def run(ctx):
    code = record_code(ctx.library, RECORD, TECHNOLOGY_PREFIX)
    ctx.start_program()
    w = KelvorWindow(ctx)

    for arguments, term in ((["--search", "Java"], "Java"), (["kelvor://search/Python"], "Python")):
        hand_over(ctx, *arguments)
        wait_until(f"the quick search on {term!r}", lambda: field_text(w) == term, timeout=20)
        w.wait_for_rows("快速查找结果", lambda rows: rows and term.lower() in rows[0].lower(),
                        f"lines for {term!r}, the first holding it", timeout=30)

    w.input.key("Escape")
    wait_until("the quick search closed", lambda: field_text(w) is None, timeout=10)

    # The window shows another page; the link takes it to the record.
    w.open_page("中心", "实例中心")
    hand_over(ctx, f"kelvor://open/{code}")
    w.wait_for_title("技术中心")
    row = w.tree_row(RECORD, timeout=30)
    wait_until(f"the row {RECORD!r} selected in the catalogue", lambda: selected(row), timeout=10)
    w.wait_for_page(RECORD)
    wait_until("the record's text to name unique_ptr", lambda: "unique_ptr" in w.page_text())
    w.assert_no_message()
