#!/usr/bin/env python3
"""Checks the user guide's page: check_guide.py <guide.html> <id>...

The programs open the guide at these ids (F1 in Tarvelo Lab opens its
chapter), so each must be there. Besides: every element closed in order,
each id once, every link within the page going to an id that exists, one h1
and headings that go down one level at a time, and nothing fetched from
elsewhere, as the guide is read offline. Prints each fault and exits 1.
"""

import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
HEADINGS = {"h1": 1, "h2": 2, "h3": 3, "h4": 4, "h5": 5, "h6": 6}


class GuideReader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.faults = []
        self.open = []
        self.ids = {}
        self.links = []
        self.headings = []

    def where(self):
        return f"line {self.getpos()[0]}"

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
        for attribute in ("href", "src"):
            value = attributes.get(attribute)
            if value is None:
                continue
            if value.startswith("#"):
                self.links.append((value[1:], self.where()))
            elif ":" in value.split("/")[0] or value.startswith("//"):
                self.faults.append(f"{self.where()}: {attribute}={value!r} is not in the guide's folder")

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


def main():
    if len(sys.argv) < 2:
        print(f"usage: {sys.argv[0]} <guide.html> <id>...", file=sys.stderr)
        return 2
    reader = GuideReader()
    with open(sys.argv[1], encoding="utf-8") as page:
        reader.feed(page.read())
    reader.close()
    faults = reader.faults
    faults += [f"<{tag}> at {where} is never closed" for tag, where in reader.open]
    faults += [f"{where}: link to #{name}, which no element has" for name, where in reader.links
               if name not in reader.ids]
    faults += [f"no element has the id {name!r} that a program opens" for name in sys.argv[2:]
               if name not in reader.ids]
    levels = [level for level, _ in reader.headings]
    if levels.count(1) != 1 or levels[:1] != [1]:
        faults.append(f"{levels.count(1)} h1 headings: the guide needs one, before the others")
    for (before, _), (level, where) in zip(reader.headings, reader.headings[1:]):
        if level > before + 1:
            faults.append(f"{where}: h{level} after h{before}, a level left out")
    for fault in faults:
        print(f"{sys.argv[1]}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
