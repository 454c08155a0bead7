"""The query group's " 目录 ": the four text centres in one tree, whose
folders are read when they are first unfolded, by a click and by the right
arrow key, read back over the accessibility interface."""

import pyatspi

import screen
from kelvorwindow import KelvorWindow
from screen import ScenarioFailure, wait_until


def rows(tree):
    return [c for c in screen.children(tree) if c.getRole() == pyatspi.ROLE_TABLE_CELL]


def unfolded_in_place(shown, roots, at):
    """The rows after unfolding roots[at]: its records between it and the next root."""
    tail = len(roots) - at - 1
    return (len(shown) > len(roots) and shown[:at + 1] == roots[:at + 1]
            and (tail == 0 or shown[-tail:] == roots[at + 1:]))


def run(ctx):
    ctx.start_program()
    w = KelvorWindow(ctx)
    w.choose_group("查询")
    tree = w.control("目录树")
    first_level = wait_until("the first level of the four centres",
                             lambda: (lambda r: r if len(r) >= 2 else None)(rows(tree)), timeout=30)
    roots = [r.name for r in first_level]
    folders = [i for i, r in enumerate(first_level) if r.getState().contains(pyatspi.STATE_EXPANDABLE)]
    if len(folders) < 2:
        raise ScenarioFailure(f"no two folders that can unfold among {roots}")
    first, second = folders[0], folders[1]
    shown = lambda: [r.name for r in rows(tree)]

    # A click on a folder unfolds it with its records, read then.
    ctx.input.click_on(w.tree_row(roots[first]))
    wait_until(f"the records of {roots[first]!r} under it", lambda: unfolded_in_place(shown(), roots, first))

    # The keys where the focus is: Left folds it, Down reaches the next
    # folder, Right unfolds it, its records read by that key.
    ctx.input.key("Left")
    wait_until(f"{roots[first]!r} folded", lambda: shown() == roots)
    ctx.input.key(*(["Down"] * (second - first)), "Right")
    wait_until(f"the records of {roots[second]!r} under it, unfolded by the right arrow",
               lambda: unfolded_in_place(shown(), roots, second))
    w.assert_no_message()
