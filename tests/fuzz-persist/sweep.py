#!/usr/bin/env python3
"""A mutant sweep of the stored plot forms, run by hand on a sanitizer build.

Each bundled template and the bundled curve set, in XML and (through
`telvan template convert`) in the binary form, is changed in two ways:

  class swaps   every node's class in turn replaced by each other class the
                plug-in registers, in both forms;
  random bytes  a few bytes changed, put in or taken out, at random places.

Each mutant is handed to `telvan render WELL --template MUTANT` for a PNG, an
SVG, a PDF and an SVG laid out automatically. A run finds something when a
sanitizer speaks, the program ends by a signal or by an exit code of its own
other than 0 and 1, or it runs past the time limit; a refusal (exit 1, with
the program's message) is what a damaged file should get.

    python3 tests/fuzz-persist/sweep.py --telvan build-asan/bin/telvan

The figures (mutants of each kind, runs, findings) are printed at the end, and
each finding's input and messages are kept in the work folder.
"""

import argparse
import concurrent.futures
import os
import random
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

BASES = [
    "plugin/res/WellLog.template.xml",
    "examples/lithology.template.xml",
    "examples/curveset.plot.xml",
]
CLASSES = ["CVDFile", "CVDisk", "CWellLog", "CxLogDrawMgr", "CxLogDrawMgr2", "CxLogTrack", "CxLogCurve",
           "CxLogDepth"]
# the outputs of each run: the arguments after the template
OUTPUTS = [
    ("png", []),
    ("svg", []),
    ("pdf", []),
    ("auto.svg", ["--layout", "auto"]),
]
SANITIZER = re.compile(rb"Sanitizer|runtime error:|AddressSanitizer|LeakSanitizer")


def xml_class_swaps(text):
    """Every node's class in turn replaced by each other class."""
    spots = [m for m in re.finditer(r'<node\s+class="([^"]*)"', text)]
    for i, m in enumerate(spots):
        for cls in CLASSES:
            if cls == m.group(1):
                continue
            yield "node%d-%s" % (i + 1, cls), text[:m.start(1)] + cls + text[m.end(1):]


def binary_frames(data):
    """Where each node's class name lies in the binary form, in order.

    A frame is its class and name (strings of a byte's length under 255),
    its version, its record and its storage (each a u32 length and the
    bytes), the child count and the children. The nodes a record writes
    itself (a manager's disk of members) lie in its storage; they are found
    by their class names, which are those of CLASSES.
    """
    names = [c.encode() for c in CLASSES]
    found = []
    at = 0
    while at < len(data):
        hit = None
        for n in names:
            if data[at] == len(n) and data[at + 1:at + 1 + len(n)] == n:
                hit = n
                break
        if hit:
            found.append((at, hit))
            at += 1 + len(hit)
        else:
            at += 1
    return found


def binary_class_swaps(data):
    """The same swaps in the binary form: the top frame's storage, which
    holds every node below it, keeps its length right."""
    frames = binary_frames(data)
    for i, (at, old) in enumerate(frames):
        for cls in CLASSES:
            new = cls.encode()
            if new == old:
                continue
            out = bytearray(data[:at] + bytes([len(new)]) + new + data[at + 1 + len(old):])
            if at > 0:
                # the top frame: class, name, version, record, then the storage's length
                p = 1 + out[0]
                p += 1 + out[p] + 2
                (record,) = struct.unpack_from("<I", out, p)
                p += 4 + record
                (storage,) = struct.unpack_from("<I", out, p)
                struct.pack_into("<I", out, p, storage + len(new) - len(old))
            yield "node%d-%s" % (i + 1, cls), bytes(out)


def random_mutants(data, count, rng):
    for n in range(count):
        b = bytearray(data)
        for _ in range(rng.randint(1, 4)):
            op = rng.randrange(4)
            at = rng.randrange(len(b)) if b else 0
            if op == 0 and b:
                b[at] = rng.randrange(256)
            elif op == 1:
                b[at:at] = bytes([rng.randrange(256)])
            elif op == 2 and b:
                del b[at]
            else:
                # a digit changed where there is one, so numbers go odd as well as bytes
                digits = [i for i, c in enumerate(b) if 0x30 <= c <= 0x39]
                if digits:
                    b[rng.choice(digits)] = rng.choice(b"0123456789-9")
        yield "random%d" % (n + 1), bytes(b)


def run(telvan, well, template, out_dir, timeout):
    """Runs the outputs for one mutant; how many were written and refused,
    and the findings, as (output, why, stderr)."""
    findings = []
    written = refused = 0
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["ASAN_OPTIONS"] = "exitcode=99:detect_leaks=1"
    env["UBSAN_OPTIONS"] = "halt_on_error=1:exitcode=98:print_stacktrace=1"
    env["LSAN_OPTIONS"] = "suppressions=%s:print_suppressions=0" % os.path.join(ROOT, ".ci", "lsan.supp")
    for suffix, extra in OUTPUTS:
        out = os.path.join(out_dir, os.path.basename(template) + "." + suffix)
        cmd = [telvan, "render", well, "--template", template, "-o", out] + extra
        try:
            p = subprocess.run(cmd, capture_output=True, timeout=timeout, env=env)
        except subprocess.TimeoutExpired:
            findings.append((suffix, "ran past %ds" % timeout, b""))
            continue
        finally:
            if os.path.exists(out):
                os.remove(out)
        if SANITIZER.search(p.stderr):
            findings.append((suffix, "a sanitizer report", p.stderr))
        elif p.returncode not in (0, 1):
            findings.append((suffix, "exit %d" % p.returncode, p.stderr))
        elif p.returncode == 0:
            written += 1
        else:
            refused += 1
    return written, refused, findings


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--telvan", required=True, help="the program, built with the sanitizers")
    ap.add_argument("--well", default=os.path.join(ROOT, "examples", "KESTREL-1.las"))
    ap.add_argument("--random", type=int, default=50, help="random mutants of each base in each form")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--timeout", type=int, default=120)
    ap.add_argument("--work", default=None, help="where mutants and findings are kept")
    args = ap.parse_args()

    work = args.work or tempfile.mkdtemp(prefix="telvan-sweep-")
    os.makedirs(work, exist_ok=True)
    rng = random.Random(args.seed)
    mutants = []  # (kind, name, path)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for base in BASES:
        stem = os.path.basename(base).split(".")[0]
        xml_path = os.path.join(ROOT, base)
        with open(xml_path, "rb") as f:
            xml = f.read()
        binary_path = os.path.join(work, stem + ".tplt")
        subprocess.run([args.telvan, "template", "convert", xml_path, binary_path], check=True, env=env,
                       capture_output=True)
        with open(binary_path, "rb") as f:
            binary = f.read()
        made = [("class swap, XML", stem, n, m.encode()) for n, m in xml_class_swaps(xml.decode())]
        made += [("class swap, binary", stem, n, m) for n, m in binary_class_swaps(binary)]
        made += [("random bytes, XML", stem, n, m) for n, m in random_mutants(xml, args.random, rng)]
        made += [("random bytes, binary", stem, n, m) for n, m in random_mutants(binary, args.random, rng)]
        for kind, stem_, name, data in made:
            ext = "xml" if "XML" in kind else "tplt"
            path = os.path.join(work, "%s-%s-%s.%s" % (stem_, name, kind.split(",")[0].replace(" ", ""), ext))
            with open(path, "wb") as f:
                f.write(data)
            mutants.append((kind, path))

    out_dir = os.path.join(work, "out")
    os.makedirs(out_dir, exist_ok=True)
    counts = {}
    outcomes = [0, 0]
    found = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run, args.telvan, args.well, path, out_dir, args.timeout): (kind, path)
                   for kind, path in mutants}
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            kind, path = futures[future]
            counts[kind] = counts.get(kind, 0) + 1
            written, refused, findings = future.result()
            outcomes[0] += written
            outcomes[1] += refused
            for output, why, err in findings:
                found.append((kind, path, output, why))
                with open(path + "." + output + ".stderr", "wb") as f:
                    f.write(err)
                print("finding: %s (%s): %s" % (path, output, why), flush=True)
            if done % 100 == 0:
                print("sweep: %d of %d mutants" % (done, len(mutants)), file=sys.stderr, flush=True)

    print("mutants:")
    for kind in sorted(counts):
        print("  %-22s %d" % (kind, counts[kind]))
    print("runs: %d (%d mutants x %d outputs)" % (len(mutants) * len(OUTPUTS), len(mutants), len(OUTPUTS)))
    print("written: %d, refused with a message: %d" % tuple(outcomes))
    print("findings: %d" % len(found))
    print("work folder: %s" % work)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
