#!/usr/bin/env python3
"""Checks the user guide's pages: check_guide.py <guide.html> [<page.html>...] --ids <id>...

The programs open the guide at these ids (F1 in Tarvelo Lab opens its
chapter), so each must be in the first page. In every page: each element
closed in order, each id once, every link to a place in one of the pages
(#id, or page.html#id for a page given beside it; a refresh's address too)
finding its id, one h1 and headings that go down one level at a time, and
nothing fetched from elsewhere, as the guide is read offline. Prints each
fault and exits 1.
"""

import sys
from html.parser import HTMLParser
from pathlib import Path

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
HEADINGS = {"h1": 1, "h2": 2, "h3": 3, "h4": 4, "h5": 5, "h6": 6}


class PageReader(HTMLParser):
    def __init__(self, name):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.faults = []
        self.open = []
        self.ids = {}
        self.links = []  # (page name, id, where)
        self.headings = []

    def where(self):
        return f"{self.name}: line {self.getpos()[0]}"

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag not in VOID:
            self.open.append((tag, self.where()))
        if "id" in attributes:
            name = attributes["id"]
            if name in self.ids:
                self.faults.append(f"{self.where()}: id {name!r} again (first at {self.ids[name]})")
            self.ids.setdefault(name, self.where())
        if tag in HEADINGS:
            self.headings.append((HEADINGS[tag], self.where()))
        addresses = [attributes.get("href"), attributes.get("src")]
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == "refresh":
            content = attributes.get("content") or ""
            addresses.append(content.partition("url=")[2] or None)
        for address in addresses:
            if address is not None:
                self.follow(address)

    def follow(self, address):
        if ":" in address.split("/")[0] or address.startswith("//"):
            self.faults.append(f"{self.where()}: {address!r} is not in the guide's folder")
        elif "#" in address:
            page, _, name = address.partition("#")
            self.links.append((page or self.name, name, self.where()))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.handle_endtag(tag)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if tag not in (open_tag for open_tag, _ in self.open):
            self.faults.append(f"{self.where()}: </{tag}> closes nothing")
            return
        # What is still open inside it was never closed; one fault each, not a cascade.
        while (open_element := self.open.pop())[0] != tag:
            self.faults.append(f"{self.where()}: <{open_element[0]}> of {open_element[1]} "
                               f"is not closed before </{tag}>")

    def finish(self):
        self.close()
        self.faults += [f"<{tag}> at {where} is never closed" for tag, where in self.open]
        levels = [level for level, _ in self.headings]
        if levels.count(1) != 1 or levels[:1] != [1]:
            self.faults.append(f"{self.name}: {levels.count(1)} h1 headings; a page needs one, "
                               "before the others")
        for (before, _), (level, where) in zip(self.headings, self.headings[1:]):
            if level > before + 1:
                self.faults.append(f"{where}: h{level} after h{before}, a level left out")


def main():
    arguments = sys.argv[1:]
    if "--ids" not in arguments or arguments.index("--ids") == 0:
        print(f"usage: {sys.argv[0]} <guide.html> [<page.html>...] --ids <id>...",
              file=sys.stderr)
        return 2
    files = [Path(name) for name in arguments[:arguments.index("--ids")]]
    required = arguments[arguments.index("--ids") + 1:]
    pages = {}
    for file in files:
        reader = PageReader(file.name)
        reader.feed(file.read_text(encoding="utf-8"))
        reader.finish()
        pages[file.name] = reader
    faults = [fault for reader in pages.values() for fault in reader.faults]
    for reader in pages.values():
        for page, name, where in reader.links:
            if page in pages and name not in pages[page].ids:
                faults.append(f"{where}: a link to {page}#{name}, which no element there has")
            elif page not in pages:
                faults.append(f"{where}: a link to {page}#{name}, a page not checked here")
    guide = pages[files[0].name]
    faults += [f"{guide.name}: no element has the id {name!r} that a program opens"
               for name in required if name not in guide.ids]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
