#!/usr/bin/env python3
"""Checks the include direction of the sources against the layer order.

The order is the README's Layout table: each folder row, from the top, is a
layer (a row naming a sub-folder, such as `engine/dsp/`, is a room of its
own, placed where its row stands). A .cpp or .h file belongs to the row whose
folder is the longest that holds it; it may include a header of its own row
or of a row above, never one of a row below. Besides:
  - the module families (the folders below `modules/` but `modules/shared/`)
    include no other family's headers: what two families use lives in
    `modules/shared/`;
  - no two files of one row include each other (a header or source of A
    includes B's header and one of B includes A's): one of the two knows the
    other, not both. The pairs that still do are listed, one "A B" a line
    (paths without extension, A before B), in tools/layer_ties.txt; a pair
    not listed fails, and so does a listed pair that no longer includes
    each other (resolved: take it out of the list);
  - no three or more files of one row include each other in a loop (A's
    header or source includes B's header, B's includes C's, ... and the
    last one's includes A's): such a loop is never listed;
  - the front end and the benchmark (`app/`, `bench/`) go through the
    door: of the headers of `engine/`, `chain/`, `framework/` and
    `processor/` they include only `processor/engine_door.h` (the rule of
    the README's `processor/` row).
Quoted includes resolve from the root, else from the including file's own
folder; angle-bracket includes from the root (which every layer has as its
include folder), so `#include <engine/stream.h>` counts as well, and so does
an include written without a space (`#include"x.h"`, `#include<x.h>`), which
the compiler takes alike; an include that names no file of the tree (a
system header) is not checked. Every fault is printed as "file:line: ...";
the exit status is 1 when there is any, 2 when the tree has no Layout table.

usage: tools/layer_check.py [ROOT]   (the repository by default; the
list of ties is ROOT/tools/layer_ties.txt, none when it is missing)
"""

import os
import re
import sys

FAMILY_ROOT = "modules/"
SHARED_ROOM = "modules/shared/"
SKIPPED = ("build", ".")
TIES = "tools/layer_ties.txt"
DOOR = "processor/engine_door.h"
DOOR_USERS = ("app/", "bench/")
BEHIND_DOOR = ("engine/", "chain/", "framework/", "processor/")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"]+)"|<([^>]+)>)', re.M)
ROW = re.compile(r"^\|\s*`([A-Za-z0-9_./-]+/)`\s*\|")


def layout_rows(root):
    """The Layout table's folders, in order (an empty list without one)."""
    rows, inside = [], False
    try:
        with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
            for line in readme:
                if line.startswith("## "):
                    inside = line.strip() == "## Layout"
                    continue
                match = ROW.match(line) if inside else None
                if match:
                    rows.append(match.group(1))
    except OSError:
        return []
    return rows


def listed_ties(root):
    """The pairs the tie list allows: {(A, B)} with A before B."""
    ties = set()
    try:
        with open(os.path.join(root, TIES), encoding="utf-8") as listing:
            for line in listing:
                words = line.split("#", 1)[0].split()
                if len(words) == 2:
                    ties.add(tuple(sorted(words)))
    except OSError:
        pass
    return ties


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(SKIPPED))
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def room_of(path, rows):
    """The index of the row holding `path`, or None."""
    best = None
    for index, row in enumerate(rows):
        if path.startswith(row) and (best is None or len(row) > len(rows[best])):
            best = index
    return best


def family_of(path):
    if not path.startswith(FAMILY_ROOT) or path.startswith(SHARED_ROOM):
        return None
    rest = path[len(FAMILY_ROOT):]
    return rest.split("/", 1)[0] if "/" in rest else None


def includes(root, path):
    """(line, included path from the root) for each include of a file of the tree."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        text = source.read()
    for match in INCLUDE.finditer(text):
        quoted, angled = match.group(1), match.group(2)
        name = os.path.normpath(quoted or angled).replace(os.sep, "/")
        line = text.count("\n", 0, match.start()) + 1
        if name.startswith("../") or os.path.isabs(name):
            name = None
        if name and os.path.isfile(os.path.join(root, name)):
            yield line, name
        elif quoted:
            local = os.path.normpath(os.path.join(os.path.dirname(path), quoted)).replace(os.sep, "/")
            if os.path.isfile(os.path.join(root, local)):
                yield line, local


def strong_parts(graph):
    """The strongly connected parts of `graph` ({unit: {unit: where}}) with more
    than one unit, each a sorted list (Tarjan's method, without recursion)."""
    index, low, on_stack, stack, parts, counter = {}, {}, set(), [], [], [0]
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, {}))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(graph.get(nxt, {})))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    unit = stack.pop()
                    on_stack.discard(unit)
                    part.append(unit)
                    if unit == node:
                        break
                if len(part) > 1:
                    parts.append(sorted(part))
    return sorted(parts)


def shortest_path(graph, start, goal, within):
    """The units from `start` to `goal` along `graph`'s links inside `within`."""
    previous, queue = {start: None}, [start]
    for unit in queue:
        if unit == goal:
            break
        for nxt in sorted(graph.get(unit, {})):
            if nxt in within and nxt not in previous:
                previous[nxt] = unit
                queue.append(nxt)
    path, unit = [], goal
    while unit is not None:
        path.append(unit)
        unit = previous[unit]
    return path[::-1]


def long_loop(graph, part):
    """A loop of three or more units inside the strongly connected `part`, as
    the list of its units (the first repeated at the end), or None when the
    part's only loops are pairs (each link then goes both ways and the links
    form a tree)."""
    within = set(part)
    for unit in part:
        for nxt in sorted(graph[unit]):
            if nxt in within and unit not in graph.get(nxt, {}):
                return [unit] + shortest_path(graph, nxt, unit, within)
    # Every link goes both ways: a loop of the links taken as undirected.
    parent, order = {part[0]: None}, [part[0]]
    for unit in order:
        for nxt in sorted(graph[unit]):
            if nxt not in within or nxt == parent[unit]:
                continue
            if nxt in parent:
                back = shortest_path({u: {parent[u]: 0} for u in parent if parent[u]}, unit,
                                     part[0], within)
                ahead = shortest_path({u: {parent[u]: 0} for u in parent if parent[u]}, nxt,
                                      part[0], within)
                while len(back) > 1 and len(ahead) > 1 and back[-2] == ahead[-2]:
                    back.pop()
                    ahead.pop()
                return back + ahead[::-1][1:] + [unit]
            parent[nxt] = unit
            order.append(nxt)
    return None


def loop_faults(unit_includes, rows):
    """A fault for each loop of three or more files of one row that include
    each other in turn (the pairs are told apart above)."""
    graph = {}
    for unit, targets in unit_includes.items():
        for target_unit, where in sorted(targets):
            if room_of(unit, rows) == room_of(target_unit, rows):
                graph.setdefault(unit, {}).setdefault(target_unit, where)
    faults = []
    for part in strong_parts(graph):
        loop = long_loop(graph, part)
        if loop is None:
            continue
        links = [f"{a} includes {b} ({graph[a][b]})" for a, b in zip(loop, loop[1:])]
        faults.append(f"{graph[loop[0]][loop[1]]}: {' -> '.join(loop)} include each other in a "
                      f"loop: {', '.join(links)}; one of them must not know the next")
    return faults


def check(root):
    rows = layout_rows(root)
    if not rows:
        print(f"layer check: no Layout table of folders in {root}/README.md", file=sys.stderr)
        return 2
    faults = []
    unit_includes = {}  # file without extension -> {(included unit, file, line)}
    for path in sources(root):
        room = room_of(path, rows)
        unit = os.path.splitext(path)[0]
        for line, target in includes(root, path):
            target_room = room_of(target, rows)
            where = f"{path}:{line}"
            if room is not None and target_room is not None and target_room > room:
                faults.append(f"{where}: includes {target}, of {rows[target_room]}, "
                              f"which the layout lists after {rows[room]}")
            if path.startswith(DOOR_USERS) and target.startswith(BEHIND_DOOR) and target != DOOR:
                faults.append(f"{where}: includes {target}, behind the door: {path.split('/')[0]}/ "
                              f"reaches engine/, chain/, framework/ and processor/ only through "
                              f"{DOOR}")
            family, target_family = family_of(path), family_of(target)
            if family and target_family and family != target_family:
                faults.append(f"{where}: the {family} family includes {target} of the "
                              f"{target_family} family (what families share goes in {SHARED_ROOM})")
            target_unit = os.path.splitext(target)[0]
            if target_unit != unit:
                unit_includes.setdefault(unit, set()).add((target_unit, where))
    allowed, found = listed_ties(root), set()
    for unit, targets in sorted(unit_includes.items()):
        for target_unit, where in sorted(targets):
            if target_unit < unit or room_of(unit, rows) != room_of(target_unit, rows):
                continue
            back = sorted(w for u, w in unit_includes.get(target_unit, ()) if u == unit)
            if not back or (unit, target_unit) in found:
                continue
            found.add((unit, target_unit))
            if (unit, target_unit) not in allowed:
                faults.append(f"{where}: {unit} and {target_unit} include each other "
                              f"(also {back[0]})")
    faults += loop_faults(unit_includes, rows)
    for unit, target_unit in sorted(allowed - found):
        faults.append(f"{TIES}: {unit} and {target_unit} no longer include each other: "
                      f"take the pair out of the list")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"layer check: {len(faults)} include(s) against the layout", file=sys.stderr)
        return 1
    print(f"layer check: the includes follow the layout's {len(rows)} rows")
    return 0


if __name__ == "__main__":
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else here))
