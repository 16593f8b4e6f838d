#!/usr/bin/env python3
"""The Debian package, built and taken apart in a temporary folder (nothing is installed).

Builds the package with CPack from the build folder, checks its control fields and its file
list, runs lintian (no error allowed), desktop-file-validate and appstreamcli on what it
carries, checks that the desktop entry, the icons, the software-centre entry and its
screenshots all use one name, and finally unpacks it with dpkg-deb -x and runs the end-to-end
test against the unpacked program under Xvfb.

Usage: package_test.py BUILD_DIR VERSION CPACK. Exits 77 (skipped) when a packaging tool is
missing; scripts/test installs them all."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

BUILD, VERSION, CPACK = sys.argv[1:4]
HERE = os.path.dirname(os.path.abspath(__file__))
APP_ID = "org.example.vendaria_zur"
PACKAGE = "vendaria-zur"
SKIP = 77
TOOLS = ["dpkg-deb", "dpkg-shlibdeps", "file", "lintian", "desktop-file-validate", "appstreamcli", "xvfb-run"]

# Every file a player's desktop needs from the package.
EXPECTED_FILES = [
    "usr/games/vendaria",
    "usr/share/applications/%s.desktop" % APP_ID,
    "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
    "usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
    "usr/share/man/man6/vendaria.6.gz",
    "usr/share/doc/%s/copyright" % PACKAGE,
    "usr/share/doc/%s/changelog.gz" % PACKAGE,
    "usr/share/doc/%s/LGPL-2.1.txt" % PACKAGE,
] + ["usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, APP_ID) for n in (16, 32, 48, 64, 128, 256)]

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def run(*cmd, timeout=300, **kw):
    return subprocess.run(list(cmd), capture_output=True, text=True, timeout=timeout, **kw)


def control_fields(deb):
    fields = {}
    for name in ("Package", "Version", "Section", "Maintainer", "Depends", "Recommends", "Architecture"):
        fields[name] = run("dpkg-deb", "-f", deb, name).stdout.strip()
    return fields


def packaged_files(deb):
    """Path (without the leading ./) to its mode string, for every file and folder."""
    files = {}
    for line in run("dpkg-deb", "-c", deb).stdout.splitlines():
        parts = line.split(None, 5)
        if len(parts) == 6:
            files[parts[5].split(" -> ")[0].lstrip("./").rstrip("/")] = parts[0]
    return files


def check_names(root):
    """The desktop entry, its icon, the software-centre entry and the screenshots agree."""
    desktop = open(os.path.join(root, "usr/share/applications/%s.desktop" % APP_ID), encoding="utf-8").read()
    entry = dict(line.split("=", 1) for line in desktop.splitlines() if "=" in line and not line.startswith("#"))
    check(entry.get("Icon") == APP_ID, "the desktop entry's icon is named after the entry (%r)" % entry.get("Icon"))
    program = entry.get("Exec", "").split()[0] if entry.get("Exec") else ""
    # By its full path: a session whose PATH lacks /usr/games must still find it.
    check(program == "/usr/games/vendaria" and os.path.isfile(os.path.join(root, program.lstrip("/"))),
          "the desktop entry starts the packaged program by its full path (%r)" % program)

    meta = ET.parse(os.path.join(root, "usr/share/metainfo/%s.metainfo.xml" % APP_ID)).getroot()
    check(meta.findtext("id") == APP_ID, "the software-centre id is %s" % APP_ID)
    check(meta.findtext("launchable") == APP_ID + ".desktop", "the software-centre entry launches the desktop entry")
    releases = [r.get("version") for r in meta.iter("release")]
    check(VERSION in releases, "the software-centre entry names release %s (%r)" % (VERSION, releases))
    shots = [os.path.basename(i.text.strip()) for i in meta.iter("image")]
    shipped = os.listdir(os.path.join(root, "usr/share", APP_ID, "screenshots"))
    check(shots and all(s in shipped for s in shots),
          "every screenshot the entry names is in the package (%r, shipped %r)" % (shots, shipped))


def font_names(path):
    """The English (Windows, US) entries of a TrueType font's name table, by name id."""
    data = open(path, "rb").read()
    count = struct.unpack(">H", data[4:6])[0]
    for i in range(count):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag == b"name":
            break
    else:
        return {}
    _, entries, strings = struct.unpack(">HHH", data[offset:offset + 6])
    names = {}
    for i in range(entries):
        platform, _, language, name, length, at = struct.unpack(
            ">HHHHHH", data[offset + 6 + 12 * i:offset + 18 + 12 * i])
        if platform == 3 and language == 0x409:
            start = offset + strings + at
            names[name] = data[start:start + length].decode("utf-16-be")
    return names


def check_licences(root):
    """The software-centre entry names every licence that ships; the modified bold face says,
    in itself and in the copyright file, that it was changed, when, and by whom."""
    meta = ET.parse(os.path.join(root, "usr/share/metainfo/%s.metainfo.xml" % APP_ID)).getroot()
    licence = meta.findtext("project_license") or ""
    check(set(licence.split(" AND ")) == {"MIT", "LGPL-2.1-or-later", "CC-BY-4.0"},
          "the software-centre entry names the code's, the font's and the pictures' licences (%r)" % licence)
    names = font_names(os.path.join(HERE, "..", "..", "assets", "fonts", "tahoma_bold.ttf"))
    copyright, notice = names.get(0, ""), names.get(10, "")
    check("Larry Snyder" in copyright and "the Vendaria ZUR team" in copyright,
          "the bold face keeps its copyrights and adds the team's (%r)" % copyright)
    changed = re.search(r"changed on (\d{4}-\d{2}-\d{2})", notice)
    check(notice.startswith("Modified version") and changed is not None,
          "the bold face says it was modified, and when (%r)" % notice)
    text = open(os.path.join(root, "usr/share/doc/%s/copyright" % PACKAGE), encoding="utf-8").read()
    stanza = re.search(r"^Files: assets/fonts/tahoma_bold\.ttf\n(.*?)(?:\n\n|\Z)", text, re.MULTILINE | re.DOTALL)
    body = stanza.group(1) if stanza else ""
    check("the Vendaria ZUR team" in body and changed is not None and changed.group(1) in body,
          "the copyright file gives the bold face's modification, its date and the team's copyright")


def check_copyright(root):
    text = open(os.path.join(root, "usr/share/doc/%s/copyright" % PACKAGE), encoding="utf-8").read()
    check(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
          "the copyright file is in Debian's machine-readable format")
    licences = set(re.findall(r"^License: (.+)$", text, re.MULTILINE))
    for name, what in (("Expat", "the game's"), ("LGPL-2.1+", "the font's"), ("CC-BY-4.0", "the pictures'")):
        check(any(name in l.split(" and ") for l in licences), "the copyright file names %s licence, %s" % (what, name))


def main():
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP

    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out")
        made = run(CPACK, "-G", "DEB", "-B", out, "--config", os.path.join(BUILD, "CPackConfig.cmake"), cwd=BUILD,
                   timeout=600)
        debs = [f for f in os.listdir(out) if f.endswith(".deb")] if os.path.isdir(out) else []
        check(made.returncode == 0 and len(debs) == 1, "cpack builds one package (%r)" % debs)
        if made.returncode != 0 or len(debs) != 1:
            print(made.stdout + made.stderr)
            return 1
        deb = os.path.join(out, debs[0])

        fields = control_fields(deb)
        check(fields["Package"] == PACKAGE, "package name %r" % fields["Package"])
        check(fields["Version"] == VERSION, "version %r is the project's" % fields["Version"])
        check(fields["Section"] == "games", "section %r" % fields["Section"])
        check(re.match(r"^.+ <[^@ ]+@[^> ]+>$", fields["Maintainer"]) is not None,
              "maintainer line %r" % fields["Maintainer"])
        check("libqt6widgets6" in fields["Depends"] and "libc6" in fields["Depends"],
              "dependencies worked out from the program: %r" % fields["Depends"])
        recommended = [p.strip() for p in fields["Recommends"].split(",")]
        check(all(p in recommended for p in ("libcanberra0", "libcanberra-pulse", "sound-theme-freedesktop")),
              "the package recommends the sound library, its PulseAudio back end and the sound theme: %r"
              % fields["Recommends"])

        files = packaged_files(deb)
        absent = [f for f in EXPECTED_FILES if f not in files]
        check(not absent, "the package carries every file the desktop needs (missing %r)" % absent)
        check(files.get("usr/games/vendaria", "").startswith("-rwxr-xr-x"), "the program is executable")

        lint = run("lintian", "--fail-on", "error", deb, timeout=600)
        report = (lint.stdout + lint.stderr).strip()
        errors = [l for l in report.splitlines() if l.startswith("E:")]
        check(lint.returncode == 0 and not errors, "lintian finds no error")
        if report:
            print("lintian says:\n" + report)

        root = os.path.join(tmp, "root")
        unpacked = run("dpkg-deb", "-x", deb, root)
        check(unpacked.returncode == 0, "dpkg-deb -x unpacks the package")
        if unpacked.returncode != 0:
            return 1

        desktop = os.path.join(root, "usr/share/applications/%s.desktop" % APP_ID)
        v = run("desktop-file-validate", desktop)
        check(v.returncode == 0 and not v.stdout.strip(), "desktop-file-validate: %s" % (v.stdout + v.stderr).strip())
        meta = os.path.join(root, "usr/share/metainfo/%s.metainfo.xml" % APP_ID)
        a = run("appstreamcli", "validate", "--no-net", meta)
        check(a.returncode == 0, "appstreamcli validate --no-net: %s" % (a.stdout + a.stderr).strip())
        check_names(root)
        check_copyright(root)
        check_licences(root)

        # The packaged program, as unpacked, in a real X server.
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        e2e = run("xvfb-run", "-a", "-s", "-screen 0 1024x768x24", sys.executable,
                  os.path.join(HERE, "end_to_end.py"), os.path.join(root, "usr/games/vendaria"), env=env, timeout=300)
        print(e2e.stdout + e2e.stderr, end="")
        check(e2e.returncode == 0, "the unpacked program starts under Xvfb, shows its window and plays")

    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
