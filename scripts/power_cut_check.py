#!/usr/bin/env python3
"""What a power cut at any moment of a save would leave on the disk.

Runs a command under strace, follows the file-system calls of every process
it starts, and at every call's boundary works out each state a power cut
there could leave, the way crash-consistency checkers do:

- data written to a file lasts only once the file was flushed (fsync or
  fdatasync) after the write; until then a power cut may leave the file empty
  or short ("torn");
- creating, renaming and removing names lasts once the folder was flushed;
  until then any prefix of those changes, in the order they were made, may
  have reached the disk (the journal keeps them in order).

Each save is checked as it runs in its own process: the files that exist when
the process starts are taken as on the disk. A file the process replaces is
fine when every state leaves it complete (the old file or a flushed new one)
and wrong when one leaves it torn or gone.

    scripts/power_cut_check.py [--keep-trace FILE] -- command args...
    scripts/power_cut_check.py --self-test

Exit status 0 when no state is wrong, 1 otherwise. Needs strace.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile

TRACED = ("openat,open,creat,write,pwrite64,writev,pwritev,pwritev2,fsync,fdatasync,"
          "rename,renameat,renameat2,unlink,unlinkat,ftruncate,close,exit_group")

LINE = re.compile(r"^(\d+)\s+(\w+)\((.*)\)\s+=\s+(-?\d+|\?)(.*)$")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
FD = re.compile(r"^(-?\d+|AT_FDCWD)(?:<([^>]*)>)?")


class Inode:
    count = 0

    def __init__(self, existed):
        Inode.count += 1
        self.id = Inode.count
        self.dirty = not existed  # written (or made) and not flushed since


class Process:
    def __init__(self, pid):
        self.pid = pid
        self.durable = {}  # name -> Inode, as on the disk
        self.current = {}  # name -> Inode, as the process sees it
        self.pending = []  # name changes not yet flushed: (kind, args, folder)
        self.fds = {}  # fd -> (Inode or None, path, is_folder)
        self.replaced = set()  # names the process renamed something over
        self.existed = set()  # names that were there before the process named them
        self.problems = []
        self.boundaries = 0

    def inode(self, name, assume_existing):
        """The file the name stands for; a name not seen before stands for a
        file on the disk when assume_existing, else for none."""
        if name in self.current:
            return self.current[name]
        if not assume_existing:
            return None
        node = Inode(True)
        self.current[name] = node
        self.durable[name] = node
        self.existed.add(name)
        return node


def unescape(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8", "replace")


def absolute(path, cwd):
    return os.path.normpath(path if path.startswith("/") else os.path.join(cwd, path))


def apply(namespace, change):
    kind, args = change[0], change[1]
    if kind == "create":
        namespace[args[0]] = args[1]
    elif kind == "rename":
        source, target = args
        if source in namespace:
            namespace[target] = namespace.pop(source)
    elif kind == "unlink":
        namespace.pop(args[0], None)


def check(process, where):
    """Every state a power cut now could leave, for the names it replaced."""
    process.boundaries += 1
    if not process.replaced:
        return
    namespace = dict(process.durable)
    states = [dict(namespace)]
    for change in process.pending:
        apply(namespace, change)
        states.append(dict(namespace))
    for state in states:
        for name in process.replaced:
            node = state.get(name)
            if node is None:
                if name in process.existed:
                    process.problems.append(f"{where}: {name} could be gone")
            elif node.dirty:
                process.problems.append(f"{where}: {name} could be torn (written, not flushed)")


def flush_folder(process, folder):
    keep = []
    for change in process.pending:
        if change[2] == folder:
            apply(process.durable, change)
        else:
            keep.append(change)
    process.pending = keep


def replay(trace, cwd):
    processes = {}
    partial = {}
    for raw in trace:
        raw = raw.rstrip("\n")
        pid_text = raw.split(None, 1)[0] if raw else ""
        if "<unfinished ...>" in raw:
            partial[pid_text] = raw.replace("<unfinished ...>", "").rstrip()
            continue
        resumed = re.match(r"^(\d+)\s+<\.\.\. \w+ resumed>(.*)$", raw)
        if resumed:
            raw = partial.pop(resumed.group(1), resumed.group(1) + " ?(") + resumed.group(2)
        match = LINE.match(raw)
        if not match:
            continue
        pid, call, args, result = int(match.group(1)), match.group(2), match.group(3), match.group(4)
        process = processes.get(pid)
        if process is None:
            process = processes[pid] = Process(pid)
        if result == "?" or result.startswith("-"):
            continue
        step(process, call, args, int(result), match.group(5), cwd)
        check(process, f"pid {pid}, after {call}({args[:120]})")
    return processes


def step(process, call, args, result, rest, cwd):
    names = [absolute(unescape(n), cwd) for n in QUOTED.findall(args)]
    if call in ("openat", "open", "creat"):
        name = names[0]
        flags = args
        folder = "O_DIRECTORY" in flags
        node = None
        if not folder:
            node = process.inode(name, "O_EXCL" not in flags)
            if node is None:
                node = Inode(False)
                process.current[name] = node
                process.pending.append(("create", (name, node), os.path.dirname(name)))
            if "O_TRUNC" in flags or call == "creat":
                node.dirty = True
                if ".tmp" not in os.path.basename(name):
                    process.replaced.add(name)  # rewritten where it stands
        process.fds[result] = (node, name, folder)
    elif call in ("write", "pwrite64", "writev", "pwritev", "pwritev2", "ftruncate"):
        fd = int(FD.match(args).group(1))
        node = process.fds.get(fd, (None,))[0]
        if node is not None:
            node.dirty = True
    elif call in ("fsync", "fdatasync"):
        fd = int(FD.match(args).group(1))
        node, name, folder = process.fds.get(fd, (None, None, False))
        if folder:
            flush_folder(process, name)
        elif node is not None:
            node.dirty = False
    elif call == "close":
        process.fds.pop(int(FD.match(args).group(1)), None)
    elif call in ("rename", "renameat", "renameat2"):
        source, target = names[0], names[1]
        process.inode(target, True)
        process.current[target] = process.inode(source, True)
        del process.current[source]
        process.pending.append(("rename", (source, target), os.path.dirname(target)))
        if not target.endswith(".tmp") and ".tmp" not in os.path.basename(target):
            process.replaced.add(target)
    elif call in ("unlink", "unlinkat"):
        name = names[0]
        process.current.pop(name, None)
        process.pending.append(("unlink", (name,), os.path.dirname(name)))


def run(command, keep, children_only=False):
    trace = keep or tempfile.mktemp(prefix="power-cut-", suffix=".trace")
    subprocess.run(["strace", "-f", "-qq", "-y", "-s", "1", "-e", "trace=" + TRACED, "-o", trace] + command,
                   check=False)
    with open(trace, encoding="utf-8", errors="replace") as lines:
        processes = replay(lines, os.getcwd())
    if not keep:
        os.unlink(trace)
    if children_only and processes:
        del processes[next(iter(processes))]
    return processes


def report(processes):
    saves = [p for p in processes.values() if p.replaced]
    problems = [problem for p in saves for problem in p.problems]
    replaced = sorted({name for p in saves for name in p.replaced})
    states = sum(p.boundaries for p in saves)
    print(f"{len(saves)} saving processes, {states} call boundaries, files replaced: {len(replaced)}")
    for name in replaced:
        print("  " + name)
    for problem in dict.fromkeys(problems):
        print("WRONG " + problem)
    print("no power cut leaves a torn or lost file" if not problems else f"{len(problems)} wrong states")
    return 1 if problems else 0


SELF_TEST = r"""
import os, sys
folder, flush = sys.argv[1], sys.argv[2] == "flush"
target = os.path.join(folder, "out.txt")
temporary = target if sys.argv[2] == "in-place" else target + ".1-1.tmp"
with open(temporary, "wb") as f:
    f.write(b"new content")
    if flush:
        f.flush(); os.fsync(f.fileno())
if temporary != target:
    os.rename(temporary, target)
if flush:
    d = os.open(folder, os.O_RDONLY | os.O_DIRECTORY); os.fsync(d); os.close(d)
"""


def self_test():
    """A save without flushes and one that rewrites the file where it stands
    are caught, a save through a flushed temporary file passes."""
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "save.py")
        with open(script, "w") as f:
            f.write(SELF_TEST)
        for mode in ("plain", "in-place", "flush"):
            with open(os.path.join(folder, "out.txt"), "w") as f:
                f.write("old content")
            print(f"-- {mode}:")
            results[mode] = report(run([sys.executable, script, folder, mode], None))
    ok = results == {"plain": 1, "in-place": 1, "flush": 0}
    print("self-test " + ("passed" if ok else "FAILED"))
    return 0 if ok else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--keep-trace", help="keep strace's log in this file")
    parser.add_argument("--children-only", action="store_true",
                        help="check only the processes the command starts, not the command's own")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if options.self_test:
        return self_test()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command")
    print("$ " + " ".join(shlex.quote(c) for c in command))
    return report(run(command, options.keep_trace, options.children_only))


if __name__ == "__main__":
    sys.exit(main())
