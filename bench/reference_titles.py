#!/usr/bin/python3
"""Lists the page titles of a folder of HTML documentation, one a line, as an
import would title its pages (the page's <title> without the site's name):
the titles quick_search_bench adds to its generated ones.

    bench/reference_titles.py [DIR] > /tmp/reference-titles.txt
    KELVOR_BENCH_GENERATED_TITLES=1000000 KELVOR_BENCH_REFERENCE_TITLES=/tmp/reference-titles.txt \\
        build/bench/quick_search_bench

DIR defaults to the Debian package cppreference-doc-en-html
(scripts/install-deps.sh --bench installs it)."""

import html
import os
import re
import sys

TITLE = re.compile(rb"<title>(.*?)</title>", re.IGNORECASE | re.DOTALL)
SITE = re.compile(r"\s+-\s+cppreference\.com$")


def titles(root):
    for folder, dirs, names in os.walk(root):
        dirs.sort()
        for name in sorted(names):
            if not name.endswith((".html", ".htm")):
                continue
            with open(os.path.join(folder, name), "rb") as page:
                found = TITLE.search(page.read(8192))
            if not found:
                continue
            title = " ".join(html.unescape(found.group(1).decode("utf-8", "replace")).split())
            title = SITE.sub("", title)
            if title:
                yield title


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/cppreference/doc/html"
    if not os.path.isdir(root):
        sys.exit(f"{root} is not a folder (scripts/install-deps.sh --bench installs the C++ reference)")
    count = 0
    for title in titles(root):
        print(title)
        count += 1
    print(f"{count} titles", file=sys.stderr)


if __name__ == "__main__":
    main()
