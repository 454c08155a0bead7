"""The quick search reached from outside the window, as an editor key or a
link reaches it: `kelvor --search TERM` and `kelvor://search/TERM` started
beside a running window end at once, and that window shows the quick search
on the term with its ranked lines; Esc closes the box."""

import pyatspi

import screen
from kelvorwindow import KelvorWindow
from screen import ScenarioFailure, wait_until


def field_text(w):
    field = screen.find(w.frame, role=pyatspi.ROLE_TEXT, name="快速查找")
    return screen.text_of(field) if field is not None else None


def run(ctx):
    ctx.start_program()
    w = KelvorWindow(ctx)

    for arguments, term in ((["--search", "Java"], "Java"), (["kelvor://search/Python"], "Python")):
        second = ctx.program.run_to_end("--data-root", ctx.library, *arguments, timeout=60)
        if second.returncode != 0:
            raise ScenarioFailure(f"kelvor {' '.join(arguments)} beside the window ended with {second.returncode}")
        if ctx.program.exit_code() is not None:
            raise ScenarioFailure("the running window ended when a request was handed to it")
        wait_until(f"the quick search on {term!r}", lambda: field_text(w) == term, timeout=20)
        w.wait_for_rows("快速查找结果", lambda rows: rows and term.lower() in rows[0].lower(),
                        f"lines for {term!r}, the first holding it", timeout=30)

    w.input.key("Escape")
    wait_until("the quick search closed", lambda: field_text(w) is None, timeout=10)
