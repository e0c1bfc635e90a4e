#!/usr/bin/env python3
"""Fails when an include under src/ runs against the link arrows.

Usage: CheckIncludeLinks.py <cmake> <source folder> <scratch folder>

Configures the project in the scratch folder with a query for CMake's file API (a build folder
answers a query only from its next configure, so the check makes its own), reads the targets
from the reply and maps every file under src/ to the library that builds it. It fails, listing each
fault, when
  - a file includes a file of a library outside its own library's link closure,
  - a Qt-free library includes a file of a library that links Qt,
  - a file under src/ is built into two targets.
Includes along link arrows cannot make a cycle, since CMake refuses cyclic static links.
"""
import collections
import glob
import json
import os
import re
import subprocess
import sys


def configure(cmake, source, build):
    query = os.path.join(build, ".cmake", "api", "v1", "query")
    os.makedirs(query, exist_ok=True)
    open(os.path.join(query, "codemodel-v2"), "w").close()
    run = subprocess.run([cmake, "-S", source, "-B", build, "-G", "Ninja"], capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
    return run.returncode == 0


def main(cmake, source, build):
    if not configure(cmake, source, build):
        return 2
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    index = glob.glob(os.path.join(reply, "codemodel-v2-*.json"))
    if not index:
        print(f"no CMake file API reply in {reply}: configure the build first")
        return 2
    model = json.load(open(index[0]))
    targets = {}
    for entry in model["configurations"][0]["targets"]:
        data = json.load(open(os.path.join(reply, entry["jsonFile"])))
        if data["type"] in ("STATIC_LIBRARY", "EXECUTABLE"):
            targets[data["name"]] = data
    by_id = {data["id"]: name for name, data in targets.items()}
    links = {name: {by_id[d["id"]] for d in data.get("dependencies", []) if d["id"] in by_id}
             for name, data in targets.items()}

    def closure(name, seen=None):
        seen = set() if seen is None else seen
        for dep in links[name]:
            if dep not in seen:
                seen.add(dep)
                closure(dep, seen)
        return seen

    def links_qt(name):
        return any("qt6" in inc["path"].lower()
                   for group in targets[name].get("compileGroups", [])
                   for inc in group.get("includes", []))

    owners = collections.defaultdict(set)
    for name, data in targets.items():
        for src in data["sources"]:
            path = src["path"]
            if path.startswith("src/") and path.endswith((".h", ".cpp")):
                owners[path].add(name)

    faults = [f"{path} is built into {', '.join(sorted(names))}"
              for path, names in sorted(owners.items()) if len(names) > 1]
    owner = {path: sorted(names)[0] for path, names in owners.items()}
    closures = {}
    include = re.compile(r'\s*#\s*include\s+"([^"]+)"')
    for path in sorted(owner):
        me = owner[path]
        reach = closures.setdefault(me, closure(me))
        with open(os.path.join(source, path), errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = include.match(line)
                if not match:
                    continue
                for base in (os.path.dirname(path), "src"):
                    target = os.path.normpath(os.path.join(base, match.group(1)))
                    if os.path.exists(os.path.join(source, target)):
                        break
                else:
                    continue
                other = owner.get(target)
                if other is None or other == me:
                    continue
                if other not in reach:
                    faults.append(f"{path}:{number} includes {target} of {other}, which {me} does not link")
                elif not links_qt(me) and links_qt(other):
                    faults.append(f"{path}:{number}: the Qt-free {me} includes {target} of the Qt library {other}")
    for fault in faults:
        print(fault)
    print(f"{len(owner)} files in {len(set(owner.values()))} libraries and programs: "
          f"{len(faults)} include{'s' if len(faults) != 1 else ''} against the links")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
